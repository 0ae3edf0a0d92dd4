// What the shared protocol does alike in every game of the registry: the menu's
// commands, the questions New Game, Restart and closing ask at their counts, the deal
// the host chooses, and the options a game owns.
#include <gtest/gtest.h>

#include <set>

#include "services/profile.h"
#include "services/winnable_deals.h"
#include "solver/play_move.h"
#include "support/every_game.h"
#include "support/table_play.h"

namespace {

constexpr std::uint32_t kDealSeed = 4711;

class ProtocolTest : public SeededGameTest {
protected:
    // Plays listed moves until exactly `count` moves are counted; false when the deal
    // runs out of moves first or cannot stop on the count (Spider's drags may count
    // more than one). A move that would count too many or win is taken back;
    // one that counts none (a base chosen, a stock row) stays, as the player made it.
    static bool MakeMoves(SolitaireGame& game, int count) {
        for (int tries = 0; tries < 400 && game.MoveCount() < count; ++tries) {
            bool played = false;
            for (const GameMove& move : game.LegalMoves()) {
                if (!solver::PlayMove(game, move)) continue;
                if (game.MoveCount() > count || game.Won()) {
                    game.Undo();
                    continue;
                }
                played = true;
                break;
            }
            if (!played) return false;
        }
        return game.MoveCount() == count;
    }
};

TEST_P(ProtocolTest, EveryCommonCommandIsOneItemOfTheMenu) {
    auto game = Deal(kDealSeed);
    for (const Command command : {Command::NewGame, Command::Restart, Command::Undo, Command::Preferences,
                                  Command::Rules, Command::Statistics, Command::Hint, Command::WinnableDealsOnly}) {
        int items = 0;
        for (const TMenuItem& item : game->Menu()) items += item.Cmd == command;
        EXPECT_EQ(items, 1) << "command " << static_cast<int>(command);
    }
    std::set<std::string> names;
    for (const TMenuItem& item : game->Menu()) {
        EXPECT_EQ(item.IsSeparator(), item.Cmd == Command::None) << item.Name;
        if (!item.IsSeparator()) {
            EXPECT_TRUE(names.insert(item.Name).second) << item.Name << " twice";
        }
    }
    EXPECT_EQ(game->MenuItem(Command::NewGame)->Caption, "&New Game");
    EXPECT_EQ(game->MenuItem(Command::Restart)->Caption, "&Restart");
}

// New Game and Restart ask once more moves than the limit were made, closing from the
// limit on; a New Game or close that is confirmed records the game as lost.
TEST_P(ProtocolTest, NewGameRestartAndCloseAskAtTheirOwnCounts) {
    const int limit = Entry().constants.confirmationLimit;
    const std::string name = Entry().constants.gameName;
    struct Case {
        Command command;  // None: the close query
        int extraMoves;
        bool asks;
        std::string question;
    };
    const Case cases[] = {
        {Command::NewGame, 0, false, ""},
        {Command::NewGame, 1, true, "Quit this game of " + name + "?"},
        {Command::Restart, 0, false, ""},
        {Command::Restart, 1, true, "Restart this game of " + name + "?"},
        {Command::None, -1, false, ""},
        {Command::None, 0, true, "Quit this game of " + name + "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << static_cast<int>(c.command) << ", moves "
                                          << limit + c.extraMoves);
        TempSettings fresh;
        FakeHost answering;
        answering.nextDealSeed = kDealSeed;
        auto game = Entry().make(*Entry().LayoutFor(CZ_LARGE), answering, fresh.File());
        game->Create();
        if (!MakeMoves(*game, limit + c.extraMoves)) GTEST_SKIP() << "the deal ran out of moves";
        if (c.command == Command::None)
            EXPECT_TRUE(game->CloseQuery());
        else
            game->RunCommand(c.command);
        EXPECT_EQ(answering.questions.empty() ? "" : answering.questions.front(), c.asks ? c.question : "");
        const bool recorded =
            TProfile(Entry().constants.settingsSection, fresh.File()).ReadInteger("GamesAttempted").has_value();
        EXPECT_EQ(recorded, c.asks && c.command != Command::Restart);
    }
}

// The host chooses the next deal's seed for a New Game; a Restart replays the deal and
// leaves the chosen seed for the next new deal.
TEST_P(ProtocolTest, NewGameDealsTheHostsSeedAndRestartReplays) {
    const TablePosition second = Deal(kDealSeed + 1)->Position();
    auto game = Deal(kDealSeed);
    host.nextDealSeed = kDealSeed + 1;
    game->RunCommand(Command::NewGame);
    EXPECT_EQ(game->Position().views, second.views);
    EXPECT_FALSE(host.nextDealSeed.has_value()) << "a seed is taken once";

    const std::vector<GameMove> moves = game->LegalMoves();
    ASSERT_FALSE(moves.empty());
    solver::PlayMove(*game, moves.front());
    host.nextDealSeed = kDealSeed + 2;
    game->RunCommand(Command::Restart);
    EXPECT_EQ(game->Position().views, second.views);
    EXPECT_EQ(host.nextDealSeed, kDealSeed + 2) << "a replay asks for no seed";
}

// Winnable Deals Only is the game's own option, kept in a section of its own; Hint is
// the host's to show.
TEST_P(ProtocolTest, WinnableDealsOnlyIsTheGamesOptionAndHintGoesToTheHost) {
    auto game = Deal(kDealSeed);
    EXPECT_FALSE(game->WinnableDealsOnly());
    game->RunCommand(Command::WinnableDealsOnly);
    EXPECT_TRUE(game->WinnableDealsOnly());
    EXPECT_TRUE(game->MenuItem(Command::WinnableDealsOnly)->Checked);
    EXPECT_TRUE(winnable_deals::IsOn(settings.File(), Entry().constants.settingsSection));
    EXPECT_TRUE(Deal(kDealSeed)->WinnableDealsOnly()) << "the next window reads it back";
    game->RunCommand(Command::WinnableDealsOnly);
    EXPECT_FALSE(Deal(kDealSeed)->WinnableDealsOnly());

    game->RunCommand(Command::Hint);
    EXPECT_EQ(host.hintsShown, 1);
}

INSTANTIATE_TEST_SUITE_P(Registry, ProtocolTest, ::testing::ValuesIn(PlayableGames()), TestName);

}  // namespace
