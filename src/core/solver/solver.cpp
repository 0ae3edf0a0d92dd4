#include "solver/solver.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "solver/play_move.h"
#include "solver/position_key.h"

namespace solver {
namespace {

using Clock = std::chrono::steady_clock;

int IndexOf(const SolitaireGame& game, const TCardPileView* view) {
    if (!view) return -1;
    const auto& views = game.Views();
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i].get() == view) return static_cast<int>(i);
    return -1;
}

// Cards sent home first: the cheapest way to a win, and never a way to lose one.
std::vector<GameMove> Ordered(std::vector<GameMove> moves) {
    std::stable_partition(moves.begin(), moves.end(), [](const GameMove& move) {
        return move.destination && move.destination->Role == PileRole::Foundation;
    });
    return moves;
}

struct Frame {
    std::string key;
    std::vector<GameMove> moves;
    std::size_t next = 0;
    // The history's length in the position before the move that led here.
    int recordsBefore = 0;
};

class Search {
public:
    Search(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel)
        : game_(game), limits_(limits), cancel_(cancel), start_(Clock::now()),
          fromDeal_(game.History().IsEmpty() && game.MoveCount() == 0) {}

    Result Run() {
        Result result;
        if (game_.Won()) {
            result.verdict = Verdict::Winnable;
            return result;
        }
        std::vector<Frame> stack;
        stack.push_back({solver::PositionKey(game_), Ordered(game_.LegalMoves()), 0, 0});
        seen_.insert(stack.back().key);
        while (!stack.empty()) {
            if (OutOfBounds()) return Cut(result);
            Frame& top = stack.back();
            if (top.next == top.moves.size()) {
                const int recordsBefore = top.recordsBefore;
                stack.pop_back();
                if (stack.empty()) break;
                line_.pop_back();
                if (!StepBack(stack.back().key, recordsBefore)) return Cut(result);
                continue;
            }
            const GameMove move = top.moves[top.next++];
            const Step step = StepOf(game_, move);
            const int recordsBefore = game_.History().RecordCount();
            const bool played = PlayMove(game_, move);
            if (played && game_.Won()) {
                line_.push_back(step);
                result.verdict = Verdict::Winnable;
                result.moves = line_;
                return Counted(result);
            }
            std::string key = solver::PositionKey(game_);
            if (!played || !seen_.insert(key).second) {
                if (!StepBack(top.key, recordsBefore)) return Cut(result);
                continue;
            }
            line_.push_back(step);
            stack.push_back({std::move(key), Ordered(game_.LegalMoves()), 0, recordsBefore});
        }
        result.verdict = Verdict::Unwinnable;
        return Counted(result);
    }

private:
    bool OutOfBounds() const {
        if (cancel_ && cancel_->load(std::memory_order_relaxed)) return true;
        if (static_cast<std::int64_t>(seen_.size()) >= limits_.maxPositions) return true;
        return Clock::now() - start_ >= limits_.maxTime;
    }

    Result Counted(Result& result) const {
        result.positions = static_cast<std::int64_t>(seen_.size());
        result.replays = replays_;
        return result;
    }

    Result Cut(Result& result) const {
        result.verdict = Verdict::Unknown;
        return Counted(result);
    }

    // Back to the position keyed `parent`, whose history was `recordsBefore` long: Undo
    // until the history is that long again, and when that does not give the position
    // back exactly, the line replayed from the deal.
    bool StepBack(const std::string& parent, int recordsBefore) {
        while (game_.History().RecordCount() > recordsBefore) {
            const int records = game_.History().RecordCount();
            game_.Undo();
            if (game_.History().RecordCount() >= records) break;
        }
        if (solver::PositionKey(game_) == parent) return true;
        ++replays_;
        if (!fromDeal_) return false;
        game_.Restart();
        for (const Step& step : line_)
            if (!PlayMove(game_, MoveOf(game_, step))) return false;
        return solver::PositionKey(game_) == parent;
    }

    SolitaireGame& game_;
    const Limits limits_;
    const std::atomic<bool>* cancel_;
    const Clock::time_point start_;
    const bool fromDeal_;
    std::unordered_set<std::string> seen_;
    std::vector<Step> line_;
    int replays_ = 0;
};

}  // namespace

Result Solve(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel) {
    return Search(game, limits, cancel).Run();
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
