#include "solver/children.h"

#include <algorithm>

#include "solver/play_move.h"
#include "solver/progress.h"

namespace solver {
namespace {

bool GoesHome(const GameMove& move) {
    return move.destination && move.destination->Role == PileRole::Foundation;
}

// The lowest rank of a card not on a foundation; every card below it is home.
int LowestRankAway(const SolitaireGame& game) {
    int lowest = RANK_COUNT;
    for (const auto& view : game.Views())
        if (view->Role != PileRole::Foundation)
            for (const CardRef& card : view->Pile.Cards)
                lowest = std::min(lowest, static_cast<int>(card->Value));
    return lowest;
}

bool NothingAwayBuildsOn(const SolitaireGame& game, const TCard& base) {
    for (const auto& view : game.Views())
        if (view->Role != PileRole::Foundation)
            for (const CardRef& card : view->Pile.Cards)
                if (game.MayBuildOn(*card, base)) return false;
    return true;
}

// A single card from a column or a free cell to a foundation, of the lowest rank still
// away or one that no card still away builds on, in a game where that is safe.
bool SafeHome(const SolitaireGame& game, const GameMove& move, int lowestAway) {
    if (lowestAway < 0 || !GoesHome(move) || move.cardCount != 1) return false;
    const PileRole from = move.source->Role;
    if (from != PileRole::Tableau && from != PileRole::FreeCell) return false;
    const CardRef card = move.source->Pile.Top();
    return card && (card->Value == lowestAway || NothingAwayBuildsOn(game, *card));
}

std::vector<int> Counts(const SolitaireGame& game) {
    std::vector<int> counts;
    for (const auto& view : game.Views()) counts.push_back(view->Pile.GetCardCount());
    return counts;
}

// After a move home: its source one card shorter, the foundation one longer, and every
// other pile as it was (no refill, no autoplay, no stock turned).
bool OnlyOneCardLeft(const SolitaireGame& game, const GameMove& move, const std::vector<int>& counts) {
    const auto& views = game.Views();
    for (std::size_t i = 0; i < views.size(); ++i) {
        const TCardPileView* view = views[i].get();
        const int change = view->Pile.GetCardCount() - counts[i];
        if (change != (view == move.source ? -1 : view == move.destination ? 1 : 0)) return false;
    }
    return true;
}

// The piles a turn of the stock deals among.
bool InTalon(const TCardPileView& view) {
    return view.Role == PileRole::Stock || view.Role == PileRole::Waste || view.Role == PileRole::Recycle;
}

bool TurnsStock(const GameMove& move) {
    return move.kind == GameMove::Kind::Click && move.source->Role == PileRole::Stock;
}

int TalonCards(const SolitaireGame& game) {
    int cards = 0;
    for (const auto& view : game.Views())
        if (InTalon(*view)) cards += view->Pile.GetCardCount();
    return cards;
}

// Whether the piles outside the talon hold as many cards as counted before: a turn that
// sends a card home on its own, or deals to the columns, does more than bring up a card.
bool OnlyTalonChanged(const SolitaireGame& game, const std::vector<int>& countsBefore) {
    const auto& views = game.Views();
    for (std::size_t i = 0; i < views.size(); ++i)
        if (!InTalon(*views[i]) && views[i]->Pile.GetCardCount() != countsBefore[i]) return false;
    return true;
}

template <typename Item>
bool Contains(const std::vector<Item>& items, const Item& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

class Lister {
public:
    Lister(SolitaireGame& game, const PositionKey& key, const ChildRules& rules)
        : game_(game), key_(key), rules_(rules) {}

    Children Run() {
        std::vector<GameMove> moves = game_.LegalMoves();
        std::stable_partition(moves.begin(), moves.end(), GoesHome);
        const int lowestAway = game_.HomeSafeOnceLowerRanksAre() ? LowestRankAway(game_) : -1;
        const auto turn =
            game_.StockComesRound() ? std::find_if(moves.begin(), moves.end(), TurnsStock) : moves.end();
        for (const GameMove& move : moves) {
            if (turn != moves.end() && move == *turn) continue;
            const bool safe = SafeHome(game_, move, lowestAway);
            const std::vector<int> counts = safe ? Counts(game_) : std::vector<int>{};
            bool forced = false;
            const auto keep = [&] {
                forced = safe && OnlyOneCardLeft(game_, move, counts);
                if (forced) children_.fresh.clear();
                return true;
            };
            if (!Try(move, key_, rules_.restore, keep) || forced) return std::move(children_);
        }
        if (turn != moves.end()) TurnStock(*turn, moves);
        return std::move(children_);
    }

private:
    // Plays `move` from where the game stands (keyed `here`, `turns_` turns from the
    // listed position), keeps the position it makes when it is new and `keep` says so,
    // and steps back. False when the listing must end: a win, or the position not stood
    // in again.
    template <typename Keep>
    bool Try(const GameMove& move, const PositionKey& here, const std::function<bool()>& restore, Keep keep) {
        const int recordsBefore = game_.History().RecordCount();
        if (!PlayMove(game_, move)) {
            if (StepBack(game_, here, recordsBefore, restore)) return true;
            children_.broken = true;
            return false;
        }
        if (game_.Won()) {
            for (int k = 0; k < turns_; ++k) children_.win.push_back(StepOf(game_, turn_));
            children_.win.push_back(StepOf(game_, move));
            return false;
        }
        if (keep()) {
            const PositionKey childKey = KeyOf(game_);
            const bool fresh = !rules_.known(childKey) && !game_.CannotBeWon() &&
                               std::none_of(children_.fresh.begin(), children_.fresh.end(),
                                            [&childKey](const Child& c) { return c.key == childKey; });
            if (fresh) children_.fresh.push_back({move, Progress(game_), childKey, turns_, turn_});
        }
        if (StepBack(game_, here, recordsBefore, restore)) return true;
        children_.broken = true;
        return false;
    }

    // Turns the stock on from the listed position, listing after each turn the moves
    // that the turns opened or that reach the talon, until the turns come round to a
    // position met already or the stock is spent; then stands in the listed position
    // again. A turn that moves cards outside the talon ends the turning as a child.
    void TurnStock(const GameMove& turn, const std::vector<GameMove>& movesBefore) {
        const int recordsBefore = game_.History().RecordCount();
        const std::vector<int> countsBefore = Counts(game_);
        const std::function<bool()> restoreTurned = [this] {
            if (!rules_.restore()) return false;
            for (int k = 0; k < turns_; ++k)
                if (!PlayMove(game_, turn_)) return false;
            return true;
        };
        const auto always = [] { return true; };
        turn_ = turn;
        std::vector<PositionKey> turned{key_};
        PositionKey here = key_;
        for (bool turnsOn = true; turnsOn;) {
            const int recordsHere = game_.History().RecordCount();
            PlayMove(game_, turn_);
            if (!OnlyTalonChanged(game_, countsBefore)) {
                if (!StepBack(game_, here, recordsHere, restoreTurned)) {
                    children_.broken = true;
                    return;
                }
                if (!Try(turn_, here, restoreTurned, always)) return;
                break;
            }
            ++turns_;
            // A game won when its last card comes onto the waste is won by a turn.
            if (game_.Won()) {
                children_.win.assign(static_cast<std::size_t>(turns_), StepOf(game_, turn_));
                return;
            }
            here = KeyOf(game_);
            if (Contains(turned, here)) break;
            turned.push_back(here);
            const int talonCards = TalonCards(game_);
            turnsOn = false;
            for (const GameMove& move : game_.LegalMovesTouching(InTalon)) {
                if (TurnsStock(move)) {
                    turnsOn = true;
                    continue;
                }
                // Any other click is listed whatever it touches: it is kept when it
                // reaches the talon or the turns opened it.
                const auto opened = [&] { return TalonCards(game_) != talonCards || !Contains(movesBefore, move); };
                if (!Try(move, here, restoreTurned, opened)) return;
            }
        }
        turns_ = 0;
        if (!StepBack(game_, key_, recordsBefore, rules_.restore)) children_.broken = true;
    }

    SolitaireGame& game_;
    const PositionKey& key_;
    const ChildRules& rules_;
    Children children_;
    int turns_ = 0;
    GameMove turn_;
};

}  // namespace

bool UndoBackTo(SolitaireGame& game, int recordsBefore) {
    const bool recorded = game.History().RecordCount() > recordsBefore;
    while (game.History().RecordCount() > recordsBefore) {
        const int records = game.History().RecordCount();
        game.Undo();
        if (game.History().RecordCount() >= records) break;
    }
    return recorded && game.History().RecordCount() == recordsBefore;
}

bool StepBack(SolitaireGame& game, const PositionKey& key, int recordsBefore,
              const std::function<bool()>& restore) {
    // Every game's Undo gives back exactly the position before its move (a test plays
    // every game's moves and takes each back): only a move that left no record, or one
    // Undo cannot take back, needs checking, and perhaps the position laid out again.
    if (UndoBackTo(game, recordsBefore)) return true;
    if (KeyOf(game) == key) return true;
    return restore() && KeyOf(game) == key;
}

Children ListChildren(SolitaireGame& game, const PositionKey& key, const ChildRules& rules) {
    return Lister(game, key, rules).Run();
}

bool PlayChild(SolitaireGame& game, const Child& child) {
    for (int k = 0; k < child.turns; ++k)
        if (!PlayMove(game, child.turn)) return false;
    return PlayMove(game, child.move);
}

}  // namespace solver
