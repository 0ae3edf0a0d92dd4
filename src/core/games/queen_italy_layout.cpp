/*
 * Describes the Queen of Italy window at two card sizes, along with its popup menu. Each layout
 * lists the terrace, eight foundations, nine columns, the stock and the fanned waste, and each
 * getter returns one object built on first use.
 */
#include "games/queen_italy.h"

namespace {

// The stock's squared pile shifts a little with every card, down and to the right.
constexpr float kStockOffset = 0.2f;

GameLayout MakeLargeLayout() {
    GameLayout layout{CZ_LARGE, 882, 700, "QueenItaly", {}, 427, WindowSizing::FixedWidth, 600};
    // Columns start at 56 and step 88, so the ninth stands at 760 and ends at 840, inside the
    // 882-wide window. The waste's 745-pixel width is the room FitWasteFan divides among the gaps
    // of its 12-pixel fan.
    layout.rows = {
        {"TerracePileView", PileRole::Reserve, 1, 344, 0, 8, 0, 225, 125, 12.0f, 0.0f, false, true, false, FS_BLANK,
         std::nullopt, false},
        {"FoundPile", PileRole::Foundation, 8, 96, 88, 139, 0, 80, 125, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 9, 56, 88, 272, 0, 80, 273, 0.0f, 20.0f, false, true},
        {"DeckPileView", PileRole::Stock, 1, 12, 0, 552, 0, 117, 145, kStockOffset, kStockOffset, false, false, false,
         FS_RECYCLE, std::nullopt, false, 1, 148},
        {"DiscardPileView", PileRole::Waste, 1, 136, 0, 552, 0, 745, 125, 12.0f, 0.0f, false, true, false, FS_BLANK,
         std::nullopt, false, 1, 148},
    };
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 670, 540, "sQueenItaly", {}, 333, WindowSizing::FixedWidth, 480};
    // Small cards: columns step 72 from 16, so the ninth stands at 592 and ends at 653, within
    // 670. The terrace and waste fans narrow to 9 pixels.
    layout.rows = {
        {"TerracePileView", PileRole::Reserve, 1, 248, 0, 8, 0, 170, 95, 9.0f, 0.0f, false, true, false, FS_BLANK,
         std::nullopt, false},
        {"FoundPile", PileRole::Foundation, 8, 48, 72, 107, 0, 61, 95, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 9, 16, 72, 208, 0, 61, 207, 0.0f, 16.0f, false, true},
        {"DeckPileView", PileRole::Stock, 1, 12, 0, 424, 0, 89, 110, kStockOffset, kStockOffset, false, false, false,
         FS_RECYCLE, std::nullopt, false, 1, 116},
        {"DiscardPileView", PileRole::Waste, 1, 104, 0, 424, 0, 566, 95, 9.0f, 0.0f, false, true, false, FS_BLANK,
         std::nullopt, false, 1, 116},
    };
    return layout;
}

}  // namespace

const GameLayout& QueenItalyLargeLayout() {
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& QueenItalySmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

MenuTable QueenItalyMenu() {
    // The game's own commands come first, and AppendCommonMenuItems then adds the shared ones
    // after the last separator.
    MenuTable menu = {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N3"),
        {Command::Autoplay, "Autoplay1", "&Autoplay", "Ctrl+A", true, false, true, true},
        MenuSeparator("N1"),
    };
    AppendCommonMenuItems(menu);
    return menu;
}
