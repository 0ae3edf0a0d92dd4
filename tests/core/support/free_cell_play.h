#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "cards/shuffle.h"
#include "games/freecell.h"
#include "games/rules.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

// Shared by the FreeCell and Sea Towers tests: hand-built positions, moves that send
// nothing home, and the invariants both games keep.
namespace free_cell_play {

using Cards = notation::SuitsAndRanks;

inline TCardPileView& Nth(const std::vector<TCardPileView*>& group, int n) {
    return *group.at(static_cast<std::size_t>(n - 1));
}

using notation::Card;
using notation::Lay;
using table::ClearTable;

// Every foundation built from the Ace up: foundation n holds suit n − 1 up to tops[n − 1]
// (CV_ACE − 1 leaves it empty).
inline void BuildFoundations(FreeCellGame& game, const std::vector<int>& tops) {
    for (int suit = 0; suit < SUIT_COUNT; ++suit)
        for (int value = CV_ACE; value <= tops[static_cast<std::size_t>(suit)]; ++value)
            Nth(game.Foundations(), suit + 1).Pile.AddCard(Card(suit, value));
}

// Moves that send nothing home: a card that fits no foundation hops between the free
// cells. Needs one such card in a free cell or on a column, and one empty cell.
inline void MakeMoves(FreeCellGame& game, int count) {
    auto parkable = [&game](const TCardPileView* view) {
        const CardRef top = view->Pile.Top();
        return top && !rules::FoundationFor(*top, game.Foundations());
    };
    for (int i = 0; i < count; ++i) {
        TCardPileView* from = nullptr;
        for (TCardPileView* cell : game.FreeCells())
            if (!from && parkable(cell)) from = cell;
        for (TCardPileView* column : game.Columns())
            if (!from && parkable(column)) from = column;
        ASSERT_NE(from, nullptr);
        const int before = game.MoveCount();
        game.DoubleClick(*from);
        ASSERT_EQ(game.MoveCount(), before + 1);
    }
}

// The first seed whose deal shows an Ace on top of a column: a deal where an autoplay
// pass, if one ran, would move at once.
inline std::uint32_t SeedWithAnAceOnTop(const FreeCellRules& rules, const GameLayout& layout,
                                        const std::filesystem::path& settings) {
    for (std::uint32_t seed = 1;; ++seed) {
        FakeHost host;
        host.nextDealSeed = seed;
        FreeCellGame trial(rules, layout, host, settings);
        trial.Create();
        for (const TCardPileView* column : trial.Columns())
            if (column->Pile.Top()->Value == CV_ACE) return seed;
    }
}

// The table keeps every card exactly once, face up; a free cell holds one card at
// most; each foundation runs from the Ace up in one suit.
inline void ExpectSoundTable(const FreeCellGame& game, int cards) {
    std::set<const TCard*> seen;
    for (const auto& placed : table::Snapshot(game)) {
        seen.insert(placed.card);
        ASSERT_TRUE(placed.faceUp) << placed.view;
    }
    ASSERT_EQ(static_cast<int>(seen.size()), cards);
    ASSERT_EQ(table::CardsOnTable(game), cards);
    for (const TCardPileView* cell : game.FreeCells())
        ASSERT_LE(cell->Pile.GetCardCount(), 1) << cell->Name;
    for (const TCardPileView* foundation : game.Foundations())
        for (int i = 0; i < foundation->Pile.GetCardCount(); ++i) {
            ASSERT_EQ(foundation->Pile.CardAt(i)->Value, i) << foundation->Name;
            ASSERT_EQ(foundation->Pile.CardAt(i)->Suit, foundation->Pile.Bottom()->Suit)
                << foundation->Name;
        }
}

// The run lies alone in column 1, columns 2 and 3 stand empty, and `emptyCells` free
// cells are left open: cards from the run's k-th last up may be lifted exactly when
// k ≤ emptyCells + 1, for every k the run allows.
inline void ExpectLiftLimit(FreeCellGame& game, const Cards& run) {
    const int length = static_cast<int>(run.size());
    for (int emptyCells = 0; emptyCells <= 4; ++emptyCells)
        for (int lifted = 1; lifted <= length; ++lifted) {
            ClearTable(game);
            Lay(Nth(game.Columns(), 1), run);
            Lay(Nth(game.Columns(), 4), "KC");
            for (int cell = 1; cell <= 4 - emptyCells; ++cell)
                Lay(Nth(game.FreeCells(), cell), "KD");
            TCardPileView& column = Nth(game.Columns(), 1);
            table::Press(game, column, length - lifted);
            EXPECT_EQ(column.DragPermitted, lifted <= emptyCells + 1)
                << lifted << " cards with " << emptyCells << " empty free cells";
        }
}

// Every free cell taken by a King, and on each column one black card that takes
// nothing and goes nowhere: not one move, and no win.
inline void LayTableWithoutAMove(FreeCellGame& game) {
    ClearTable(game);
    const int kings[] = {CS_CLUBS, CS_SPADES, CS_DIAMONDS, CS_HEARTS};
    for (int n = 1; n <= 4; ++n) Lay(Nth(game.FreeCells(), n), {{kings[n - 1], CV_KING}});
    for (int n = 1; n <= 8; ++n) Lay(Nth(game.Columns(), n), {{n <= 4 ? CS_CLUBS : CS_SPADES, CV_TWO + (n - 1) % 4}});
}

// A FreeCell game on a settings file of its own, dealt from a fixed seed, for the
// position a test lays out.
class FreeCellTableTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kTableSeed = 1234;

    std::unique_ptr<FreeCellGame> Open() {
        host.nextDealSeed = kTableSeed;
        auto game = std::make_unique<FreeCellGame>(FreeCellGameRules(), FreeCellLargeLayout(), host, settings.File());
        game->Create();
        return game;
    }

    TempSettings settings;
    FakeHost host;
};

}  // namespace free_cell_play
