#include "solver/position_table.h"

#include <algorithm>
#include <bit>

namespace solver {
namespace {

// 1.5 MB: a hint's search on a short line needs no more.
constexpr std::size_t kFirstSlots = 1 << 16;
// Fuller than this, a probe runs long; the table doubles, or once it may not, takes
// positions up to kLastLoad and then refuses.
constexpr double kGrowLoad = 0.7;
constexpr double kLastLoad = 0.9;

// The empty slot's key. A position that hashes to it is stored under another key.
constexpr PositionKey kEmpty{};
constexpr PositionKey kStandIn{0, 1};

PositionKey Stored(const PositionKey& key) { return key == kEmpty ? kStandIn : key; }

}  // namespace

PositionTable::PositionTable(std::size_t maxBytes)
    : maxBytes_(maxBytes) {
    slots_.resize(std::max<std::size_t>(16, std::min(kFirstSlots, std::bit_floor(maxBytes / sizeof(Slot)))));
}

PositionTable::Slot* PositionTable::Locate(const PositionKey& key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = key.low & mask;; at = (at + 1) & mask)
        if (slots_[at].key == key || slots_[at].key == kEmpty) return &slots_[at];
}

std::uint64_t* PositionTable::Find(const PositionKey& key) {
    Slot* slot = Locate(Stored(key));
    return slot->key == kEmpty ? nullptr : &slot->value;
}

std::uint64_t* PositionTable::Put(const PositionKey& key, std::uint64_t value) {
    const PositionKey stored = Stored(key);
    Slot* slot = Locate(stored);
    if (slot->key == kEmpty) {
        const double load = static_cast<double>(used_ + 1) / static_cast<double>(slots_.size());
        if (load > kGrowLoad && !Grow() && load > kLastLoad) return nullptr;
        slot = Locate(stored);
        slot->key = stored;
        ++used_;
    }
    slot->value = value;
    return &slot->value;
}

bool PositionTable::Grow() {
    if (slots_.size() * 3 * sizeof(Slot) > maxBytes_) return false;
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
        if (!(slot.key == kEmpty)) *Locate(slot.key) = slot;
    return true;
}

}  // namespace solver
