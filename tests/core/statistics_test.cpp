/*
 * Drives UpdateStatistics through a TProfile on a scratch settings file and checks what lands in
 * the game's section: game and win counts, the last result, current and longest streaks with the
 * record's date, and the average score of lost games. A game with fewer moves than its limit
 * records nothing. Other tests feed cleared ("None"), damaged or extreme stored values, a size
 * limit that makes the write fail part way, and the overflow-guarded GamesLost subtraction. Each
 * test starts from an empty scratch folder; within a test, later calls see what earlier ones
 * stored.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>

#include "support/file_size_limit.h"
#include "support/scratch_folder.h"
#include "services/ini_file.h"
#include "services/statistics.h"
#include "services/value_codec.h"

namespace {

// Play's default move count equals this limit, which is just enough for a game to be recorded.
constexpr int kKlondikeLimit = 5;
// A fractional day number; the tests compare stored dates only through TextFromDayNumber.
constexpr double kFirstDay = 46000.25;

struct StatisticsTest : ::testing::Test {
    ScratchFolder folder;
    std::filesystem::path file = folder.Path() / "Solitaire.ini";
    TProfile profile{"Klondike", file};

    // Plays one game on the Klondike profile; the win flag, score and day vary, and the move count
    // defaults to the recordable minimum.
    void Play(bool won, int score = 0, double when = kFirstDay, int moves = kKlondikeLimit) {
        UpdateStatistics(profile, GameRecord{moves, kKlondikeLimit, won, score}, when);
    }
    std::optional<std::string> Stored(std::string_view key) const { return IniFile(file).Read("Klondike", key); }
    void Store(std::string_view key, std::string_view value) { ASSERT_TRUE(IniFile(file).Write("Klondike", key, value)); }
    // Everything the game section holds, so a test can say which keys must be absent.
    std::map<std::string, std::string> All() const {
        std::map<std::string, std::string> keys;
        for (const char* key : {"GamesAttempted", "GamesWon", "LastGame", "CurrentStreak", "LongestStreak",
                                "LongestStreakDate", "AvgScore"}) {
            if (auto value = Stored(key)) keys[key] = *value;
        }
        return keys;
    }
};

// Every case has moves below its limit, won or not, so the file is never even created.
TEST_F(StatisticsTest, TooFewMovesRecordNothingEvenAWin) {
    const struct {
        int moves, limit;
        bool won;
    } cases[] = {{4, 5, true}, {4, 5, false}, {9, 10, true}, {0, 5, false}};
    for (const auto& c : cases) UpdateStatistics(profile, GameRecord{c.moves, c.limit, c.won, 3}, kFirstDay);
    EXPECT_FALSE(std::filesystem::exists(file));

    // Moves equal to the limit are enough to record a game.
    UpdateStatistics(profile, GameRecord{10, 10, false, 3}, kFirstDay);
    EXPECT_EQ(Stored("GamesAttempted"), "1");
}

// A win adds no AvgScore: only lost games are averaged.
TEST_F(StatisticsTest, FirstGameWon) {
    Play(true, 52);
    const std::map<std::string, std::string> expected{
        {"GamesAttempted", "1"}, {"GamesWon", "1"},      {"LastGame", "True"},
        {"CurrentStreak", "1"},  {"LongestStreak", "1"}, {"LongestStreakDate", TextFromDayNumber(kFirstDay)},
    };
    EXPECT_EQ(All(), expected);
}

// A loss writes neither GamesWon nor any longest-streak key.
TEST_F(StatisticsTest, FirstGameLostWithScoreSeven) {
    Play(false, 7);
    const std::map<std::string, std::string> expected{
        {"GamesAttempted", "1"}, {"LastGame", "False"}, {"CurrentStreak", "0"}, {"AvgScore", "7"}};
    EXPECT_EQ(All(), expected);
}

// The average stays 10 because the two wins never enter it. The second win's streak of 1 only ties
// the record, yet the date moves to day two.
TEST_F(StatisticsTest, WinLossWinTiesTheRecordAndMovesItsDate) {
    Play(true, 52, kFirstDay);
    Play(false, 10, kFirstDay + 1);
    Play(true, 52, kFirstDay + 2);
    EXPECT_EQ(Stored("GamesAttempted"), "3");
    EXPECT_EQ(Stored("GamesWon"), "2");
    EXPECT_EQ(Stored("CurrentStreak"), "1");
    EXPECT_EQ(Stored("LongestStreak"), "1");
    EXPECT_EQ(Stored("LongestStreakDate"), TextFromDayNumber(kFirstDay + 2));
    EXPECT_EQ(Stored("AvgScore"), "10");
}

// The later streak of 1 is below the record of 2, so the date of the second day stays.
TEST_F(StatisticsTest, AShorterStreakKeepsTheRecordAndItsDate) {
    Play(true, 52, kFirstDay);
    Play(true, 52, kFirstDay + 1);
    Play(false, 4, kFirstDay + 2);
    Play(true, 52, kFirstDay + 3);
    EXPECT_EQ(Stored("CurrentStreak"), "1");
    EXPECT_EQ(Stored("LongestStreak"), "2");
    EXPECT_EQ(Stored("LongestStreakDate"), TextFromDayNumber(kFirstDay + 1));
}

// With both streaks cleared, the win starts a streak of 1 even though LastGame was already True,
// and that new streak sets the record.
TEST_F(StatisticsTest, ClearedStreaksStartOverEvenAfterAWin) {
    Play(true, 52);
    Play(true, 52);
    profile.WriteNone("LongestStreak");
    profile.WriteNone("CurrentStreak");
    Play(true, 52, kFirstDay + 5);
    EXPECT_EQ(Stored("LastGame"), "True");
    EXPECT_EQ(Stored("CurrentStreak"), "1");
    EXPECT_EQ(Stored("LongestStreak"), "1");
    EXPECT_EQ(Stored("LongestStreakDate"), TextFromDayNumber(kFirstDay + 5));
}

// A cleared attempt count reads as 0 and becomes 1; the cleared won count stays "None" after a
// loss, and the cleared average is replaced by the new score.
TEST_F(StatisticsTest, ClearedWinLossCountsStartAtOne) {
    Play(true, 52);
    Play(false, 9);
    for (const char* key : {"GamesAttempted", "GamesWon", "AvgScore"}) profile.WriteNone(key);
    Play(false, 6);
    EXPECT_EQ(Stored("GamesAttempted"), "1");
    EXPECT_EQ(Stored("GamesWon"), "None");
    EXPECT_EQ(Stored("AvgScore"), "6");
}

// Earlier losses are the stored attempts minus wins, and the new average is (score + average ×
// earlierLosses) / (earlierLosses + 1). Every case fits this rule: the quotient truncates toward
// zero and rises by one when the remainder reaches the divisor halved with truncation. For
// "remainder one of three", 31 / 3 is 10 remainder 1, and 1 reaches 3 / 2 = 1, giving 11.
TEST_F(StatisticsTest, AverageOfLostGamesRoundsHalfUpWithTruncatingDivision) {
    const struct {
        const char* why;
        int average, earlierLosses, score, expected;
    } cases[] = {
        {"exact", 10, 1, 12, 11},
        {"remainder reaches the half", 10, 1, 11, 11},
        {"remainder one of three", 10, 2, 11, 11},
        {"no remainder", 10, 1, 10, 10},
        {"remainder below the half", 10, 3, 11, 10},
        {"negative total truncates toward zero", 0, 2, -1, 0},
        {"negative remainder never rounds up", -5, 1, -4, -4},
    };
    for (const auto& c : cases) {
        // Each case starts from no file, so no key is left over from the previous case.
        std::filesystem::remove(file);
        // Two wins keep attempts minus wins equal to earlierLosses.
        constexpr int kWins = 2;
        Store("GamesAttempted", std::to_string(c.earlierLosses + kWins));
        Store("GamesWon", std::to_string(kWins));
        Store("AvgScore", std::to_string(c.average));
        Play(false, c.score);
        EXPECT_EQ(Stored("AvgScore"), std::to_string(c.expected)) << c.why;
    }
}

// With no GamesWon key, all stored attempts count as losses.
TEST_F(StatisticsTest, LossesCountAllGamesWhenNoneWereWon) {
    Store("GamesAttempted", "2");
    Store("AvgScore", "10");
    Play(false, 13);  // (13 + 10 * 2) / 3 = 11
    EXPECT_EQ(Stored("AvgScore"), "11");
    EXPECT_EQ(Stored("GamesAttempted"), "3");

    // Without a count of games, one earlier game is assumed: (12 + 10 * 1) / 2 = 11.
    profile.WriteNone("GamesAttempted");
    // The previous game moved the average to 11, so it is set back to 10.
    Store("AvgScore", "10");
    Play(false, 12);
    EXPECT_EQ(Stored("AvgScore"), "11");
}

TEST_F(StatisticsTest, DamagedCountsDoNotBreakTheRecording) {
    // More wins than games would divide by zero; the new score becomes the average.
    Store("GamesAttempted", "1");
    Store("GamesWon", "2");
    Store("AvgScore", "10");
    Play(false, 4);
    EXPECT_EQ(Stored("AvgScore"), "4");

    // A streak only goes on from a game recorded as won.
    Store("CurrentStreak", "3");
    // LastGame "False" means the stored streak of 3 cannot continue.
    Store("LastGame", "False");
    Play(true, 52);
    EXPECT_EQ(Stored("CurrentStreak"), "1");

    // The attempt count is already at the int maximum and must stay there rather than wrap.
    Store("GamesAttempted", "2147483647");
    // Neither "junk" nor "yes" reads as a win, so the streak restarts at 1.
    Store("CurrentStreak", "junk");
    Store("LastGame", "yes");
    Play(true, 52);
    EXPECT_EQ(Stored("GamesAttempted"), "2147483647");
    EXPECT_EQ(Stored("CurrentStreak"), "1");
}

TEST_F(StatisticsTest, RecordsLandInTheFileAsBefore) {
    // The file after each finished update, byte for byte: keys in the order they were
    // first written, a tie moving the date, a loss leaving the won count alone.
    WriteBytes(file, "[Preferences]\nCardSize=1\n\n[Klondike]\nDrawThree=True\n");
    Play(true, 52, kFirstDay);
    Play(false, 7, kFirstDay + 1);
    Play(true, 52, kFirstDay + 2);
    EXPECT_EQ(ReadBytes(file),
              "[Preferences]\nCardSize=1\n\n[Klondike]\nDrawThree=True\n"
              "GamesAttempted=3\nGamesWon=2\nLastGame=True\nCurrentStreak=1\nLongestStreak=1\n"
              "LongestStreakDate=" + TextFromDayNumber(kFirstDay + 2) + "\nAvgScore=7\n");
}

TEST_F(StatisticsTest, ARecordLandsWholeOrNotAtAll) {
    // Room for the attempt's one extra digit but not for the rest of the record: a
    // record written key by key would count the attempt without its result.
    const std::string old = "[Klondike]\nGamesAttempted=9\nGamesWon=9\nLastGame=True\nCurrentStreak=9\n";
    WriteBytes(file, old);
    {
        // One byte past the current size fits the 9-to-10 change of GamesAttempted but not the
        // added keys; the limit is lifted when the block ends.
        FileSizeLimit limit(old.size() + 1);
        Play(false, 7);
    }
    // The file is unchanged, and no temporary is left beside it.
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Solitaire.ini"});

    // Without the limit the same loss records normally: 9 wins in 9 attempts leave no earlier
    // losses, so the average is just 7.
    Play(false, 7);
    EXPECT_EQ(Stored("GamesAttempted"), "10");
    EXPECT_EQ(Stored("CurrentStreak"), "0");
    EXPECT_EQ(Stored("AvgScore"), "7");
}

// A difference that fits in an int is returned even when negative; one that would go outside int
// comes out 0.
TEST(GamesLost, DamagedCountsNeitherOverflowNorWrap) {
    const struct {
        int attempted, won, lost;
    } cases[] = {
        {10, 3, 7},
        {8, 8, 0},
        {1, 2, -1},                 // more wins than games: shown as stored
        {-2147483647, 2, 0},        // would wrap to 2147483647
        {INT_MAX, -1, 0},           // would wrap to INT_MIN
        {INT_MIN, 0, INT_MIN},      // damaged, but fits
        {INT_MAX, INT_MIN + 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GamesLost(c.attempted, c.won), c.lost) << c.attempted << " - " << c.won;
}

}  // namespace
