#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "games/protocol.h"
#include "support/table_invariants.h"
#include "support/table_play.h"

// Where Undo must lead back to: the table (and its move count) when the history last
// stood at its lowest in this deal. That is where it stood empty (the deal, a replay, a
// step nothing can take back), or, for a deal that begins with a step of its own (Golf
// turns its first card), at that step. Noted after each step that was not itself an Undo;
// taking everything back must pass through exactly that table. A new deal is
// seen by its dealt deck; a replay of the same deal is told with Restart().
class UndoTrail {
public:
    explicit UndoTrail(SolitaireGame& game) : game_(game) { Note(); }

    void Note() {
        if (game_.DealtDeck().Cards != deck_) {
            // Held, so that the cards the noted table names stay alive.
            deck_ = game_.DealtDeck().Cards;
            known_ = false;
        }
        const int records = game_.History().RecordCount();
        if (known_ && records > floor_) return;
        floor_ = records;
        table_ = table::Snapshot(game_);
        moves_ = game_.MoveCount();
        known_ = true;
    }

    // The deal was replayed: what was noted before belongs to the earlier play.
    void Restart() {
        known_ = false;
        Note();
    }

    bool UndoEnabled() {
        const TMenuItem* undo = game_.MenuItem(Command::Undo);
        return undo && undo->Enabled;
    }

    // Takes everything back through the menu command, the table sound at each step.
    std::string UndoAll() {
        // Undo steps are not noted, so that a wrong Undo is caught rather than learnt; when
        // they already took the history below the noted point, it cannot be checked here.
        const bool reachable = known_ && game_.History().RecordCount() >= floor_;
        bool passed = false;
        for (;;) {
            if (reachable && !passed && game_.History().RecordCount() == floor_) {
                if (table::Snapshot(game_) != table_) return "undoing everything did not return the table";
                movesThere_ = game_.MoveCount();
                passed = true;
            }
            if (!UndoEnabled()) break;
            const int before = game_.MoveCount();
            game_.RunCommand(Command::Undo);
            if (std::string broken = invariants::SoundTable(game_); !broken.empty()) return "undo: " + broken;
            if (game_.MoveCount() > before) return "undo raised the move count";
        }
        if (reachable && !passed) return "undoing everything never reached the noted table";
        return {};
    }

    // For the games whose Undo takes its move back: the count where the table was noted,
    // and the count UndoAll found there.
    int NotedMoves() const { return moves_; }
    int MovesWhenReturned() const { return movesThere_; }

private:
    SolitaireGame& game_;
    std::vector<CardRef> deck_;
    std::vector<table::PlacedCard> table_;
    int moves_ = 0;
    int movesThere_ = 0;
    int floor_ = 0;
    bool known_ = false;
};

// One step of random play as it was taken, with what stood before it.
struct PlayedStep {
    enum class Kind { Nothing, Undo, Listed, Unlisted, Poke };
    Kind kind = Kind::Nothing;
    GameMove move{};  // the listed move played
    int movesBefore = 0;
    int recordsBefore = 0;
    int scoreBefore = 0;
    int destinationCardsBefore = 0;
    CardRef lowestMoved{};  // of a listed move: the lowest card it takes (a click: the top)
};

// Random play of any game through the mouse path, drawn from the moves it lists, with
// drops it did not list, presses and double-clicks anywhere, and Undo. Each step names
// the first thing that went wrong (empty: the table stayed sound). Shared by the
// random-play test of every game and the soak bench.
class RandomPlayer {
public:
    RandomPlayer(SolitaireGame& game, std::uint32_t seed) : game_(game), trail_(game), random_(seed) {
        for (const auto& view : game_.Views()) views_.push_back(view.get());
    }

    UndoTrail& Trail() { return trail_; }

    // The latest step found nothing listed and nothing to take back.
    bool Stuck() const { return stuck_; }

    // One step: mostly a listed move, now and then an Undo, a drop the game did not
    // list, or (when `pokes`) a press, click or double-click on any pile.
    std::string Step(bool pokes) {
        const std::vector<GameMove> moves = game_.LegalMoves();
        const unsigned dice = random_() % (pokes ? 12 : 10);
        std::string broken;
        last_ = {.movesBefore = game_.MoveCount(), .recordsBefore = game_.History().RecordCount(),
                 .scoreBefore = game_.Score()};
        stuck_ = moves.empty() && !UndoEnabled();
        if (dice == 0 || moves.empty()) {
            if (!UndoEnabled()) return {};
            last_.kind = PlayedStep::Kind::Undo;
            game_.RunCommand(Command::Undo);
        } else if (dice == 1) {
            last_.kind = PlayedStep::Kind::Unlisted;
            broken = TryUnlisted(moves);
        } else if (dice >= 10) {
            last_.kind = PlayedStep::Kind::Poke;
            broken = Poke();
        } else {
            broken = PlayListed(Pick(moves));
        }
        if (broken.empty()) broken = invariants::SoundTable(game_);
        if (last_.kind != PlayedStep::Kind::Undo) trail_.Note();
        return broken;
    }

    // What the latest step did, for the checks a game adds of its own.
    const PlayedStep& LastStep() const { return last_; }

    // Takes everything back and finds the table where the history last stood lowest.
    std::string UndoAll() { return trail_.UndoAll(); }

    std::mt19937& Random() { return random_; }

private:
    bool UndoEnabled() { return trail_.UndoEnabled(); }

    TCardPileView& Any() { return *views_[random_() % views_.size()]; }

    // A press may play on its own, beyond Undo's reach (Queen of Italy's base choice):
    // what follows in the same step is taken back only as far as the press.
    void Press(TCardPileView& view, int index = PILE_TOP) {
        table::Press(game_, view, index);
        trail_.Note();
    }

    // Any listed move; half the time one that goes home when there is one, so that
    // some games are played out to the win.
    const GameMove& Pick(const std::vector<GameMove>& moves) {
        std::vector<const GameMove*> home;
        for (const GameMove& move : moves)
            if (move.destination && move.destination->Role == PileRole::Foundation) home.push_back(&move);
        if (!home.empty() && random_() % 2) return *home[random_() % home.size()];
        return moves[random_() % moves.size()];
    }

    static std::string Named(const GameMove& move) {
        std::ostringstream name;
        name << (move.kind == GameMove::Kind::Click ? "click " : "drag ") << move.source->Name << " x"
             << move.cardCount << " to " << (move.destination ? move.destination->Name : "-");
        return name.str();
    }

    // A listed move plays through the mouse exactly as listed.
    std::string PlayListed(const GameMove& move) {
        last_.kind = PlayedStep::Kind::Listed;
        last_.move = move;
        last_.destinationCardsBefore = move.destination ? move.destination->Pile.GetCardCount() : 0;
        const int firstMoved = move.source->Pile.GetCardCount() - std::max(move.cardCount, 1);
        last_.lowestMoved = firstMoved >= 0 ? move.source->Pile.CardAt(firstMoved) : nullptr;
        const auto before = table::Snapshot(game_);
        const int movesBefore = game_.MoveCount();
        const int recordsBefore = game_.History().RecordCount();
        TCardPileView& source = *move.source;
        if (move.kind == GameMove::Kind::Click) {
            Press(source);
            game_.Click(source);
        } else {
            Press(source, source.Pile.GetCardCount() - move.cardCount);
            if (!source.DragPermitted) return Named(move) + ": the listed cards may not be lifted";
            if (!game_.StartDrag(source)) return Named(move) + ": the listed cards do not lift";
            if (std::string broken = invariants::LiftedFaceUp(source); !broken.empty()) return broken;
            if (source.DragPile.GetCardCount() != move.cardCount) return Named(move) + ": another count lifted";
            const bool lands = game_.DragOver(move.destination);
            if (!lands || source.Destination != move.destination) {
                game_.Drop();
                return Named(move) + ": the listed destination refuses";
            }
            game_.Drop();
        }
        // A recycle that turns the same three cards up again changes only the count; one
        // that turns a lone card over to the next pass, only the history.
        if (table::Snapshot(game_) == before && game_.MoveCount() == movesBefore &&
            game_.History().RecordCount() == recordsBefore)
            return Named(move) + " did nothing";
        return {};
    }

    // A drop the game did not list is refused by its target; whatever the drag still
    // lands on is its default destination, a listed move.
    std::string TryUnlisted(const std::vector<GameMove>& moves) {
        TCardPileView& source = Any();
        if (!source.AllowDrag || source.Pile.IsEmpty()) return {};
        const int index = static_cast<int>(random_() % static_cast<unsigned>(source.Pile.GetCardCount()));
        if (!source.GripPoint(index)) return {};
        TCardPileView& target = Any();
        const GameMove drop{GameMove::Kind::Drag, &source, source.Pile.GetCardCount() - index, &target};
        if (std::find(moves.begin(), moves.end(), drop) != moves.end()) return {};
        Press(source, index);
        if (!game_.StartDrag(source)) return {};
        std::string broken = invariants::LiftedFaceUp(source);
        game_.DragOver(&target);
        if (broken.empty() && source.Destination == &target) broken = "unlisted " + Named(drop) + " lands";
        game_.Drop();
        return broken;
    }

    // What a restless player does besides: a press anywhere on a pile, with either
    // button, a click, a double-click, a drag over the bare table.
    std::string Poke() {
        TCardPileView& view = Any();
        const int count = view.Pile.GetCardCount();
        const int index = count ? static_cast<int>(random_() % static_cast<unsigned>(count)) : 0;
        switch (random_() % 4) {
            case 0:
                Press(view, index);
                game_.DoubleClick(view);
                return {};
            case 1: {
                const auto grip = view.GripPoint(count ? index : 0);
                const auto [x, y] = grip ? *grip : std::make_pair(1, 1);
                game_.MouseDown(view, random_() % 2 ? MouseButton::Middle : MouseButton::Right, {}, x, y);
                return {};
            }
            case 2:
                Press(view, index);
                game_.Click(view);
                return {};
            default: {
                Press(view, index);
                if (!game_.StartDrag(view)) return {};
                std::string broken = invariants::LiftedFaceUp(view);
                game_.DragOver(nullptr);
                game_.Drop();
                return broken;
            }
        }
    }

    SolitaireGame& game_;
    UndoTrail trail_;
    std::mt19937 random_;
    std::vector<TCardPileView*> views_;
    PlayedStep last_;
    bool stuck_ = false;
};
