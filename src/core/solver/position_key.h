#pragma once

#include <string>

#include "games/protocol.h"

namespace solver {

// Every pile's cards, bottom to top, with suit, value and face, in the order of the
// game's views; then whatever the game keeps beside its piles that changes what may
// be played (passes through the stock, a chosen base, which card is a column's base).
// Two positions with the same key allow the same play to the same end.
std::string PositionKey(const SolitaireGame& game);

}  // namespace solver
