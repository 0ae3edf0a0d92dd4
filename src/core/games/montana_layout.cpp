/*
 * Lays out Montana's grid as four rows of thirteen cells, one layout row per table row, plus a
 * hidden pile for the Aces, in large and small card sizes. Both windows are fixed in size.
 */
#include <array>

#include "games/montana.h"

namespace {

// The grid, one layout row per table row: cells numbered row by row, 13 to a row.
struct GridGeometry {
    int left, columnStep;
    // The top of each table row, indexed from 0.
    std::array<int, MontanaGame::kRows> rowTops;
    int cellWidth, cellHeight;
};

std::vector<ViewRow> GridRows(const GridGeometry& grid) {
    std::vector<ViewRow> rows;
    for (int row = 0; row < MontanaGame::kRows; ++row) {
        ViewRow cells{"CardPileView",
                      PileRole::Tableau,
                      MontanaGame::kColumns,
                      grid.left,
                      grid.columnStep,
                      grid.rowTops[static_cast<std::size_t>(row)],
                      0,
                      grid.cellWidth,
                      grid.cellHeight};
        cells.allowDrag = true;
        // Numbers run on across rows, so row index 1 starts at 14. RowOf and ColumnOf derive a
        // cell's row and column from this number.
        cells.firstNumber = 1 + MontanaGame::kColumns * row;
        rows.push_back(cells);
    }
    // The Aces out of play, never shown.
    rows.push_back({"DiscardPileView", PileRole::None, 1, 72, 0, 576, 0, 129, 17, 0.0f, 0.0f, false,
                    false, true, FS_BLANK, std::nullopt, false});
    return rows;
}

GameLayout MakeLargeLayout() {
    // A margin of 0 leaves the columns as they are, and Fixed gives one window size with no
    // maximise button.
    GameLayout layout{CZ_LARGE, 1041, 580, "Montana", {}, 0, WindowSizing::Fixed};
    // The thirteenth cell starts at 80 × 12 = 960 and ends at 1040, inside the client width of
    // 1041.
    layout.rows = GridRows({0, 80, {8, 152, 296, 440}, 80, 125});
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 800, 420, "sMontana", {}, 0, WindowSizing::Fixed};
    // Here the last cell spans from 3 + 61 × 12 = 735 to 796 of 800.
    layout.rows = GridRows({3, 61, {8, 112, 216, 320}, 61, 95});
    return layout;
}

}  // namespace

const GameLayout& MontanaLargeLayout() {
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& MontanaSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

MenuTable MontanaMenu() {
    // New Game to Statistics are written out in full here rather than added by
    // AppendCommonMenuItems.
    return {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},           MenuSeparator("N2"),
        {MontanaGame::kShuffleRemaining, "Shuffle1", "S&huffle Remaining", "F2"},      MenuSeparator("N1"),
        {Command::NewGame, "NewGame1", "&New Game", "Ctrl+N"},           {Command::Restart, "Restart1", "&Restart", "Ctrl+R"},
        {Command::Preferences, "Preferences1", "&Preferences...", "Ctrl+P"}, {Command::Rules, "About1", "Rul&es...", "F1"},
        {Command::Statistics, "Statistics1", "&Statistics...", "Ctrl+S"},
    };
}
