#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "services/profile.h"
#include "services/statistics.h"

// The games the settings writer records, one after another, the same every run, so a
// test can rebuild the file any number of games in. Wins and losses come in runs of
// varying length, so streaks grow, break and tie; the games rotate over three sections.
inline constexpr std::array<std::string_view, 3> kPlannedSections = {"Klondike", "FreeCell", "Spider"};
inline constexpr double kPlannedFirstDay = 46000.5;

struct PlannedGame {
    std::string_view section;
    GameRecord record;
    double day = 0;
};

inline PlannedGame PlannedGameNumber(int number) {
    const std::uint32_t mixed = static_cast<std::uint32_t>(number) * 2654435761u;
    const bool won = (mixed >> 13) % 3 != 0;
    const int score = static_cast<int>(mixed % 97);
    return {kPlannedSections[static_cast<std::size_t>(number) % kPlannedSections.size()],
            GameRecord{.moveCount = 10, .confirmationLimit = 5, .won = won, .score = score},
            kPlannedFirstDay + number};
}

// The games recorded so far: the attempts of every planned section added up.
inline int RecordedGames(const std::filesystem::path& file) {
    int games = 0;
    for (std::string_view section : kPlannedSections) {
        TProfile profile{std::string(section), file};
        games += profile.ReadInteger("GamesAttempted").value_or(0);
    }
    return games;
}

// Records the next planned game through the program's own statistics path.
inline int RecordNextGame(const std::filesystem::path& file) {
    const int number = RecordedGames(file);
    const PlannedGame game = PlannedGameNumber(number);
    TProfile profile{std::string(game.section), file};
    UpdateStatistics(profile, game.record, game.day);
    return number + 1;
}
