#pragma once

#include <cstddef>
#include <cstdint>

#include "games/protocol.h"

namespace solver {

// A position in sixteen bytes: every pile's cards, bottom to top, with suit, value and
// face (value and face alone where no rule reads a suit), and the flags the rules read
// from its view (of a pile where only the top card plays, its size and top card); then
// the numbers the game keeps beside its piles that change the play (RuleState). Piles
// the game calls interchangeable are each hashed on their own and summed, in whatever
// order, so that the same position with two free cells or two columns traded has one
// key. Two positions with the same key play on alike.
//
// The bytes are two independent 64-bit hashes of that description, not the description
// itself: a search keeps millions of keys, and at 128 bits two positions of one search
// share a key with a chance far below one in 10^20.
struct PositionKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    bool operator==(const PositionKey&) const = default;
};

PositionKey KeyOf(const SolitaireGame& game);

}  // namespace solver
