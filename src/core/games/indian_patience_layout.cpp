#include "games/indian_patience.h"

namespace {

// The small table's foundations stand one pixel left of Forty Thieves' own.
constexpr int kSmallFoundationsLeft = 79;

// The table of Forty Thieves, in its own placement section.
GameLayout FromFortyThieves(const GameLayout& table, const std::string& placementSection) {
    GameLayout layout = table;
    layout.placementSection = placementSection;
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout = FromFortyThieves(FortyThievesSmallLayout(), "sIndianPatience");
    for (ViewRow& row : layout.rows)
        if (row.role == PileRole::Foundation) row.left = kSmallFoundationsLeft;
    return layout;
}

}  // namespace

const GameLayout& IndianPatienceLargeLayout() {
    static const GameLayout layout = FromFortyThieves(FortyThievesLargeLayout(), "IndianPatience");
    return layout;
}

const GameLayout& IndianPatienceSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

// Forty Thieves' menu without the peek.
MenuTable IndianPatienceMenu() {
    return {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N1"),
        {Command::Autoplay, "Autoplay1", "&Autoplay", "Ctrl+A", true, false, true, true},
        MenuSeparator("N2"),
        {Command::NewGame, "NewDeal1", "&New Game", "Ctrl+N"},
        {Command::Restart, "Redeal1", "&Restart", "Ctrl+R"},
        {Command::Preferences, "Preferences1", "&Preferences...", "Ctrl+P"},
        {Command::Rules, "About1", "Rul&es...", "F1"},
        {Command::Statistics, "Statistics1", "&Statistics...", "Ctrl+S"},
    };
}
