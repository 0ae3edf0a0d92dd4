#include "solver/solver.h"

#include <algorithm>

#include "solver/play_move.h"
#include "solver/depth_first.h"

namespace solver {
namespace {

// A search that goes wrong early seldom comes right within its limits, while another
// order of the same moves often wins at once. So the limits are spent on many equal
// searches one after another (the last taking what is left), and every search after the
// first orders its moves with some noise. Any one of them that exhausts its positions
// settles the deal, and since they share one table, the later ones skip whatever the
// earlier ones found dead. Measured on seeded deals, many equal searches proved more
// deals than fewer that double in length, in every game; most in Klondike and Indian
// Patience.
constexpr double kSearchShare = 1.0 / 32;
// A search shorter than this rarely gets anywhere in the games whose winning lines are
// long (Indian Patience proves about 76 of 100 deals with 31 ms searches, 48 with 15 ms
// ones), so a short solve runs fewer searches, not shorter ones.
constexpr std::chrono::milliseconds kShortestSearch{30};

int IndexOf(const SolitaireGame& game, const TCardPileView* view) {
    if (!view) return -1;
    const auto& views = game.Views();
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i].get() == view) return static_cast<int>(i);
    return -1;
}

// The depth-first searches of a solve, one after another, each with its share of the
// limits, until one of them settles the deal or the limits are spent.
Result DepthFirstRuns(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel,
                      const TablePosition& root, Shared& shared) {
    const auto start = Clock::now();
    const auto shareTime = std::max(
        kShortestSearch,
        std::chrono::milliseconds(static_cast<std::int64_t>(static_cast<double>(limits.maxTime.count()) * kSearchShare)));
    const auto sharePositions =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<double>(limits.maxPositions) * kSearchShare));
    Result total;
    for (int attempt = 0;; ++attempt) {
        const auto timeLeft = limits.maxTime - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        const std::int64_t positionsLeft = std::max<std::int64_t>(1, limits.maxPositions - total.positions);
        const bool last = timeLeft < 2 * shareTime || positionsLeft < 2 * sharePositions;
        Bounds bounds{limits, cancel};
        bounds.limits.maxPositions = last ? positionsLeft : sharePositions;
        bounds.limits.maxTime = last ? timeLeft : shareTime;
        if (attempt > 0) game.SetPosition(root);
        bool exhausted = false;
        Result result = DepthFirst(game, bounds, root, attempt, shared, exhausted);
        total.positions += result.positions;
        total.replays += result.replays;
        const bool cancelled = cancel && cancel->load(std::memory_order_relaxed);
        if (result.verdict != Verdict::Unknown || exhausted || last || cancelled || result.memoryFull) {
            result.positions = total.positions;
            result.replays = total.replays;
            return result;
        }
    }
}

}  // namespace

Result Solve(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel) {
    const TablePosition root = game.Position();
    Shared shared(limits.maxBytes);
    Result result = DepthFirstRuns(game, limits, cancel, root, shared);
    if (result.verdict != Verdict::Winnable) result.bestMove = shared.bestMove;
    return result;
}

Step StepOf(const SolitaireGame& game, const GameMove& move) {
    return {move.kind, IndexOf(game, move.source), move.cardCount, IndexOf(game, move.destination)};
}

GameMove MoveOf(const SolitaireGame& game, const Step& step) {
    const auto& views = game.Views();
    auto view = [&views](int index) {
        return index < 0 ? nullptr : views.at(static_cast<std::size_t>(index)).get();
    };
    return {step.kind, view(step.source), step.cardCount, view(step.destination)};
}

}  // namespace solver
