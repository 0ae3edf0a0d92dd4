// The statistics and preference readers fed a damaged settings file: every value may
// be junk, huge, negative or missing. Reading the preferences, the placements, the
// custom colours and the statistics, recording a won and a lost game over them, and
// working out the figures the statistics dialog shows must neither crash nor overflow
// (UBSan watches the arithmetic), and the recorded game always counts.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "services/custom_colors.h"
#include "services/day_number.h"
#include "services/placement.h"
#include "services/preferences.h"
#include "services/profile.h"
#include "services/statistics.h"
#include "support/scratch_folder.h"

namespace {

constexpr double kToday = 46000.5;

std::filesystem::path SettingsFile() {
    static const FuzzScratchFolder folder;
    return folder.Path() / "Solitaire.ini";
}

// What the statistics dialog works out from a game's section.
void ShowStatistics(TProfile& profile) {
    if (const auto attempted = profile.ReadInteger(kGamesAttemptedKey))
        (void)GamesLost(*attempted, profile.ReadInteger(kGamesWonKey).value_or(0));
    (void)profile.ReadText(kAvgScoreKey);
    if (const auto date = DayNumberFromText(profile.ReadText(kLongestStreakDateKey).value_or(std::string())))
        (void)FormatShortDate(*date);
    (void)profile.ReadInteger(kLongestStreakKey);
    (void)profile.ReadInteger(kCurrentStreakKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = SettingsFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    TProfile preferences("Preferences", file);
    const PreferenceValues values = ReadPreferences(preferences, 1024);
    (void)CustomColorsFromText(values.CustomColors.value_or(std::string()));
    (void)LoadPlacement(file, "MainWindow");
    (void)LoadPlacement(file, "Klondike");

    TProfile klondike("Klondike", file);
    ShowStatistics(klondike);
    for (const bool won : {true, false}) {
        const int before = klondike.ReadInteger(kGamesAttemptedKey).value_or(0);
        UpdateStatistics(klondike, GameRecord{.moveCount = 5, .confirmationLimit = 5, .won = won, .score = -3},
                         kToday);
        const auto after = klondike.ReadInteger(kGamesAttemptedKey);
        // Counted, or held at the largest count there is.
        const int expected = before == std::numeric_limits<int>::max() ? before : before + 1;
        if (after != expected) std::abort();
        ShowStatistics(klondike);
    }
    return 0;
}
