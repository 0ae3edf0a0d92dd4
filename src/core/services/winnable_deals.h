#pragma once

#include <filesystem>
#include <string>

// The option of dealing only deals proven winnable, one per game, kept in a settings
// section of its own ("Winnable Deals", a key per game's section name); and the section
// the games of such deals are recorded in, apart from the game's own statistics.
namespace winnable_deals {

inline constexpr const char* kSection = "Winnable Deals";

bool IsOn(const std::filesystem::path& settingsFile, const std::string& gameSection);
void SetOn(const std::filesystem::path& settingsFile, const std::string& gameSection, bool on);
std::string StatisticsSection(const std::string& gameSection);

}  // namespace winnable_deals
