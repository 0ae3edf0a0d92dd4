// Random play of every game through the mouse path from the moves it lists: the rows of
// the registry here, and each game's own rows in its test file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/registry.h"
#include "support/every_game.h"
#include "support/random_play_case.h"
#include "support/soak.h"

// Autoplay is set only where the game has it; a game's own option must take.
void RandomPlayTest::SetOption(const RoundOption& option, int round) {
    const TMenuItem* item = game->MenuItem(option.on);
    if (!item && option.on == Command::Autoplay) return;
    ASSERT_NE(item, nullptr);
    if (item->Checked != option.onIn(round)) game->RunCommand(item->Checked ? option.off : option.on);
    EXPECT_EQ(item->Checked, option.onIn(round)) << "the round's option is set";
}

void RandomPlayTest::Open(int round) {
    const RandomPlayCase& row = GetParam();
    const GameEntry* found = FindGame(row.game);
    ASSERT_NE(found, nullptr) << "no game " << row.game;
    const GameEntry& entry = *found;
    host.nextDealSeed = static_cast<std::uint32_t>(round) * row.dealSeedStep + row.dealSeedBase;
    game = entry.make(*entry.LayoutFor(round % 2 ? CZ_SMALL : CZ_LARGE), host, settings.File());
    game->Create();
    for (const RoundOption& option : row.options) SetOption(option, round);
}

// The game's own command, when the row has one and its turn has come.
bool RandomPlayTest::PlaySideCommand(RandomPlayer& player, int step) {
    const SideCommand& own = GetParam().sideCommand;
    if (own.command == Command::None) return false;
    const TMenuItem* item = game->MenuItem(own.command);
    if (!item || !item->Enabled) return false;
    const bool turn = step >= own.fromStep && player.Random()() % own.oneIn == 0;
    if (!turn && !game->LegalMoves().empty()) return false;
    game->RunCommand(own.command);
    player.Trail().Note();
    return true;
}

void RandomPlayTest::PlayRound(int round) {
    const RandomPlayCase& row = GetParam();
    Open(round);
    if (::testing::Test::HasFatalFailure()) return;
    RandomPlayer player(*game, row.playSeed + static_cast<std::uint32_t>(round));
    for (int step = 0; step < row.steps && !game->Won() && !player.Stuck(); ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        if (PlaySideCommand(player, step)) {
            ASSERT_EQ(invariants::SoundTable(*game), "") << "after the game's own command";
            continue;
        }
        ASSERT_EQ(player.Step(row.pokes), "");
        const PlayedStep& played = player.LastStep();
        if (played.kind == PlayedStep::Kind::Listed) {
            (played.move.kind == GameMove::Kind::Drag ? tally.drags : tally.clicks) += 1;
            tally.scoreRises += game->Score() > played.scoreBefore;
        }
        if (row.afterStep) row.afterStep({*game, host, played, step});
        if (::testing::Test::HasFailure()) return;
    }
    if (game->Won()) {
        ++tally.wins;
        return;
    }
    ASSERT_EQ(player.UndoAll(), "");
    if (row.undoReturnsTheCount) {
        EXPECT_EQ(player.Trail().MovesWhenReturned(), player.Trail().NotedMoves()) << "the count undone";
    }
    if (row.afterUndoingAll) row.afterUndoingAll(*game);
}

// Random play from the listed moves, an Undo now and then, and a drop the game did not
// list now and then: listed moves play as listed, unlisted drops are refused, cards are
// conserved, and undoing everything returns the table and the count to where the
// history last stood at its lowest (the deal, or the last step nothing could take back).
TEST_P(RandomPlayTest, ListedMovesPlayUnlistedDropsAreRefusedAndUndoReturnsTheTable) {
    const RandomPlayCase& row = GetParam();
    const int rounds = SoakRounds(row.rounds);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        PlayRound(round);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(tally.drags, row.dragsPerRound * rounds) << "listed drags played";
    EXPECT_GE(tally.clicks, row.clicksPerRound * rounds) << "listed clicks played";
    EXPECT_GE(tally.scoreRises, row.scoreRisesPerRound * rounds) << "moves that raised the score";
    if (row.someRoundUnwon) {
        EXPECT_LT(tally.wins, rounds) << "a few games go out at most";
    }
}

namespace {

std::vector<RandomPlayCase> RegistryRows() {
    std::vector<RandomPlayCase> rows;
    for (const std::string& game : PlayableGames()) rows.push_back({.name = game, .game = game});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Registry, RandomPlayTest, ::testing::ValuesIn(RegistryRows()), RandomPlayCaseName);

}  // namespace
