#include "games/double_klondike.h"

namespace {

constexpr int kColumns = 9;
// The stock keeps one fan throughout, while dealing as in play.
constexpr float kStockXOffset = 0.4f;
constexpr float kStockYOffset = 0.2f;
// Draw One goes through the stock twice.
constexpr int kDrawOneRedeals = 1;

}  // namespace

KlondikeRules DoubleKlondikeGameRules() {
    return {{"Double Klondike", "DoubleKlondike", 5, 104, 1002, 2},
            kColumns,
            kStockXOffset,
            kStockYOffset,
            kStockXOffset,
            kStockYOffset,
            kDrawOneRedeals};
}
