/*
 * Builds the large and small layouts and the menu for Beleaguered Castle. Each layout is made
 * once, on first use, and kept in a function-local static, so callers get a reference that stays
 * valid for the rest of the run. Both layouts list the same groups in the same order: the deck
 * view, a first tableau group, the foundations, and a second tableau group numbered on from
 * kRightRows.
 */
#include "games/castle.h"

namespace {

// Rows 5 to 8 stand to the right of the foundations and continue the numbering.
constexpr int kRightRows = 5;

GameLayout MakeLargeLayout() {
    GameLayout layout{CZ_LARGE, 748, 554, "Castle", {}, 0, WindowSizing::Fixed};
    // The deck view reaches into the bottom row; laid first, it stays beneath the cards.
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 112, 0, 520, 0, 25, 29, 0.4f, 0.2f, false, false, false, FS_BLANK,
         std::nullopt, false},
        {"TableauPileView", PileRole::Tableau, 4, 16, 0, 8, 136, 305, 125, 12.0f, 0.0f, false, true},
        {"FoundationPileView", PileRole::Foundation, 4, 336, 0, 8, 136, 80, 125, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 4, 432, 0, 8, 136, 305, 125, 12.0f, 0.0f, false, true, false,
         FS_BLANK, std::nullopt, true, kRightRows},
    };
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 561, 422, "sCastle", {}, 0, WindowSizing::Fixed};
    // Same order as the large layout, so the pile views come in the same sequence whichever card
    // size is chosen.
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 120, 0, 392, 0, 25, 29, 0.4f, 0.2f, false, false, false, FS_BLANK,
         std::nullopt, false},
        {"TableauPileView", PileRole::Tableau, 4, 8, 0, 8, 104, 232, 95, 9.0f, 0.0f, false, true},
        {"FoundationPileView", PileRole::Foundation, 4, 248, 0, 8, 104, 61, 95, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 4, 328, 0, 8, 104, 232, 95, 9.0f, 0.0f, false, true, false,
         FS_BLANK, std::nullopt, true, kRightRows},
    };
    return layout;
}

}  // namespace

const GameLayout& CastleLargeLayout() {
    // Built on first call; C++ makes the initialisation of a function-local static thread-safe.
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& CastleSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

MenuTable CastleMenu() {
    // The game's own entries come first, and the shared items are appended after the final
    // separator.
    MenuTable menu = {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N3"),
        {Command::Autoplay, "Autoplay1", "&Autoplay", "Ctrl+A", true, false, true, true},
        MenuSeparator("N1"),
    };
    AppendCommonMenuItems(menu);
    return menu;
}
