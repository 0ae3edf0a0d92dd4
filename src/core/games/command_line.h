#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GameEntry;

// What the program was asked to do from its command line. Arguments of one dash
// ("-display :1", "-platform xcb") are Qt's and are left for it.
struct CommandLine {
    enum class Action { Run, Help, Version, List, Refuse };
    Action action = Action::Run;
    // The game to open with the launcher, and the deal to open it on.
    const GameEntry* game = nullptr;
    std::optional<std::uint32_t> deal;
    // For Refuse: one line saying why, for stderr.
    std::string refusal;
};

// Exit status of a refused command line.
inline constexpr int kCommandLineRefused = 2;

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The game a player named, without regard to case or spaces ("freecell", "Free Cell").
const GameEntry* FindGameByName(std::string_view name);

// A deal's number as a player typed it: digits only, 0 to 4294967295, spaces around
// allowed. Nothing when it is empty, not a number or out of range.
std::optional<std::uint32_t> ParseDealNumber(std::string_view text);
// What a refused deal number is told: "Deal numbers are whole numbers from 0 to 4294967295."
std::string DealNumberRefusal(std::string_view text);

std::string HelpText();
std::string VersionText();
// The games as the launcher lists them, one a line.
std::string GameListText();
