#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/position_key.h"

namespace solver {

// The positions one solve has met, with a number each, in one flat block of memory that
// never grows past the bytes it is given: open addressing, sixteen bytes of key and
// eight of number a slot, the block doubled while the old and the new block together
// fit. A table that cannot take
// another position says so, and the search that fills it ends undecided.
class PositionTable {
public:
    explicit PositionTable(std::size_t maxBytes);

    // The number kept for the key, or null when the key is not in the table.
    std::uint64_t* Find(const PositionKey& key);
    // The key's number, set to `value` whether the key was in the table or not; null
    // when it was not and the memory allowed holds no more.
    std::uint64_t* Put(const PositionKey& key, std::uint64_t value);

    std::size_t Size() const { return used_; }
    std::size_t Bytes() const { return slots_.size() * sizeof(Slot); }

private:
    struct Slot {
        PositionKey key;
        std::uint64_t value = 0;
    };

    Slot* Locate(const PositionKey& key);
    bool Grow();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    const std::size_t maxBytes_;
};

}  // namespace solver
