/*
 * Tests command-line parsing: the help, version and list actions, choosing a registered game by a
 * loosely written name with an optional deal, one-line refusals for bad input, and the deal-number
 * parser with its messages.
 */
#include <gtest/gtest.h>

#include "games/command_line.h"
#include "games/registry.h"

namespace {

// Puts the program name first, since the parser takes the full argument list.
CommandLine Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "tablewise");
    return ParseCommandLine(arguments);
}

TEST(CommandLineTest, AnswersHelpVersionAndListAndRunsWithoutOptions) {
    EXPECT_EQ(Parse({}).action, CommandLine::Action::Run);
    EXPECT_EQ(Parse({}).game, nullptr);
    EXPECT_EQ(Parse({"--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(Parse({"-h"}).action, CommandLine::Action::Help);
    EXPECT_EQ(Parse({"--version"}).action, CommandLine::Action::Version);
    EXPECT_EQ(Parse({"--list"}).action, CommandLine::Action::List);
    EXPECT_EQ(VersionText(), "Tablewise 1.03\n");
    std::string listed;
    // The list is each registered game's listText followed by a newline, in registry order.
    for (const GameEntry& game : GameRegistry()) listed += game.listText + "\n";
    EXPECT_EQ(GameListText(), listed) << "the games as the launcher lists them";
    EXPECT_NE(HelpText().find("--game NAME"), std::string::npos);
    // Qt's own options are Qt's to take.
    EXPECT_EQ(Parse({"-display", ":1", "-platform", "xcb"}).action, CommandLine::Action::Run);
}

TEST(CommandLineTest, NamesAGameWithoutRegardToCaseOrSpacesAndADeal) {
    struct Case {
        std::vector<std::string> arguments;
        std::string game;
        std::optional<std::uint32_t> deal;
    };
    // Names match regardless of case and spaces, so seatowers finds Sea Towers. Both --game NAME
    // and --game=NAME work, --deal may come first, and deals run from 0 to 4294967295.
    const Case cases[] = {
        {{"--game", "freecell"}, "Free Cell", std::nullopt},
        {{"--game", "Free Cell"}, "Free Cell", std::nullopt},
        {{"--game=QUEEN OF ITALY"}, "Queen of Italy", std::nullopt},
        {{"--game", "seatowers", "--deal", "48213"}, "Sea Towers", 48213u},
        {{"--deal=0", "--game=Klondike"}, "Klondike", 0u},
        {{"--game", "spider", "--deal", "4294967295"}, "Spider", 4294967295u},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.refusal;
        ASSERT_NE(line.game, nullptr);
        EXPECT_EQ(line.game->listText, c.game);
        EXPECT_EQ(line.deal, c.deal);
    }
}

TEST(CommandLineTest, RefusesAnUnknownNameABadNumberOrAnUnknownOptionInOneLine) {
    // A deal without a game is refused, and so are a missing value, a sign, trailing letters and
    // 4294967296, which is one past the largest deal.
    const std::vector<std::vector<std::string>> refused = {
        {"--game", "Solitaire"}, {"--game"},          {"--game", ""},
        {"--game", "golf", "--deal", "-1"}, {"--game", "golf", "--deal", "12x"},
        {"--game", "golf", "--deal", "4294967296"}, {"--game", "golf", "--deal"},
        {"--deal", "5"},  {"--colour"},
    };
    for (const auto& arguments : refused) {
        const CommandLine line = Parse(arguments);
        EXPECT_EQ(line.action, CommandLine::Action::Refuse) << arguments.front();
        // Every refusal starts with the program prefix and fits on one line.
        EXPECT_EQ(line.refusal.rfind("tablewise: ", 0), 0u) << line.refusal;
        EXPECT_EQ(line.refusal.find('\n'), std::string::npos) << "one line";
    }
    EXPECT_EQ(kCommandLineRefused, 2);
}

TEST(DealNumberTest, TakesWholeNumbersInRangeAndSaysWhyElse) {
    EXPECT_EQ(ParseDealNumber("48213"), 48213u);
    EXPECT_EQ(ParseDealNumber(" 7 "), 7u);
    EXPECT_EQ(ParseDealNumber("0"), 0u);
    EXPECT_EQ(ParseDealNumber("4294967295"), 4294967295u);
    // Surrounding spaces are trimmed, yet a plus sign, a fraction or an overflowing number is
    // refused.
    for (const char* bad : {"", "  ", "abc", "-3", "+3", "1.5", "4294967296", "99999999999999999999999"})
        EXPECT_FALSE(ParseDealNumber(bad).has_value()) << bad;
    EXPECT_EQ(DealNumberRefusal(""), "Please enter a deal number.");
    EXPECT_EQ(DealNumberRefusal("abc"),
              "\"abc\" is no deal number: deal numbers are whole numbers from 0 to 4294967295.");
}

}  // namespace
