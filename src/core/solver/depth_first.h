#pragma once

#include <atomic>
#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "games/protocol.h"
#include "solver/position_table.h"
#include "solver/solver.h"

// One depth-first search of a solve, and what the searches of one solve share.
namespace solver {

using Clock = std::chrono::steady_clock;

struct Shared {
    explicit Shared(std::size_t maxBytes) : table(maxBytes) {}

    // Every position met, with what the search that met it keeps there.
    PositionTable table;
    // The most progress seen, and the first move of its line.
    int bestProgress = std::numeric_limits<int>::min();
    std::optional<Step> bestMove;

    void NoteProgress(int progress, const Step& firstMove) {
        if (progress <= bestProgress) return;
        bestProgress = progress;
        bestMove = firstMove;
    }
};

// When a search must stop short of a verdict.
struct Bounds {
    Limits limits;
    const std::atomic<bool>* cancel = nullptr;
    Clock::time_point start = Clock::now();

    bool Reached(std::int64_t positions) const {
        if (cancel && cancel->load(std::memory_order_relaxed)) return true;
        if (positions >= limits.maxPositions) return true;
        return Clock::now() - start >= limits.maxTime;
    }
};

// A depth-first search, the `attempt`th of its solve: the first
// orders each position's moves by progress alone, later ones with noise. `exhausted`
// tells whether it searched every position it could reach.
Result DepthFirst(SolitaireGame& game, const Bounds& bounds, const TablePosition& root, int attempt,
                  Shared& shared, bool& exhausted);

}  // namespace solver
