/*
 * Builds the Klondike window's two tables of pile views, for large and small cards, and its popup
 * menu; each table is made once, on first request, and handed out by reference.
 */
#include "games/klondike.h"

namespace {

// Read as 0x00BBGGRR, this is the recycle view's own colour, used in place of the table's.
constexpr std::uint32_t kBlack = 0x000000;

GameLayout MakeLargeLayout() {
    // The margin of 154 makes each column reach down to the client height less 154 when the window
    // is resized.
    GameLayout layout{CZ_LARGE, 672, 491, "Klondike", {}, 154};
    // Foundation i stands at 296 + 96 × i and column i at 8 + 96 × i, so the fourth foundation and
    // the seventh column both start at 584. Stock, waste and recycle are single, unnumbered views
    // and keep their plain names.
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 8, 0, 121, 129, 1.0f, 0.2f, false, false, false, FS_RECYCLE,
         std::nullopt, false},
        {"DiscardPileView", PileRole::Waste, 1, 144, 0, 8, 0, 137, 129, 20.0f, 2.0f, false, true, false, FS_BLANK,
         std::nullopt, false},
        {"FoundationPile", PileRole::Foundation, 4, 296, 96, 8, 0, 80, 125, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 7, 8, 96, 152, 0, 80, 337, 0.0f, 20.0f, false, true},
        {"RecyclePileView", PileRole::Recycle, 1, 640, 0, 112, 0, 25, 25, 0.0f, 0.0f, false, false, true, FS_BLANK,
         kBlack, false},
    };
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 510, 392, "sKlondike", {}, 122};
    // The same alignment holds here: 248 + 64 × 3 and 8 + 72 × 6 both give 440.
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 8, 0, 96, 101, 1.0f, 0.2f, false, false, false, FS_RECYCLE,
         std::nullopt, false},
        {"DiscardPileView", PileRole::Waste, 1, 120, 0, 8, 0, 107, 101, 20.0f, 2.0f, false, true, false, FS_BLANK,
         std::nullopt, false},
        {"FoundationPile", PileRole::Foundation, 4, 248, 64, 8, 0, 61, 95, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 7, 8, 72, 120, 0, 61, 270, 0.0f, 16.0f, false, true},
        {"RecyclePileView", PileRole::Recycle, 1, 464, 0, 104, 0, 25, 25, 0.0f, 0.0f, false, false, true, FS_BLANK,
         kBlack, false},
    };
    return layout;
}

}  // namespace

const GameLayout& KlondikeLargeLayout() {
    // Built on the first call; every later call returns the same object, so callers may hold on to
    // the reference.
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& KlondikeSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

MenuTable KlondikeMenu() {
    MenuTable menu = {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N3"),
        {Command::Autoplay, "Autoplay1", "&Autoplay", "Ctrl+A", true, false, true, true},
        MenuSeparator("N2"),
        {KlondikeGame::kDrawThree, "DrawThree1", "Draw &Three", "", true, true, true, true},
        {KlondikeGame::kDrawOne, "DrawOne1", "Draw &One", "", true, false, true, true},
        MenuSeparator("N1"),
    };
    // The game's own items come first, each group closed by a separator, then New Game to
    // Statistics.
    AppendCommonMenuItems(menu);
    return menu;
}
