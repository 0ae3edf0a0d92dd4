/*
 * Builds the Pyramid window's two fixed-size layouts from a pair of number tables, one per card
 * size, and builds the game's popup menu. MakeLayout turns a table into 28 one-view pyramid rows,
 * then adds the stock, play, waste and discard piles and the pass label. Each public getter builds
 * its layout once and hands back that same object on every later call.
 */
#include <array>

#include "games/pyramid.h"

namespace {

using RowLefts = std::array<std::vector<int>, PyramidGame::kRows>;

// One table's numbers: where each pyramid row stands, and the piles below it.
struct PyramidTable {
    _CardSize cardSize;
    int clientWidth, clientHeight;
    std::string placementSection;
    std::array<int, PyramidGame::kRows> rowTops;
    // Seven lists of left edges, one per pyramid row. Row r holds r + 1 entries, so 1 + 2 + ... +
    // 7 gives the 28 views the game numbers.
    RowLefts rowLefts;
    int stockLeft, playLeft, wasteLeft, discardLeft;
    int pileTop, discardTop;
    int squaredWidth, squaredHeight;  // the stock and the waste, a card and its depth
    float squaredOffset;
    TableLabel passLabel;
};

// Each pyramid view is a row of its own: the rows are not evenly spaced in small cards.
GameLayout MakeLayout(const PyramidTable& t) {
    const CardDimensions card = DimensionsOf(t.cardSize);
    GameLayout layout{t.cardSize, t.clientWidth, t.clientHeight, t.placementSection, {}, 0};
    layout.sizing = WindowSizing::Fixed;
    int n = 1;
    for (std::size_t row = 0; row < t.rowLefts.size(); ++row)
        for (int left : t.rowLefts[row]) {
            // Only the seven views of the last row get true in this slot. The play and waste piles
            // also pass true there, while the stock and discard pass false.
            const bool bottomRow = row + 1 == t.rowLefts.size();
            // n keeps counting across rows, so the apex is view 1 and the bottom row runs from 22
            // to 28, the numbering PyramidView expects.
            layout.rows.push_back({"CardPileView", PileRole::Tableau, 1, left, 0, t.rowTops[row], 0,
                                   card.width, card.height, 0.0f, 0.0f, false, bottomRow, false,
                                   FS_BLANK, std::nullopt, true, n++});
        }
    // The stock and waste share the squared size and this offset, while the play and discard piles
    // take the plain card size with no offset.
    const float offset = t.squaredOffset;
    layout.rows.push_back({"DeckPileView", PileRole::Stock, 1, t.stockLeft, 0, t.pileTop, 0,
                           t.squaredWidth, t.squaredHeight, offset, offset, false, false, false,
                           FS_RECYCLE, std::nullopt, false});
    layout.rows.push_back({"PlayPileView", PileRole::Reserve, 1, t.playLeft, 0, t.pileTop, 0,
                           card.width, card.height, 0.0f, 0.0f, false, true, false, FS_BLANK,
                           std::nullopt, false});
    layout.rows.push_back({"WastePileView", PileRole::Waste, 1, t.wasteLeft, 0, t.pileTop, 0,
                           t.squaredWidth, t.squaredHeight, offset, offset, false, true, false,
                           FS_BLANK, std::nullopt, false});
    layout.rows.push_back({"DiscardPileView", PileRole::Foundation, 1, t.discardLeft, 0,
                           t.discardTop, 0, card.width, card.height, 0.0f, 0.0f, true, false, false,
                           FS_BLANK, std::nullopt, false});
    layout.label = t.passLabel;
    return layout;
}

// Large table: rows stand 48 pixels apart from 8 down to 296, and the bottom row's lefts step 88
// from 16 to 544. The discard pile's left, 544, matches that row's last card.
const PyramidTable kLargeTable = {
    CZ_LARGE,
    640,
    586,
    "Pyramid",
    {8, 56, 104, 152, 200, 248, 296},
    {{{288},
      {240, 328},
      {192, 280, 368},
      {144, 232, 320, 408},
      {104, 192, 280, 368, 456},
      {56, 144, 232, 320, 408, 496},
      {16, 104, 192, 280, 368, 456, 544}}},
    136,
    272,
    368,
    544,
    432,
    440,
    113,
    145,
    0.6f,
    {8, 560, 71, 19, 16, "First Pass"},
};

// Small table: rows stand 40 apart, and the bottom row steps 72 from 16 to 448. Rows four and six
// use steps of 69 or 70 and of 72 or 73.
const PyramidTable kSmallTable = {
    CZ_SMALL,
    520,
    480,
    "sPyramid",
    {8, 48, 88, 128, 168, 208, 248},
    {{{232},
      {200, 264},
      {168, 232, 296},
      {128, 197, 267, 336},
      {88, 160, 232, 304, 376},
      {50, 122, 194, 267, 339, 411},
      {16, 88, 160, 232, 304, 376, 448}}},
    112,
    216,
    296,
    448,
    353,
    361,
    88,
    113,
    0.5f,
    {5, 454, 60, 16, 13, "First Pass"},
};

}  // namespace

const GameLayout& PyramidLargeLayout() {
    // The function-local static is built on the first call, only once even with concurrent
    // callers, and the reference stays valid for the rest of the program.
    static const GameLayout layout = MakeLayout(kLargeTable);
    return layout;
}

const GameLayout& PyramidSmallLayout() {
    static const GameLayout layout = MakeLayout(kSmallTable);
    return layout;
}

// clang-format off
MenuTable PyramidMenu() {
    MenuTable menu = {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N1"),
    };
    // The shared items follow the Undo entry and its separator.
    AppendCommonMenuItems(menu);
    return menu;
}
// clang-format on
