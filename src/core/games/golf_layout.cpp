/*
 * Builds the Golf window's two tables and its popup menu. Each table has a row of seven columns,
 * one stock and one waste. GolfGame's constructor takes the first Stock view, the first Waste view
 * and every Tableau view by role, so each table needs at least one Stock and one Waste view. Each
 * table is built once, on first use; the menu is built on every call.
 */
#include "games/golf.h"

namespace {

GameLayout MakeLargeLayout() {
    GameLayout layout{CZ_LARGE, 700, 430, "Golf", {}, 0, WindowSizing::Fixed};
    layout.rows = {
        {"TableauPileView", PileRole::Tableau, 7, 24, 96, 8, 0, 80, 265, 0.0f, 20.0f, false, true},
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 288, 0, 113, 137, 0.4f, 0.2f, false, false, false, FS_BLANK,
         std::nullopt, false},
        {"DiscardPileView", PileRole::Waste, 1, 128, 0, 288, 0, 569, 125, 9.0f, 0.0f, false, false, false,
         FS_BLANK, std::nullopt, false},
    };
    return layout;
}

// Both windows keep their place in the same section.
GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 585, 340, "Golf", {}, 0, WindowSizing::Fixed};
    layout.rows = {
        {"TableauPileView", PileRole::Tableau, 7, 24, 80, 8, 0, 61, 200, 0.0f, 16.0f, false, true},
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 224, 0, 97, 105, 0.4f, 0.2f, false, false, false, FS_BLANK,
         std::nullopt, false},
        {"DiscardPileView", PileRole::Waste, 1, 112, 0, 224, 0, 473, 95, 7.0f, 0.0f, false, false, false,
         FS_BLANK, std::nullopt, false},
    };
    return layout;
}

}  // namespace

const GameLayout& GolfLargeLayout() {
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& GolfSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

// The game sets the King option's Checked and Enabled flags later: Checked from the profile, and
// Enabled as play begins. The items every game shares are appended after it.
MenuTable GolfMenu() {
    MenuTable menu = {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N3"),
        {GolfGame::kKingStopsSequence, "KingStopsSequence1", "&King Stops Sequence", "", true, true, true, true},
        MenuSeparator("N1"),
    };
    AppendCommonMenuItems(menu);
    return menu;
}
