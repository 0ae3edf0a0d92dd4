#include "games/example.h"

namespace {

// Card size, client width and height, placement section, rows, column stretch, sizing.
GameLayout MakeLargeLayout() {
    GameLayout layout{CZ_LARGE, 700, 500, "Example", {}, 0, WindowSizing::Fixed};
    layout.rows = {
        // name, role, count, left, left step, top, top step, width, height, x and y fan
        {"FoundationPile", PileRole::Foundation, 4, 8, 96, 8, 0, 80, 125, 0.0f, 0.0f},
        {"TableauPileView", PileRole::Tableau, 7, 24, 96, 150, 0, 80, 300, 0.0f, 20.0f},
    };
    return layout;
}

// The same rows in the same order, with small cards.
GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 540, 400, "sExample", {}, 0, WindowSizing::Fixed};
    layout.rows = {
        {"FoundationPile", PileRole::Foundation, 4, 8, 72, 8, 0, 61, 95, 0.0f, 0.0f},
        {"TableauPileView", PileRole::Tableau, 7, 16, 72, 115, 0, 61, 250, 0.0f, 16.0f},
    };
    return layout;
}

}  // namespace

const GameLayout& ExampleLargeLayout() {
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& ExampleSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

// The game's own items first, then the ones most menus end with; the solver's two
// items follow on their own.
MenuTable ExampleMenu() {
    MenuTable menu = {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N2"),
        {ExampleGame::kExampleOption, "ExampleOption1", "&Example Option", "", true, false, true, true},
        MenuSeparator("N1"),
    };
    AppendCommonMenuItems(menu);
    return menu;
}
