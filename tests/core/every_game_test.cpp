// Every playable game, played at random through the mouse path from the moves it lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "games/registry.h"
#include "support/fake_host.h"
#include "support/soak.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

constexpr int kStepsPerRound = 250;

std::vector<std::string> PlayableGames() {
    std::vector<std::string> names;
    for (const GameEntry& entry : GameRegistry())
        if (entry.Playable()) names.push_back(entry.listText);
    return names;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

bool Listed(const std::vector<GameMove>& moves, const GameMove& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

class EveryGameTest : public ::testing::TestWithParam<std::string> {
protected:
    void Open(int round) {
        const GameEntry& entry = *FindGame(GetParam());
        shuffle::FixNextDealSeed(static_cast<std::uint32_t>(round * 7919 + 11));
        game = entry.make(*entry.LayoutFor(round % 2 ? CZ_SMALL : CZ_LARGE), host, settings.File());
        game->Create();
        // Half the rounds with autoplay on, where the game has it.
        if (TMenuItem* autoplay = game->MenuItem("Autoplay1"); autoplay && autoplay->Checked != (round % 4 < 2))
            game->RunCommand("Autoplay1");
        decks = entry.constants.decks;
    }

    TCardPileView& Any(const std::vector<TCardPileView*>& views) { return *views[random() % views.size()]; }

    // Every card of the decks lies on the table exactly once, and no column shows a
    // face-down card on top: a card exposed in play is turned up, and undo turns it
    // back down only under the card that covered it.
    void ExpectSoundTable() {
        std::set<const TCard*> seen;
        for (const auto& placed : table::Snapshot(*game)) seen.insert(placed.card);
        ASSERT_EQ(static_cast<int>(seen.size()), DECK_SIZE * decks);
        ASSERT_EQ(table::CardsOnTable(*game), DECK_SIZE * decks);
        for (TCardPileView* column : game->Group(PileRole::Tableau)) {
            if (const CardRef top = column->Pile.Top()) {
                ASSERT_TRUE(top->FaceUp) << column->Name;
            }
        }
    }

    // The lifted cards are never face down.
    void ExpectFaceUpDrag(const TCardPileView& source) {
        for (const CardRef& card : source.DragPile.Cards) ASSERT_TRUE(card->FaceUp) << source.Name;
    }

    // A listed move plays through the mouse exactly as listed.
    void PlayListed(const GameMove& move) {
        SCOPED_TRACE(::testing::Message() << (move.kind == GameMove::Kind::Click ? "click " : "drag ")
                                          << move.source->Name << " x" << move.cardCount << " to "
                                          << (move.destination ? move.destination->Name : "-"));
        const auto before = table::Snapshot(*game);
        const int movesBefore = game->MoveCount();
        TCardPileView& source = *move.source;
        if (move.kind == GameMove::Kind::Click) {
            table::Press(*game, source);
            game->Click(source);
        } else {
            table::Press(*game, source, source.Pile.GetCardCount() - move.cardCount);
            ASSERT_TRUE(source.DragPermitted);
            ASSERT_TRUE(game->StartDrag(source));
            ExpectFaceUpDrag(source);
            ASSERT_EQ(source.DragPile.GetCardCount(), move.cardCount);
            EXPECT_TRUE(game->DragOver(move.destination));
            EXPECT_EQ(source.Destination, move.destination);
            game->Drop();
        }
        // A recycle that turns the same three cards up again changes only the count.
        EXPECT_TRUE(table::Snapshot(*game) != before || game->MoveCount() != movesBefore) << "the move did nothing";
    }

    // A drop the game did not list is refused by its target.
    void TryUnlisted(const std::vector<GameMove>& moves, const std::vector<TCardPileView*>& views) {
        TCardPileView& source = Any(views);
        if (!source.AllowDrag || source.Pile.IsEmpty()) return;
        const int index = static_cast<int>(random() % static_cast<unsigned>(source.Pile.GetCardCount()));
        if (!source.GripPoint(index)) return;
        TCardPileView& target = Any(views);
        const GameMove drop{GameMove::Kind::Drag, &source, source.Pile.GetCardCount() - index, &target};
        if (Listed(moves, drop)) return;
        table::Press(*game, source, index);
        if (!game->StartDrag(source)) return;
        ExpectFaceUpDrag(source);
        game->DragOver(&target);
        EXPECT_NE(source.Destination, &target) << source.Name << " x" << drop.cardCount << " to " << target.Name;
        // Whatever the drag still lands on is the default destination: a listed move.
        game->Drop();
    }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<SolitaireGame> game;
    std::mt19937 random{2026};
    int decks = 1;
};

// Random play from the listed moves, an Undo now and then, and a drop the game did not
// list now and then. Undoing everything returns the table to where the history last
// stood empty (the deal, or the last step nothing could take back).
TEST_P(EveryGameTest, ListedMovesPlayUnlistedDropsAreRefusedAndUndoReturnsTheTable) {
    for (int round = 0; round < SoakRounds(4); ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        Open(round);
        std::vector<TCardPileView*> views;
        for (const auto& view : game->Views()) views.push_back(view.get());
        std::vector<table::PlacedCard> undoneTable;
        bool undoneTableKnown = game->History().IsEmpty();
        if (undoneTableKnown) undoneTable = table::Snapshot(*game);
        for (int step = 0; step < kStepsPerRound && !game->Won(); ++step) {
            SCOPED_TRACE(::testing::Message() << "step " << step);
            const std::vector<GameMove> moves = game->LegalMoves();
            const unsigned dice = random() % 10;
            if (dice == 0 || moves.empty()) {
                if (!game->MenuItem("Undo1")->Enabled) break;
                game->RunCommand("Undo1");
            } else if (dice == 1) {
                TryUnlisted(moves, views);
            } else {
                PlayListed(moves[random() % moves.size()]);
            }
            ExpectSoundTable();
            if (HasFailure()) return;
            if (dice != 0 && game->History().IsEmpty()) {
                undoneTable = table::Snapshot(*game);
                undoneTableKnown = true;
            }
        }
        if (game->Won()) continue;
        while (game->MenuItem("Undo1")->Enabled) {
            game->RunCommand("Undo1");
            ExpectSoundTable();
            if (HasFailure()) return;
        }
        if (undoneTableKnown) {
            EXPECT_EQ(table::Snapshot(*game), undoneTable);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryGameTest, ::testing::ValuesIn(PlayableGames()), TestName);

}  // namespace
