/*
 * Builds the large and small Double Klondike tables, each once on first request, and hands them
 * out by reference. Each table lists its pile groups in one order: stock, waste, eight
 * foundations, seven columns, two more columns, then the recycle pile. The two column groups
 * together make the game's nine columns, and both tables open with the same caption.
 */
#include "games/double_klondike.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr const char* kInitialCaption = "Double Klondike";
// Columns 8 and 9 of the large table stand two pixels lower than the first seven;
// the small table keeps them in line but lists them apart too, so both tables read alike.
constexpr int kRightColumns = 8;

GameLayout MakeLargeLayout() {
    GameLayout layout{CZ_LARGE, 986, 582, "DoubleKlondike", {}, 165, WindowSizing::FixedWidth, 480, kInitialCaption};
    // The second column group begins at 744 = 72 + 7 × 96, just where an eighth column of the
    // first group would stand, so all nine columns keep one spacing across the table.
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 8, 0, 129, 145, 0.4f, 0.2f, false, false, false, FS_RECYCLE,
         std::nullopt, false},
        {"DiscardPileView", PileRole::Waste, 1, 144, 0, 8, 0, 129, 129, 20.0f, 2.0f, false, true, false, FS_BLANK,
         std::nullopt, false},
        {"FoundationPile", PileRole::Foundation, 8, 280, 88, 8, 0, 80, 125, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 7, 72, 96, 160, 0, 80, 417, 0.0f, 20.0f, false, true},
        {"TableauPileView", PileRole::Tableau, 2, 744, 96, 162, 0, 80, 415, 0.0f, 20.0f, false, true, false,
         FS_BLANK, std::nullopt, true, kRightColumns},
        {"RecyclePileView", PileRole::Recycle, 1, 640, 0, 112, 0, 25, 25, 0.0f, 0.0f, false, false, true, FS_BLANK,
         kBlack, false},
    };
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 756, 489, "sDoubleKlondike", {}, 139, WindowSizing::FixedWidth, 300, kInitialCaption};
    // The small table follows the same spacing: 568 = 64 + 7 × 72.
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 8, 0, 113, 113, 0.4f, 0.2f, false, false, false, FS_RECYCLE,
         std::nullopt, false},
        {"DiscardPileView", PileRole::Waste, 1, 128, 0, 8, 0, 105, 101, 20.0f, 2.0f, false, true, false, FS_BLANK,
         std::nullopt, false},
        {"FoundationPile", PileRole::Foundation, 8, 240, 64, 8, 0, 61, 95, 0.0f, 0.0f, true},
        {"TableauPileView", PileRole::Tableau, 7, 64, 72, 136, 0, 61, 350, 0.0f, 16.0f, false, true},
        {"TableauPileView", PileRole::Tableau, 2, 568, 72, 136, 0, 61, 350, 0.0f, 16.0f, false, true, false,
         FS_BLANK, std::nullopt, true, kRightColumns},
        {"RecyclePileView", PileRole::Recycle, 1, 720, 0, 112, 0, 25, 25, 0.0f, 0.0f, false, false, true, FS_BLANK,
         kBlack, false},
    };
    return layout;
}

}  // namespace

const GameLayout& DoubleKlondikeLargeLayout() {
    // A function-local static is built on the first call only, with thread-safe initialization, so
    // every caller gets the same layout and the reference stays valid until the program ends.
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& DoubleKlondikeSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}
