/*
 * Builds the FreeCell window's two tables, large and small, and its popup menu. Each table has a
 * row of four free cells, a row of four foundations and a row of eight columns. Each accessor
 * builds its table once, on its first call, and returns that same object after that; the menu is
 * built anew on every call.
 */
#include "games/freecell.h"

namespace {

// Both tables start the window with this caption.
constexpr const char* kInitialCaption = "Free Cell";

GameLayout MakeLargeLayout() {
    GameLayout layout{CZ_LARGE, 776, 541, "FreeCell", {}, 148, WindowSizing::FixedWidth, 480, kInitialCaption};
    layout.rows = {
        {"FreePileView", PileRole::FreeCell, 4, 8, 88, 8, 0, 80, 125, 0.0f, 0.0f, true, true},
        {"FoundPileView", PileRole::Foundation, 4, 424, 88, 8, 0, 80, 125, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 8, 40, 88, 140, 0, 80, 393, 0.0f, 20.0f, false,
         true},
    };
    return layout;
}

GameLayout MakeSmallLayout() {
    // The small table keeps its place in a section of its own, apart from the large table's.
    GameLayout layout{CZ_SMALL, 590, 409, "sFreeCell", {}, 109, WindowSizing::FixedWidth, 300, kInitialCaption};
    layout.rows = {
        {"FreePileView", PileRole::FreeCell, 4, 8, 64, 8, 0, 61, 95, 0.0f, 0.0f, true, true},
        {"FoundPileView", PileRole::Foundation, 4, 331, 64, 8, 0, 61, 95, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 8, 16, 72, 108, 0, 61, 300, 0.0f, 16.0f, false,
         true},
    };
    return layout;
}

}  // namespace

const GameLayout& FreeCellLargeLayout() {
    // This function-local static is initialised on the first call, and C++ makes that
    // initialisation thread-safe. The returned reference stays valid for the rest of the program.
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& FreeCellSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

// Returned by value, so each caller gets its own table. Unlike Golf's menu, it lists the items the
// games share itself instead of appending them.
MenuTable FreeCellMenu() {
    return {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N1"),
        {Command::Autoplay, "Autoplay1", "&Autoplay", "Ctrl+A", true, false, true, true},
        MenuSeparator("N2"),
        {Command::NewGame, "NewGame1", "&New Game", "Ctrl+N"},
        {Command::Restart, "Redeal1", "&Restart", "Ctrl+R"},
        {Command::Preferences, "Preferences1", "&Preferences...", "Ctrl+P"},
        {Command::Rules, "About1", "Rul&es...", "F1"},
        {Command::Statistics, "Statistics1", "&Statistics...", "Ctrl+S"},
    };
}
