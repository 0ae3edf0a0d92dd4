// The solver's memory of positions: keys that tell positions apart and take alike
// those that play alike, and a table that keeps within the memory it is given.
#include <gtest/gtest.h>

#include <chrono>

#include "games/golf.h"
#include "games/registry.h"
#include "solver/position_key.h"
#include "solver/position_table.h"
#include "solver/solver.h"
#include "support/fake_host.h"
#include "support/free_cell_play.h"
#include "support/temp_settings.h"

namespace {

using namespace free_cell_play;

class PositionKeyTest : public FreeCellTableTest {};

// Two kings in the free cells, a short column each side.
void LayCellsAndColumns(FreeCellGame& game, std::string_view firstCell, std::string_view secondCell) {
    ClearTable(game);
    Lay(Nth(game.FreeCells(), 1), firstCell);
    Lay(Nth(game.FreeCells(), 3), secondCell);
    Lay(Nth(game.Columns(), 2), "9S 8H");
    Lay(Nth(game.Columns(), 5), "4C");
}

TEST_F(PositionKeyTest, PilesThatTradePlacesFreelyGiveOneKeyAndAnyCardChangedAnother) {
    auto game = Open();
    LayCellsAndColumns(*game, "KD", "KC");
    const solver::PositionKey key = solver::KeyOf(*game);

    auto traded = Open();
    LayCellsAndColumns(*traded, "KC", "KD");
    EXPECT_EQ(solver::KeyOf(*traded), key) << "the free cells' cards traded";

    struct Change {
        const char* what;
        std::string_view first;
        std::string_view second;
    };
    for (const Change& change : {Change{"another suit", "KH", "KC"}, Change{"another rank", "QD", "KC"},
                                 Change{"a card fewer", "KD", ""}}) {
        auto other = Open();
        LayCellsAndColumns(*other, change.first, change.second);
        EXPECT_NE(solver::KeyOf(*other), key) << change.what;
    }
    auto turned = Open();
    LayCellsAndColumns(*turned, "KD", "KC");
    Nth(turned->Columns(), 5).Pile.Top()->FaceUp = false;
    EXPECT_NE(solver::KeyOf(*turned), key) << "a card turned face down";
}

// Golf plays by rank alone: a waste topped by the Five of Clubs plays as one topped by
// the Five of Hearts. FreeCell builds by colour, so the same trade there is a new key.
TEST(PositionKeySuitsTest, SuitsCountOnlyInGamesWhoseRulesReadThem) {
    TempSettings settings;
    FakeHost host;
    GolfGame golf(GolfLargeLayout(), host, settings.File());
    golf.Create();
    auto keyWithWasteTop = [&golf](std::string_view top) {
        ClearTable(golf);
        Lay(golf.WasteView(), top);
        Lay(Nth(golf.Columns(), 1), "KS 6D");
        return solver::KeyOf(golf);
    };
    EXPECT_EQ(keyWithWasteTop("5C"), keyWithWasteTop("5H"));
    EXPECT_NE(keyWithWasteTop("5C"), keyWithWasteTop("6C"));

    FreeCellGame freeCell(FreeCellGameRules(), FreeCellLargeLayout(), host, settings.File());
    freeCell.Create();
    auto keyWithCell = [&freeCell](std::string_view card) {
        ClearTable(freeCell);
        Lay(Nth(freeCell.FreeCells(), 1), card);
        return solver::KeyOf(freeCell);
    };
    EXPECT_NE(keyWithCell("5C"), keyWithCell("5H"));
    freeCell.Close();
    golf.Close();
}

solver::PositionKey NumberedKey(std::uint64_t n) { return {n * 0x9e3779b97f4a7c15ULL, n}; }

TEST(PositionTableTest, KeepsEveryNumberThroughItsGrowth) {
    solver::PositionTable table(std::size_t{64} << 20);
    constexpr std::uint64_t kKeys = 300'000;
    for (std::uint64_t n = 0; n < kKeys; ++n) ASSERT_NE(table.Put(NumberedKey(n), n + 7), nullptr);
    EXPECT_EQ(table.Size(), kKeys);
    for (std::uint64_t n = 0; n < kKeys; ++n) {
        const std::uint64_t* value = table.Find(NumberedKey(n));
        ASSERT_NE(value, nullptr) << n;
        EXPECT_EQ(*value, n + 7);
    }
    EXPECT_EQ(table.Find(NumberedKey(kKeys)), nullptr);
    // The key made only of zeros, which an empty slot also holds, is a key like another.
    ASSERT_NE(table.Put({}, 3), nullptr);
    EXPECT_EQ(*table.Find({}), 3u);
}

TEST(PositionTableTest, RefusesPositionsPastItsMemoryAndKeepsThoseItHolds) {
    constexpr std::size_t kLimit = std::size_t{1} << 20;
    solver::PositionTable table(kLimit);
    std::uint64_t taken = 0;
    while (table.Put(NumberedKey(taken), taken)) ++taken;
    EXPECT_GT(taken, 10'000u);
    EXPECT_LE(table.Bytes(), kLimit);
    for (std::uint64_t n = 0; n < taken; ++n) ASSERT_NE(table.Find(NumberedKey(n)), nullptr) << n;
    // A key already held still takes a new number.
    EXPECT_NE(table.Put(NumberedKey(0), 99), nullptr);
}

// A Spider deal fills a small table long before any other limit: the search ends
// undecided and says why.
TEST(SolverMemoryTest, ASearchThatFillsItsTableIsUnknownAndSaysSo) {
    TempSettings settings;
    FakeHost host;
    host.nextDealSeed = 1234;
    const GameEntry& spider = *FindGame("Spider");
    auto game = spider.make(*spider.LayoutFor(CZ_LARGE), host, settings.File());
    game->Create();
    game->KeepOffTheRecord();
    solver::Limits limits{1'000'000'000, std::chrono::minutes(10)};
    limits.maxBytes = std::size_t{64} << 10;
    const solver::Result result = solver::Solve(*game, limits);
    EXPECT_EQ(result.verdict, solver::Verdict::Unknown);
    EXPECT_TRUE(result.memoryFull);
    EXPECT_LT(result.positions, 10'000);
    EXPECT_TRUE(result.bestMove.has_value()) << "the best move found is still known";
    game->Close();
}

}  // namespace
