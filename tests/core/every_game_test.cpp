// Every playable game, played at random through the mouse path from the moves it lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "games/registry.h"
#include "support/every_game.h"
#include "support/fake_host.h"
#include "support/random_play.h"
#include "support/soak.h"
#include "support/temp_settings.h"

namespace {

constexpr int kStepsPerRound = 250;

class EveryGameRandomPlayTest : public ::testing::TestWithParam<std::string> {
protected:
    void Open(int round) {
        const GameEntry& entry = *FindGame(GetParam());
        host.nextDealSeed = static_cast<std::uint32_t>(round * 7919 + 11);
        game = entry.make(*entry.LayoutFor(round % 2 ? CZ_SMALL : CZ_LARGE), host, settings.File());
        game->Create();
        // Half the rounds with autoplay on, where the game has it.
        if (TMenuItem* autoplay = game->MenuItem(Command::Autoplay); autoplay && autoplay->Checked != (round % 4 < 2))
            game->RunCommand(Command::Autoplay);
    }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<SolitaireGame> game;
};

// Random play from the listed moves, an Undo now and then, and a drop the game did not
// list now and then: listed moves play as listed, unlisted drops are refused, cards are
// conserved, and undoing everything returns the table to where the history last stood
// empty (the deal, or the last step nothing could take back).
TEST_P(EveryGameRandomPlayTest, ListedMovesPlayUnlistedDropsAreRefusedAndUndoReturnsTheTable) {
    for (int round = 0; round < SoakRounds(4); ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        Open(round);
        RandomPlayer player(*game, static_cast<std::uint32_t>(2026 + round));
        for (int step = 0; step < kStepsPerRound && !game->Won() && !player.Stuck(); ++step)
            ASSERT_EQ(player.Step(false), "") << "step " << step;
        if (game->Won()) continue;
        ASSERT_EQ(player.UndoAll(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryGameRandomPlayTest, ::testing::ValuesIn(PlayableGames()), TestName);

}  // namespace
