#include "games/indian_patience.h"

namespace {

// A face-down base card under two face-up cards.
constexpr int kIndianPatienceRows = 3;

}  // namespace

FortyThievesRules IndianPatienceGameRules() {
    return {.constants = {"Indian Patience", "IndianPatience", 10, 104, 1006, 2},
            .dealtRows = kIndianPatienceRows,
            .baseCards = true,
            .buildsInSuit = false,
            .stockTakesDrags = false,
            .menu = IndianPatienceMenu()};
}
