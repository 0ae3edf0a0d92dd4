#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_size.h"
#include "piles/card_pile_view.h"
#include "services/menu_item.h"

// One group of pile views on the table, transcribed from the window's layout: the
// i-th view of the row (from 0) is numbered firstNumber + i and stands at
// left + leftStep × i, top + topStep × i.
struct ViewRow {
    std::string name;  // "TableauPileView": numbered when count > 1 or numbered is set
    PileRole role;
    int count;
    int left, leftStep;
    int top, topStep;
    int width, height;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    bool bordered = false;
    bool allowDrag = false;
    bool hidden = false;
    _PileBitmap state = FS_BLANK;
    std::optional<std::uint32_t> color = std::nullopt;  // 0x00BBGGRR; else the table's
    bool numbered = true;
    // A group split across the table (foundations at both ends of a row) continues
    // its numbering in a second row.
    int firstNumber = 1;
    // Views that keep to the bottom edge: on resize their top becomes the client
    // height minus this (the foundations of Forty Thieves, say).
    std::optional<int> topFromBottom = std::nullopt;
};

// How the player may size a game's window.
enum class WindowSizing {
    Resizable,    // any size above the minimum height
    FixedWidth,   // only the height changes
    Fixed,        // one size, and no maximise button
};

// A line of text on the table itself, drawn in white on a dark table and in black
// on a light one (Pyramid's pass label).
struct TableLabel {
    int left, top, width, height;
    int fontHeight;
    std::string text;
};

// One window's table: the same game in large or small cards.
struct GameLayout {
    _CardSize cardSize;
    int clientWidth, clientHeight;
    std::string placementSection;
    std::vector<ViewRow> rows;
    // On resize every tableau view reaches down to the client height minus this;
    // 0 leaves the columns as they are.
    int tableauHeightMargin;
    WindowSizing sizing = WindowSizing::Resizable;
    int minimumHeight = 0;
    std::string initialCaption = {};
    std::optional<TableLabel> label = std::nullopt;

    bool FixedWidth() const { return sizing != WindowSizing::Resizable; }
};

// The popup menu as data, in display order.
using MenuTable = std::vector<TMenuItem>;

// The items most menus end with, New Game to Statistics, with their shortcuts.
void AppendCommonMenuItems(MenuTable& menu);
// The items every game's menu ends with, after its own and a separator: the solver's,
// and choosing a deal by its number.
void AppendAddedMenuItems(MenuTable& menu);
// The caption of Select Deal, with the number of the deal on the table.
std::string SelectDealCaption(std::uint32_t dealNumber);

// The name of view n of a row: "TableauPileView3", or the plain name of a single view.
std::string ViewName(const ViewRow& row, int number);
