// What the shared protocol does alike in every game of the registry: the menu's
// commands, the questions New Game, Restart and closing ask at their counts, the deal
// the host chooses, and the options a game owns.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "services/profile.h"
#include "services/winnable_deals.h"
#include "solver/play_move.h"
#include "support/every_game.h"
#include "support/soak.h"
#include "support/table_play.h"

namespace {

constexpr std::uint32_t kProtocolDealSeed = 4711;

// How a test reaches a move count. Listed moves serve most games; Spider's drags may
// count more than one move, while each click on its stock counts exactly one, whether
// it deals a row or finds the stock empty.
enum class CountedBy { ListedMoves, StockClicks };

// Where a game differs from the rest in what these tests see.
struct GameQuirks {
    CountedBy countedBy = CountedBy::ListedMoves;
    // A replay is heard as the Restart, and Golf's as the deal turning its first card too.
    std::vector<Sound> replaySounds = {Sound::Restart};
};

GameQuirks QuirksOf(const std::string& game) {
    if (game == "Spider") return {.countedBy = CountedBy::StockClicks};
    if (game == "Golf") return {.replaySounds = {Sound::Restart, Sound::Stock}};
    return {};
}

class ProtocolTest : public SeededGameTest {
protected:
    GameQuirks Quirks() const { return QuirksOf(GetParam()); }

    // Plays listed moves until exactly `count` moves are counted; false when the deal
    // runs out of moves first or cannot stop on the count. A move that would count too many or win is taken back;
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

    // Clicks the stock until exactly `count` moves are counted.
    static bool ClickStock(SolitaireGame& game, int count) {
        const std::vector<TCardPileView*> stock = game.Group(PileRole::Stock);
        if (stock.empty()) return false;
        while (game.MoveCount() < count) {
            const int before = game.MoveCount();
            table::Press(game, *stock.front());
            game.Click(*stock.front());
            if (game.MoveCount() != before + 1) return false;
        }
        return game.MoveCount() == count;
    }
};

TEST_P(ProtocolTest, EveryCommonCommandIsOneItemOfTheMenu) {
    auto game = Deal(kProtocolDealSeed);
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

// What the player sees of a game: the table, which piles show, the count, the caption
// and the label.
struct Seen {
    std::vector<table::PlacedCard> table;
    std::vector<bool> shown;
    int moves;
    std::string caption;
    std::string label;
    bool operator==(const Seen&) const = default;
};

Seen SeenOf(const SolitaireGame& game, const FakeHost& host) {
    std::vector<bool> shown;
    for (const auto& view : game.Views()) shown.push_back(view->Visible);
    return {table::Snapshot(game), shown, game.MoveCount(), host.caption, host.label};
}

void PrintTo(const Seen& seen, std::ostream* os) {
    *os << seen.table.size() << " cards, " << seen.moves << " moves, caption \"" << seen.caption << "\", label \""
        << seen.label << "\"";
}

// New Game and Restart ask once more moves than the limit were made, closing from the
// limit on. A refused question changes nothing and keeps the window open; a New Game or
// close that goes ahead records the game as lost, a Restart records nothing and replays
// the deal as it was first seen.
TEST_P(ProtocolTest, NewGameRestartAndCloseAskAtTheirOwnCounts) {
    const int limit = Entry().constants.confirmationLimit;
    const std::string name = Entry().constants.gameName;
    struct Case {
        Command command;  // None: the close query
        int extraMoves;
        bool asks;
        bool answer;  // the player's, when asked
    };
    const Case cases[] = {
        {Command::NewGame, 0, false, true}, {Command::NewGame, 1, true, false}, {Command::NewGame, 1, true, true},
        {Command::Restart, 0, false, true}, {Command::Restart, 1, true, false}, {Command::Restart, 1, true, true},
        {Command::None, -1, false, true},   {Command::None, 0, true, false},    {Command::None, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << static_cast<int>(c.command) << ", moves "
                                          << limit + c.extraMoves << ", answer " << c.answer);
        TempSettings fresh;
        FakeHost answering;
        answering.nextDealSeed = kProtocolDealSeed;
        auto game = Entry().make(*Entry().LayoutFor(CZ_LARGE), answering, fresh.File());
        game->Create();
        const Seen dealt = SeenOf(*game, answering);
        const int moves = limit + c.extraMoves;
        const bool reached = Quirks().countedBy == CountedBy::StockClicks ? ClickStock(*game, moves)
                                                                          : MakeMoves(*game, moves);
        if (!reached) GTEST_SKIP() << "the deal ran out of moves";
        const Seen before = SeenOf(*game, answering);
        answering.sounds.clear();
        answering.confirmAnswers = {c.answer};
        const bool goesAhead = !c.asks || c.answer;
        if (c.command == Command::None) {
            EXPECT_EQ(game->CloseQuery(), goesAhead);
            EXPECT_EQ(answering.closeAllowed, goesAhead);
        } else {
            game->RunCommand(c.command);
        }

        const std::string question =
            (c.command == Command::Restart ? "Restart this game of " : "Quit this game of ") + name + "?";
        EXPECT_EQ(answering.questions, c.asks ? std::vector<std::string>{question} : std::vector<std::string>{});
        if (!goesAhead) {
            EXPECT_EQ(SeenOf(*game, answering), before) << "a refused question changes nothing";
        } else if (c.command == Command::NewGame) {
            EXPECT_EQ(game->MoveCount(), dealt.moves) << "counted as a fresh deal";
            EXPECT_EQ(answering.Count(Sound::Shuffle), 1) << "a new deal is heard";
        } else if (c.command == Command::Restart) {
            EXPECT_EQ(SeenOf(*game, answering), dealt) << "the deal replayed as it was first seen";
            EXPECT_EQ(answering.sounds, Quirks().replaySounds);
        }

        TProfile stats(Entry().constants.settingsSection, fresh.File());
        const bool recorded = goesAhead && c.asks && c.command != Command::Restart;
        EXPECT_EQ(stats.ReadInteger("GamesAttempted"), recorded ? std::optional<int>(1) : std::nullopt);
        if (recorded) {
            EXPECT_EQ(stats.ReadBoolean("LastGame"), false);
        }
    }
}

// The host chooses the next deal's seed for a New Game; a Restart replays the deal and
// leaves the chosen seed for the next new deal.
TEST_P(ProtocolTest, NewGameDealsTheHostsSeedAndRestartReplays) {
    const TablePosition second = Deal(kProtocolDealSeed + 1)->Position();
    auto game = Deal(kProtocolDealSeed);
    host.nextDealSeed = kProtocolDealSeed + 1;
    game->RunCommand(Command::NewGame);
    EXPECT_EQ(game->Position().views, second.views);
    EXPECT_FALSE(host.nextDealSeed.has_value()) << "a seed is taken once";

    const std::vector<GameMove> moves = game->LegalMoves();
    ASSERT_FALSE(moves.empty());
    solver::PlayMove(*game, moves.front());
    host.nextDealSeed = kProtocolDealSeed + 2;
    game->RunCommand(Command::Restart);
    EXPECT_EQ(game->Position().views, second.views);
    EXPECT_EQ(host.nextDealSeed, kProtocolDealSeed + 2) << "a replay asks for no seed";
}

// Winnable Deals Only is the game's own option, kept in a section of its own; Hint is
// the host's to show.
TEST_P(ProtocolTest, WinnableDealsOnlyIsTheGamesOptionAndHintGoesToTheHost) {
    auto game = Deal(kProtocolDealSeed);
    EXPECT_FALSE(game->WinnableDealsOnly());
    game->RunCommand(Command::WinnableDealsOnly);
    EXPECT_TRUE(game->WinnableDealsOnly());
    EXPECT_TRUE(game->MenuItem(Command::WinnableDealsOnly)->Checked);
    EXPECT_TRUE(winnable_deals::IsOn(settings.File(), Entry().constants.settingsSection));
    EXPECT_TRUE(Deal(kProtocolDealSeed)->WinnableDealsOnly()) << "the next window reads it back";
    game->RunCommand(Command::WinnableDealsOnly);
    EXPECT_FALSE(Deal(kProtocolDealSeed)->WinnableDealsOnly());

    game->RunCommand(Command::Hint);
    EXPECT_EQ(host.hintsShown, 1);
}

// Every deal has a number: Restart keeps it, New Game draws another, and a number the
// player selects deals the same cards as that deal always has, counted with the
// game's usual statistics. A bad number is refused and the game stays.
TEST_P(ProtocolTest, SelectDealDealsTheNumberedDealAndRefusesABadNumber) {
    const TablePosition numbered = Deal(kProtocolDealSeed + 5)->Position();
    auto game = Deal(kProtocolDealSeed);
    EXPECT_EQ(game->DealSeed(), kProtocolDealSeed);
    EXPECT_NE(game->MenuItem(Command::SelectDeal)->Caption.find("this is deal 4711"), std::string::npos);

    host.dealNumberAnswers = {"", "forty", "4294967296"};
    for (int refused = 0; refused < 3; ++refused) game->RunCommand(Command::SelectDeal);
    EXPECT_EQ(game->DealSeed(), kProtocolDealSeed);
    EXPECT_EQ(host.informed.size(), 3u) << "each refusal says why";
    EXPECT_EQ(host.dealNumbersOffered, (std::vector<std::uint32_t>{kProtocolDealSeed, kProtocolDealSeed, kProtocolDealSeed}));

    game->SetStatisticsSection("Somewhere Else");
    host.nextDealSeed = kProtocolDealSeed + 9;  // a selected deal asks the host for none
    host.dealNumberAnswers = {" " + std::to_string(kProtocolDealSeed + 5) + " "};
    game->RunCommand(Command::SelectDeal);
    EXPECT_EQ(game->DealSeed(), kProtocolDealSeed + 5);
    EXPECT_EQ(game->Position().views, numbered.views);
    EXPECT_EQ(game->StatisticsSection(), Entry().constants.settingsSection);
    EXPECT_EQ(host.nextDealSeed, kProtocolDealSeed + 9);

    game->RunCommand(Command::Restart);
    EXPECT_EQ(game->DealSeed(), kProtocolDealSeed + 5);
    game->RunCommand(Command::NewGame);
    EXPECT_EQ(game->DealSeed(), kProtocolDealSeed + 9);
    EXPECT_NE(game->MenuItem(Command::SelectDeal)->Caption.find(std::to_string(kProtocolDealSeed + 9)), std::string::npos);
}

// Past the confirmation limit a selected deal asks as New Game does; no, and the game
// in progress stays as it was.
TEST_P(ProtocolTest, SelectDealAsksFirstWhenAGameIsInProgress) {
    auto game = Deal(kProtocolDealSeed);
    for (int tries = 0; tries < 200 && game->MoveCount() <= Entry().constants.confirmationLimit && !game->Won(); ++tries) {
        const std::vector<GameMove> moves = game->LegalMoves();
        if (moves.empty()) break;
        solver::PlayMove(*game, moves.front());
    }
    if (game->MoveCount() <= Entry().constants.confirmationLimit || game->Won()) GTEST_SKIP() << "no game in progress";
    const TablePosition before = game->Position();
    host.confirmAnswers = {false};
    host.dealNumberAnswers = {"12"};
    game->RunCommand(Command::SelectDeal);
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(game->Position(), before);
    EXPECT_EQ(game->DealSeed(), kProtocolDealSeed);
}

// What a player sees of the table and its counts.
struct TableSeen {
    TablePosition position;
    int score = 0;
    int moves = 0;
    std::string caption;
    bool undoEnabled = false;
    bool operator==(const TableSeen&) const = default;
};

TableSeen SeenOf(SolitaireGame& game, const FakeHost& host) {
    return {game.Position(), game.Score(), game.MoveCount(), host.caption, game.MenuItem(Command::Undo)->Enabled};
}

// Random play with undos and redos: a redo gives back exactly the table, score, count,
// caption and Undo state the undo took away, several in order; undoing everything and
// redoing everything ends where play ended; any new move clears what can be redone.
TEST_P(ProtocolTest, RedoGivesBackExactlyWhatEachUndoTookAway) {
    std::mt19937 random(7);
    for (int round = 0; round < SoakRounds(4); ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        auto game = Deal(kProtocolDealSeed + static_cast<std::uint32_t>(round));
        if (round % 2) game->ToggleAutoplay();
        std::vector<TableSeen> undone;  // what each undo took away, latest last
        for (int step = 0; step < 120 && !game->Won(); ++step) {
            const int dice = static_cast<int>(random() % 10);
            if (dice < 2 && game->History().RecordCount() > 0) {
                undone.push_back(SeenOf(*game, host));
                game->RunCommand(Command::Undo);
                ASSERT_TRUE(game->CanRedo());
                ASSERT_TRUE(game->MenuItem(Command::Redo)->Enabled);
            } else if (dice < 4 && game->CanRedo()) {
                game->RunCommand(Command::Redo);
                ASSERT_EQ(SeenOf(*game, host), undone.back()) << "step " << step;
                undone.pop_back();
                EXPECT_EQ(game->CanRedo(), !undone.empty());
            } else {
                const std::vector<GameMove> moves = game->LegalMoves();
                if (moves.empty()) break;
                const int before = game->History().RecordCount();
                solver::PlayMove(*game, moves[random() % moves.size()]);
                if (game->History().RecordCount() != before || game->Won()) {
                    EXPECT_FALSE(game->CanRedo()) << "a new move clears what can be redone";
                    undone.clear();
                }
            }
        }
        if (game->Won()) continue;
        while (game->CanRedo()) game->RunCommand(Command::Redo);
        const TableSeen end = SeenOf(*game, host);
        int undos = 0;
        while (game->History().RecordCount() > 0 && undos < 1000) {
            game->RunCommand(Command::Undo);
            ++undos;
        }
        while (game->CanRedo()) game->RunCommand(Command::Redo);
        EXPECT_EQ(SeenOf(*game, host), end) << "undo all, then redo all";
    }
}

// New Game and Restart leave nothing to redo; Redo is grey then.
TEST_P(ProtocolTest, NewGameAndRestartClearWhatCanBeRedone) {
    for (const Command command : {Command::NewGame, Command::Restart}) {
        auto game = Deal(kProtocolDealSeed);
        for (int tries = 0; tries < 20 && game->History().RecordCount() == 0; ++tries) {
            const std::vector<GameMove> moves = game->LegalMoves();
            if (moves.empty()) break;
            solver::PlayMove(*game, moves[static_cast<std::size_t>(tries) % moves.size()]);
        }
        if (game->History().RecordCount() == 0) GTEST_SKIP() << "no move to undo";
        EXPECT_FALSE(game->MenuItem(Command::Redo)->Enabled);
        game->RunCommand(Command::Undo);
        ASSERT_TRUE(game->CanRedo());
        game->RunCommand(command);
        EXPECT_FALSE(game->CanRedo());
        EXPECT_FALSE(game->MenuItem(Command::Redo)->Enabled);
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, ProtocolTest, ::testing::ValuesIn(PlayableGames()), TestName);

}  // namespace
