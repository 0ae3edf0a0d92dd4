// The solver: its verdicts on hand-built positions with a known answer, every Winnable
// verdict on a seeded deal played out to a win by the game's own rules, and a cancel.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "games/golf.h"
#include "games/klondike.h"
#include "games/registry.h"
#include "solver/children.h"
#include "solver/play_move.h"
#include "solver/position_key.h"
#include "solver/solver.h"
#include "support/every_game.h"
#include "support/fake_host.h"
#include "support/free_cell_play.h"
#include "support/temp_settings.h"

namespace {

using namespace free_cell_play;
using namespace std::chrono_literals;

constexpr std::uint32_t kDealSeed = 1234;
const solver::Limits kDealLimits{20'000, 3s};

// Plays the moves on the game, each one as listed there at its turn; true when the
// game reports the win after the last.
::testing::AssertionResult WinsWith(SolitaireGame& game, const std::vector<solver::Step>& moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const GameMove move = solver::MoveOf(game, moves[i]);
        const std::vector<GameMove> listed = game.LegalMoves();
        if (std::find(listed.begin(), listed.end(), move) == listed.end())
            return ::testing::AssertionFailure() << "move " << i << " is not listed";
        if (!solver::PlayMove(game, move)) return ::testing::AssertionFailure() << "move " << i << " did not play";
    }
    if (!game.Won()) return ::testing::AssertionFailure() << "not won after " << moves.size() << " moves";
    return ::testing::AssertionSuccess();
}

// FreeCell, every foundation built to the Jack and the last eight cards on the table,
// stacked so that they can go home only in an order the search has to find.
void LayLastEight(FreeCellGame& game) {
    ClearTable(game);
    BuildFoundations(game, {CV_JACK, CV_JACK, CV_JACK, CV_JACK});
    Lay(Nth(game.Columns(), 1), "KD QC KH");
    Lay(Nth(game.Columns(), 2), "KS QD");
    Lay(Nth(game.Columns(), 3), "KC QH QS");
}

class SolverFreeCellTest : public FreeCellTableTest {};

TEST_F(SolverFreeCellTest, ANearlyWonPositionIsWinnableWithMovesThatWinItAgain) {
    auto game = Open();
    LayLastEight(*game);
    const solver::Result result = solver::Solve(*game, {});
    ASSERT_EQ(result.verdict, solver::Verdict::Winnable);
    ASSERT_FALSE(result.moves.empty());
    EXPECT_TRUE(game->Won());

    auto again = Open();
    LayLastEight(*again);
    EXPECT_TRUE(WinsWith(*again, result.moves));
}

// The free cells and every column blocked but for one choice: the 5 of Diamonds could
// go home at once, but the 4 of Clubs needs it to wait on while the 3 under the 4 goes
// home first, and after that everything follows. A search that took every move home
// as forced would find this position dead.
void LayHomeTooSoon(FreeCellGame& game) {
    ClearTable(game);
    BuildFoundations(game, {CV_TWO, CV_JACK, CV_FOUR, CV_KING});
    const Cards cells = {{CS_CLUBS, CV_KING}, {CS_DIAMONDS, CV_KING}, {CS_CLUBS, CV_QUEEN}, {CS_CLUBS, CV_JACK}};
    for (int n = 1; n <= 4; ++n) Lay(Nth(game.FreeCells(), n), {cells[static_cast<std::size_t>(n - 1)]});
    const Cards columns[] = {
        {{CS_DIAMONDS, CV_SIX}, {CS_CLUBS, CV_THREE}, {CS_CLUBS, CV_FOUR}},
        {{CS_DIAMONDS, CV_TEN}, {CS_DIAMONDS, CV_FIVE}},
        {{CS_CLUBS, CV_SIX}, {CS_CLUBS, CV_FIVE}},
        {{CS_CLUBS, CV_SEVEN}, {CS_DIAMONDS, CV_SEVEN}},
        {{CS_CLUBS, CV_EIGHT}, {CS_DIAMONDS, CV_EIGHT}},
        {{CS_CLUBS, CV_NINE}, {CS_DIAMONDS, CV_NINE}},
        {{CS_DIAMONDS, CV_QUEEN}, {CS_CLUBS, CV_TEN}, {CS_DIAMONDS, CV_JACK}},
        {{CS_SPADES, CV_QUEEN}, {CS_SPADES, CV_KING}},
    };
    for (int n = 1; n <= 8; ++n) Lay(Nth(game.Columns(), n), columns[n - 1]);
}

TEST_F(SolverFreeCellTest, ACardThatCanGoHomeButIsStillNeededAsABaseIsNotSentHomeFirst) {
    auto game = Open();
    LayHomeTooSoon(*game);
    const solver::Result result = solver::Solve(*game, {});
    ASSERT_EQ(result.verdict, solver::Verdict::Winnable);

    auto again = Open();
    LayHomeTooSoon(*again);
    EXPECT_TRUE(WinsWith(*again, result.moves));
}

// A table without a move is no win.
TEST_F(SolverFreeCellTest, APositionWithoutAMoveIsUnwinnable) {
    auto game = Open();
    LayTableWithoutAMove(*game);
    const solver::Result result = solver::Solve(*game, {});
    EXPECT_EQ(result.verdict, solver::Verdict::Unwinnable);
    EXPECT_TRUE(result.moves.empty());
}

// Golf with the stock spent: a few cards still play on the waste, in either of two
// orders, and each order ends with a King and a Nine that nothing reaches.
TEST(SolverGolfTest, APositionThatPlaysAFewCardsAndThenDiesIsUnwinnableAndLeftAsItWas) {
    TempSettings settings;
    FakeHost host;
    host.nextDealSeed = kDealSeed;
    GolfGame game(GolfLargeLayout(), host, settings.File());
    game.Create();
    ClearTable(game);
    // Every column card has a card left that it could follow, so the position is not
    // lost on its face: the Four and the Six each need the Five, and the Three under
    // the Four needs the Four.
    Lay(game.WasteView(), "5C");
    Lay(Nth(game.Columns(), 1), "3H 4S");
    Lay(Nth(game.Columns(), 2), "6D");
    Lay(game.StockView(), "KH", notation::kFaceDown);
    ASSERT_FALSE(game.CannotBeWon());
    ASSERT_FALSE(game.LegalMoves().empty());
    const auto before = table::Snapshot(game);

    const solver::Result result = solver::Solve(game, {});
    EXPECT_EQ(result.verdict, solver::Verdict::Unwinnable);
    EXPECT_GT(result.positions, 2);
    EXPECT_EQ(table::Snapshot(game), before);
}

// Klondike's stock comes round, so turning it is no position of its own: the one card
// that plays, two turns down, is a child made after its turns, and the table is left
// as it was.
TEST(SolverKlondikeTest, TheStockIsLookedThroughForTheCardThatPlays) {
    TempSettings settings;
    FakeHost host;
    host.nextDealSeed = kDealSeed;
    KlondikeGame game(KlondikeLargeLayout(), host, settings.File());
    game.Create();
    game.KeepOffTheRecord();
    ClearTable(game);
    TCardPileView& column = Nth(game.Columns(), 1);
    Lay(column, "9S");
    // Three cards a turn, the stock's top first: 7C 6D 5D, then 4D 3C 8H, then 2C.
    Lay(game.StockView(), "2C 8H 3C 4D 5D 6D 7C", notation::kFaceDown);
    const auto before = table::Snapshot(game);
    const solver::PositionKey key = solver::KeyOf(game);

    const solver::Children children = solver::ListChildren(
        game, key, {[](const solver::PositionKey&) { return false; }, [] { return false; }});

    EXPECT_FALSE(children.broken);
    EXPECT_EQ(table::Snapshot(game), before);
    ASSERT_EQ(children.fresh.size(), 1U);
    const solver::Child& child = children.fresh.front();
    EXPECT_EQ(child.turns, 2);
    EXPECT_EQ(child.move.source, &game.WasteView());
    EXPECT_EQ(child.move.destination, &column);
    ASSERT_TRUE(solver::PlayChild(game, child));
    EXPECT_EQ(column.Pile.GetCardCount(), 2);
    EXPECT_EQ(solver::KeyOf(game), child.key);
}

TEST_F(SolverFreeCellTest, ACancelFromAnotherThreadEndsTheSearchPromptlyWithUnknown) {
    const GameEntry& spider = *FindGame("Spider");
    host.nextDealSeed = kDealSeed;
    auto game = spider.make(*spider.LayoutFor(CZ_LARGE), host, settings.File());
    game->Create();
    std::atomic<bool> cancel = false;
    const solver::Limits unlimited{1'000'000'000, std::chrono::hours(1)};
    auto search = std::async(std::launch::async, [&] { return solver::Solve(*game, unlimited, &cancel); });
    ASSERT_EQ(search.wait_for(200ms), std::future_status::timeout) << "the search ended on its own";
    const auto cancelled = std::chrono::steady_clock::now();
    cancel = true;
    ASSERT_EQ(search.wait_for(2s), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 500ms);
    EXPECT_EQ(search.get().verdict, solver::Verdict::Unknown);
}

// A deal no search settles within these limits: the searches begun one after another
// share the limits, and together keep within them.
TEST_F(SolverFreeCellTest, TheSearchesOfOneSolveTogetherKeepWithinItsLimits) {
    const GameEntry& spider = *FindGame("Spider");
    struct Case {
        solver::Limits limits;
        std::int64_t mostPositions;
        std::chrono::milliseconds longest;
    };
    for (const Case& c : {Case{{2'000, 1h}, 2'000, 1h}, Case{{1'000'000'000, 300ms}, 1'000'000'000, 800ms}}) {
        host.nextDealSeed = kDealSeed;
        auto game = spider.make(*spider.LayoutFor(CZ_LARGE), host, settings.File());
        game->Create();
        const auto start = std::chrono::steady_clock::now();
        const solver::Result result = solver::Solve(*game, c.limits);
        EXPECT_EQ(result.verdict, solver::Verdict::Unknown);
        EXPECT_LE(result.positions, c.mostPositions);
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.longest);
    }
}

class SolverEveryGameTest : public SeededGameTest {
protected:
    std::unique_ptr<SolitaireGame> Deal() { return SeededGameTest::Deal(kDealSeed); }
};

// A seeded deal within a small budget: whatever the verdict, Winnable comes with moves
// that win the same deal on a fresh window, and the others come with none.
TEST_P(SolverEveryGameTest, AWinnableVerdictOnASeededDealWinsItAgainOnAFreshWindow) {
    auto game = Deal();
    const solver::Result result = solver::Solve(*game, kDealLimits);
    EXPECT_LE(result.positions, kDealLimits.maxPositions);
    if (result.verdict != solver::Verdict::Winnable) {
        EXPECT_TRUE(result.moves.empty());
        return;
    }
    EXPECT_TRUE(game->Won());
    auto again = Deal();
    EXPECT_TRUE(WinsWith(*again, result.moves));
}

INSTANTIATE_TEST_SUITE_P(Registry, SolverEveryGameTest, ::testing::ValuesIn(PlayableGames()), TestName);

}  // namespace
