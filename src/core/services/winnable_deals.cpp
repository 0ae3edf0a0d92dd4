/*
 * Reads and writes the per-game winnable-deals switch in its own settings section, opening a
 * profile on the given file for each call, and names those deals' statistics section.
 */
#include "services/winnable_deals.h"

#include "services/profile.h"

namespace winnable_deals {

// A game with no stored value counts as off.
bool IsOn(const std::filesystem::path& settingsFile, const std::string& gameSection) {
    return TProfile(kSection, settingsFile).ReadBoolean(gameSection).value_or(false);
}

void SetOn(const std::filesystem::path& settingsFile, const std::string& gameSection, bool on) {
    TProfile(kSection, settingsFile).WriteBoolean(gameSection, on);
}

std::string StatisticsSection(const std::string& gameSection) { return gameSection + " Winnable"; }

}  // namespace winnable_deals
