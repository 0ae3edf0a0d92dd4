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
        {"Undo1", "&Undo", "Ctrl+Z", false},
        {"N1", "-", ""},
        {"Autoplay1", "&Autoplay", "Ctrl+A", true, false, true, true},
        {"N2", "-", ""},
        {"NewDeal1", "&New Game", "Ctrl+N"},
        {"Redeal1", "&Restart", "Ctrl+R"},
        {"Preferences1", "&Preferences...", "Ctrl+P"},
        {"About1", "Rul&es...", "F1"},
        {"Statistics1", "&Statistics...", "Ctrl+S"},
    };
}
