/*
 * Turns the launcher's arguments into a CommandLine: an immediate answer (help, version, list), a
 * refusal carrying its message, or a game to open with an optional deal. Options are scanned left
 * to right; the first help, version or list option ends the scan at once, and any unknown "--"
 * option refuses. Game names are matched against the registry with case and whitespace ignored.
 * The deal is checked only after the scan, so --deal may come before --game. The help, version and
 * list texts are built here too.
 */
#include "games/command_line.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "games/registry.h"

namespace {

constexpr std::uint32_t kHighestDeal = std::numeric_limits<std::uint32_t>::max();

// Drops whitespace and lowercases the rest, so "Free Cell" and "freecell" both fold to "freecell".
std::string Folded(std::string_view name) {
    std::string folded;
    for (const char c : name)
        if (!std::isspace(static_cast<unsigned char>(c))) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

CommandLine Answered(CommandLine::Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

CommandLine Refused(std::string why) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.refusal = std::move(why);
    return line;
}

// "--game NAME" or "--game=NAME": the value, and how many arguments it took.
struct OptionValue {
    std::optional<std::string> value;
    std::size_t taken = 1;
};

// "--game=Klondike" yields "Klondike" and takes one argument, while "--game Klondike" takes the
// next argument and counts two. The next argument is taken even when it starts with dashes. A bare
// option at the very end has no value.
OptionValue ValueOf(const std::vector<std::string>& arguments, std::size_t at, std::string_view option) {
    const std::string& argument = arguments[at];
    if (argument.size() > option.size() && argument[option.size()] == '=')
        return {argument.substr(option.size() + 1), 1};
    if (at + 1 < arguments.size()) return {arguments[at + 1], 2};
    return {std::nullopt, 1};
}

}  // namespace

const GameEntry* FindGameByName(std::string_view name) {
    const std::string wanted = Folded(name);
    // An empty or all-whitespace name, such as the one from "--game=", matches nothing.
    if (wanted.empty()) return nullptr;
    // The first registry entry whose list text or game name folds to the same string wins.
    for (const GameEntry& game : GameRegistry())
        if (Folded(game.listText) == wanted || Folded(game.constants.gameName) == wanted) return &game;
    return nullptr;
}

std::optional<std::uint32_t> ParseDealNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // Only digits survive this check, so signs, inner spaces and hex are refused before from_chars
    // runs.
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // Parsing into 64 bits lets 4294967296 reach the comparison and be refused; still longer
    // inputs make from_chars report out of range.
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number > kHighestDeal) return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

std::string DealNumberRefusal(std::string_view text) {
    std::string shown(text);
    // Text that is empty or only spaces and tabs gets a request for a number rather than a quoted
    // refusal.
    if (shown.find_first_not_of(" \t") == std::string::npos) return "Please enter a deal number.";
    return "\"" + shown + "\" is no deal number: deal numbers are whole numbers from 0 to " +
           std::to_string(kHighestDeal) + ".";
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::optional<std::string> deal;
    // Index 0 is the program name and is skipped; each branch advances at by the number of
    // arguments it used.
    for (std::size_t at = 1; at < arguments.size();) {
        const std::string& argument = arguments[at];
        if (argument == "--help" || argument == "-h") return Answered(CommandLine::Action::Help);
        if (argument == "--version") return Answered(CommandLine::Action::Version);
        if (argument == "--list") return Answered(CommandLine::Action::List);
        // The check on position 6 stops "--gamex" from matching "--game"; it falls through to the
        // unknown-option refusal instead.
        if (argument.rfind("--game", 0) == 0 && (argument.size() == 6 || argument[6] == '=')) {
            const OptionValue value = ValueOf(arguments, at, "--game");
            if (!value.value) return Refused("tablewise: --game needs the name of a game (see --list)");
            // A later --game replaces an earlier one.
            line.game = FindGameByName(*value.value);
            if (line.game == nullptr)
                return Refused("tablewise: no game is called \"" + *value.value + "\" (see --list)");
            at += value.taken;
            continue;
        }
        if (argument.rfind("--deal", 0) == 0 && (argument.size() == 6 || argument[6] == '=')) {
            const OptionValue value = ValueOf(arguments, at, "--deal");
            if (!value.value) return Refused("tablewise: --deal needs a deal number");
            // Only the text is kept here, and a repeated --deal keeps the last one; it is
            // validated after the loop, once the game is known.
            deal = *value.value;
            at += value.taken;
            continue;
        }
        if (argument.rfind("--", 0) == 0) return Refused("tablewise: unknown option " + argument + " (see --help)");
        ++at;  // Qt's own ("-display :1"): it takes them itself
    }
    if (deal) {
        if (line.game == nullptr) return Refused("tablewise: --deal needs --game to say which game to deal");
        line.deal = ParseDealNumber(*deal);
        if (!line.deal)
            return Refused("tablewise: \"" + *deal + "\" is no deal number (whole numbers from 0 to " +
                           std::to_string(kHighestDeal) + ")");
    }
    return line;
}

// TABLEWISE_VERSION must expand to a C string for this concatenation.
std::string VersionText() { return std::string("Tablewise ") + TABLEWISE_VERSION + "\n"; }

// One line per registry entry, in registry order, using the same list text that FindGameByName
// accepts.
std::string GameListText() {
    std::string list;
    for (const GameEntry& game : GameRegistry()) list += game.listText + "\n";
    return list;
}

std::string HelpText() {
    // The deal range quoted here must stay in step with kHighestDeal.
    return "Usage: tablewise [OPTION]...\n"
           "Play patience (solitaire) card games. Without options, the launcher opens and\n"
           "you choose a game from its list.\n"
           "\n"
           "  --game NAME   open the launcher with the game NAME open; case and spaces do\n"
           "                not matter (\"freecell\", \"Free Cell\"); --list names the games\n"
           "  --deal N      with --game: deal number N (0 to 4294967295), the same cards\n"
           "                as deal N always has; the game's menu shows each deal's number\n"
           "  --list        print the games, as the launcher lists them, and exit\n"
           "  --version     print the version and exit\n"
           "  --help        print this help and exit\n"
           "\n"
           "The game opens with large or small cards as chosen in the preferences, and\n"
           "only when the display can show it. Settings and statistics are kept in\n"
           "$XDG_CONFIG_HOME/Tablewise/Solitaire.ini (~/.config/Tablewise/Solitaire.ini).\n"
           "\n"
           "Exit status: 0 when all went well, 2 for an unknown game, a bad deal number or\n"
           "an unknown option.\n";
}
