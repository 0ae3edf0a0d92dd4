// What the solver's window stands on: a position laid out on another window of the same
// game plays on alike, the solver's own deals never take the player's seed, hints follow
// a found line, and deals dealt as proven winnable are recorded apart.
#include <gtest/gtest.h>

#include <cctype>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "games/registry.h"
#include "services/profile.h"
#include "services/statistics.h"
#include "solver/children.h"
#include "solver/hint.h"
#include "solver/play_move.h"
#include "solver/position_key.h"
#include "solver/sandbox.h"
#include "support/every_game.h"
#include "support/fake_host.h"
#include "support/free_cell_play.h"
#include "support/temp_settings.h"

namespace {

using namespace free_cell_play;

constexpr std::uint32_t kSandboxDealSeed = 4321;
constexpr int kRandomSteps = 40;

std::vector<solver::Step> StepsOf(SolitaireGame& game) {
    std::vector<solver::Step> steps;
    for (const GameMove& move : game.LegalMoves()) steps.push_back(solver::StepOf(game, move));
    return steps;
}

class PositionEveryGameTest : public SeededGameTest {};

// Part of a game played at random, then its position laid out on a window that holds
// another deal: both list the same moves, and the same moves played on both from there
// keep them in the same position, Undo included.
TEST_P(PositionEveryGameTest, APositionLaidOutOnAnotherWindowPlaysOnAlike) {
    auto game = Deal(kSandboxDealSeed);
    std::mt19937 random(kSandboxDealSeed);
    for (int i = 0; i < kRandomSteps; ++i) {
        const std::vector<GameMove> moves = game->LegalMoves();
        if (moves.empty() || game->Won()) break;
        solver::PlayMove(*game, moves[random() % moves.size()]);
    }
    auto copy = Deal(kSandboxDealSeed + 1);
    copy->SetPosition(game->Position());
    ASSERT_EQ(copy->Position(), game->Position());
    for (int i = 0; i < kRandomSteps; ++i) {
        ASSERT_EQ(solver::KeyOf(*copy), solver::KeyOf(*game)) << "after " << i << " more moves";
        const std::vector<solver::Step> steps = StepsOf(*game);
        ASSERT_EQ(StepsOf(*copy), steps);
        if (steps.empty() || game->Won()) break;
        const solver::Step step = steps[random() % steps.size()];
        solver::PlayMove(*game, solver::MoveOf(*game, step));
        solver::PlayMove(*copy, solver::MoveOf(*copy, step));
        if (random() % 4 == 0 && !copy->History().IsEmpty()) {
            game->Undo();
            copy->Undo();
        }
    }
}

// The solver trusts Undo to give back the position before a move whenever the move
// left a record and Undo took the history back to where it stood: on every game, every
// move of every position met in random play is played and taken back so.
TEST_P(PositionEveryGameTest, EveryMoveTakenBackLeavesThePositionAsItWas) {
    constexpr int kDeals = 3;
    constexpr int kStepsPerDeal = 150;
    for (std::uint32_t seed = kSandboxDealSeed; seed < kSandboxDealSeed + kDeals; ++seed) {
        auto game = Deal(seed);
        std::mt19937 random(seed);
        for (int i = 0; i < kStepsPerDeal && !game->Won(); ++i) {
            const std::vector<solver::Step> steps = StepsOf(*game);
            if (steps.empty()) break;
            const TablePosition before = game->Position();
            for (const solver::Step& step : steps) {
                // Laying the position out again may start its history afresh.
                const int recordsBefore = game->History().RecordCount();
                solver::PlayMove(*game, solver::MoveOf(*game, step));
                if (!solver::UndoBackTo(*game, recordsBefore)) {
                    game->SetPosition(before);
                    continue;
                }
                // The move count is no part of a position: Spider's Undo of a stock row
                // leaves it raised, as its rules have it.
                TablePosition after = game->Position();
                after.moveCount = before.moveCount;
                ASSERT_EQ(after, before) << "seed " << seed << ", step " << i << ", move from view " << step.source
                                         << " to view " << step.destination;
            }
            solver::PlayMove(*game, solver::MoveOf(*game, steps[random() % steps.size()]));
        }
    }
}

// The solver's window deals from a generator of its own thread: given the seed of the
// player's deal it holds the same deal, and the seed the player's next deal was fixed
// to is still there for it afterwards.
TEST_P(PositionEveryGameTest, ASandboxOnAnotherThreadDealsItsOwnSeedAndLeavesThePlayersAlone) {
    auto dealt = Deal(kSandboxDealSeed);
    const TablePosition expected = dealt->Position();
    host.nextDealSeed = kSandboxDealSeed + 7;
    auto sandboxDeal = std::async(std::launch::async, [&] {
        solver::Sandbox sandbox(Entry(), *Entry().LayoutFor(CZ_LARGE), settings.File(), kSandboxDealSeed);
        return sandbox.Game().Position();
    });
    EXPECT_EQ(sandboxDeal.get().views, expected.views);
    auto next = Entry().make(*Entry().LayoutFor(CZ_LARGE), host, settings.File());
    next->Create();
    EXPECT_EQ(next->Position(), Deal(kSandboxDealSeed + 7)->Position());
}

INSTANTIATE_TEST_SUITE_P(Registry, PositionEveryGameTest, ::testing::ValuesIn(PlayableGames()), TestName);

class HintFreeCellTest : public FreeCellTableTest {};

// Three cards left, each to go home in turn: the hint knows the whole line, and after
// each move the player makes it names the next without a new search.
TEST_F(HintFreeCellTest, AHintFollowsTheFoundLineMoveByMove) {
    auto game = Open();
    ClearTable(*game);
    BuildFoundations(*game, {CV_KING, CV_KING, CV_QUEEN, CV_KING});
    Lay(Nth(game->Columns(), 1), "KD");
    const solver::HintLine hint = solver::FindHint(*game, {});
    ASSERT_EQ(hint.verdict, solver::Verdict::Winnable);
    ASSERT_EQ(hint.moves.size(), 1u);
    EXPECT_FALSE(game->Won()) << "the hint leaves the game where it stood";
    const auto first = hint.NextFrom(solver::KeyOf(*game));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, hint.moves[0]);
    EXPECT_TRUE(solver::PlayMove(*game, solver::MoveOf(*game, *first)));
    EXPECT_TRUE(game->Won());
    EXPECT_FALSE(hint.NextFrom(solver::KeyOf(*game)));
}

// No win in sight but a move to make: the rule's move, a card home before anything else;
// and nothing at all where no card can move.
TEST_F(HintFreeCellTest, WithoutAWinTheRuleSendsACardHomeFirstAndKnowsWhenNothingMoves) {
    auto game = Open();
    LayTableWithoutAMove(*game);
    EXPECT_FALSE(solver::RuleMove(*game));
    const solver::HintLine none = solver::FindHint(*game, {});
    EXPECT_EQ(none.verdict, solver::Verdict::Unwinnable);
    EXPECT_FALSE(none.NextFrom(solver::KeyOf(*game)));

    Lay(Nth(game->Columns(), 1), "AH");
    const auto move = solver::RuleMove(*game);
    ASSERT_TRUE(move);
    EXPECT_EQ(solver::MoveOf(*game, *move).destination->Role, PileRole::Foundation);
}

// A deal the host chose as proven winnable is recorded in a section of its own; the
// game's own section does not hear of it.
TEST(WinnableDealTest, TheHostsSeedDealsTheGameAndItsRecordIsKeptApart) {
    class SeedingHost : public FakeHost {
    public:
        std::optional<std::uint32_t> NextDealSeed() override { return kSandboxDealSeed; }
    };
    TempSettings settings;
    SeedingHost seeding;
    FakeHost plain;
    const GameEntry& entry = *FindGame("Free Cell");
    auto chosen = entry.make(*entry.LayoutFor(CZ_LARGE), seeding, settings.File());
    chosen->Create();
    plain.nextDealSeed = kSandboxDealSeed;
    auto fixed = entry.make(*entry.LayoutFor(CZ_LARGE), plain, settings.File());
    fixed->Create();
    EXPECT_EQ(chosen->Position(), fixed->Position());

    const std::string apart = entry.constants.settingsSection + " Winnable";
    chosen->SetStatisticsSection(apart);
    auto moves = chosen->LegalMoves();
    for (int i = 0; i < entry.constants.confirmationLimit + 2 && !moves.empty(); ++i) {
        solver::PlayMove(*chosen, moves.front());
        moves = chosen->LegalMoves();
    }
    ASSERT_TRUE(chosen->CloseQuery());
    EXPECT_TRUE(TProfile(apart, settings.File()).ReadInteger(kGamesAttemptedKey).has_value());
    EXPECT_FALSE(TProfile(entry.constants.settingsSection, settings.File()).ReadInteger(kGamesAttemptedKey).has_value());
}

}  // namespace
