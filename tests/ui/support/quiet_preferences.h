#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// Writes the preferences a test run of the whole program starts from: sounds and the
// deal animation off and large cards, unless given otherwise. Written in one go: every
// write through the settings engine is a synced file.
inline void WriteQuietPreferences(const std::filesystem::path& file, std::map<std::string, std::string> preferences = {}) {
    preferences.emplace("DoSound", "False");
    preferences.emplace("DoAnimation", "False");
    preferences.emplace("CardSize", "1");
    std::ofstream out(file);
    out << "[Preferences]\n";
    for (const auto& [key, value] : preferences) out << key << '=' << value << '\n';
}
