/*
 * Lays out the Sea Towers window at two card sizes and gives both layouts the same caption text.
 * The top row holds two foundations, four free cells and two more foundations, and ten columns
 * stand below it.
 */
#include "games/sea_towers.h"

namespace {

constexpr const char* kInitialCaption = "Sea Towers";
// Foundations 1 and 2 stand at the left end of the top row, 3 and 4 at its right end.
constexpr int kRightFoundations = 3;

GameLayout MakeLargeLayout() {
    GameLayout layout{CZ_LARGE, 887, 571, "SeaHavenTowers", {}, 142, WindowSizing::FixedWidth, 480, kInitialCaption};
    // Large cards: the free cells run from 272 to 536 in steps of 88. The right foundations stand
    // at 712 and 800 and end at 880, as the tenth column does, inside the 887-wide window.
    layout.rows = {
        {"FoundPileView", PileRole::Foundation, 2, 8, 88, 8, 0, 80, 125, 0.0f, 0.0f, true},
        {"FreePileView", PileRole::FreeCell, 4, 272, 88, 8, 0, 80, 125, 0.0f, 0.0f, true, true},
        {"FoundPileView", PileRole::Foundation, 2, 712, 88, 8, 0, 80, 125, 0.0f, 0.0f, true, false,
         false, FS_BLANK, std::nullopt, true, kRightFoundations},
        {"TableauPileView", PileRole::Tableau, 10, 8, 88, 140, 0, 80, 429, 0.0f, 20.0f, false,
         true},
    };
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 725, 480, "sSeaHavenTowers", {}, 110, WindowSizing::FixedWidth, 360, kInitialCaption};
    // Small cards: the ten columns step 72 from 8, so the last one ends at 717, within the
    // 725-wide window.
    layout.rows = {
        {"FoundPileView", PileRole::Foundation, 2, 8, 64, 8, 0, 61, 95, 0.0f, 0.0f, true},
        {"FreePileView", PileRole::FreeCell, 4, 234, 64, 8, 0, 61, 95, 0.0f, 0.0f, true, true},
        {"FoundPileView", PileRole::Foundation, 2, 592, 64, 8, 0, 61, 95, 0.0f, 0.0f, true, false,
         false, FS_BLANK, std::nullopt, true, kRightFoundations},
        {"TableauPileView", PileRole::Tableau, 10, 8, 72, 108, 0, 61, 370, 0.0f, 16.0f, false,
         true},
    };
    return layout;
}

}  // namespace

const GameLayout& SeaTowersLargeLayout() {
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& SeaTowersSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}
