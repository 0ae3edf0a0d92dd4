#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/profile.h"

// The statistics keys each game keeps in its own section.
inline constexpr std::string_view kGamesAttemptedKey = "GamesAttempted";
inline constexpr std::string_view kGamesWonKey = "GamesWon";
inline constexpr std::string_view kLastGameKey = "LastGame";
inline constexpr std::string_view kCurrentStreakKey = "CurrentStreak";
inline constexpr std::string_view kLongestStreakKey = "LongestStreak";
inline constexpr std::string_view kLongestStreakDateKey = "LongestStreakDate";
inline constexpr std::string_view kAvgScoreKey = "AvgScore";

// What a game window knows of the game it records.
struct GameRecord {
    int moveCount = 0;
    int confirmationLimit = 0;
    bool won = false;
    int score = 0;
};

// Records a won or abandoned game in the profile's section. A game with fewer
// moves than its confirmation limit was hardly played and is not recorded, won or
// not. The whole record lands in one replacement of the file, or not at all when
// that fails. nowDayNumber dates a new longest streak (callers pass LocalNowDayNumber()).
void UpdateStatistics(TProfile& profile, const GameRecord& game, double nowDayNumber);

// Attempted less won, as the statistics dialog shows it. Both come from a file anyone
// can edit: a difference that does not fit an int reads as 0, as a stored count that
// does not fit does.
int GamesLost(int attempted, int won);

// One game's statistics as a player reads them. The attempted count and the average
// score are kept as the file has them; a longest streak whose date cannot be read has
// no date.
struct StatisticsSummary {
    std::optional<std::string> attemptedText;
    int won = 0;
    int lost = 0;
    std::optional<std::string> averageScoreText;
    std::optional<int> longestStreak;
    std::optional<double> longestStreakEndedDay;
    int currentStreak = 0;
};
StatisticsSummary ReadStatistics(TProfile& profile);

// The statistics dialog's two clear commands; each lands in one replacement of the file.
void ClearWinLoss(TProfile& profile);
void ClearStreaks(TProfile& profile);
