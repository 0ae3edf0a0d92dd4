#include "solver/solver.h"

#include <algorithm>
#include <random>
#include <string>
#include <unordered_set>

#include "solver/play_move.h"
#include "solver/position_key.h"
#include "solver/progress.h"

namespace solver {
namespace {

using Clock = std::chrono::steady_clock;

// A search that goes wrong early seldom comes right within its limits, while another
// order of the same moves often wins at once. So the limits are spent on searches one
// after another, each with twice the share of the one before (the first two alike, the
// last taking what is left), and every search after the first orders its moves with
// some noise. Any one of them that exhausts its positions settles the deal.
constexpr double kFirstSearchShare = 1.0 / 64;
constexpr double kLastSearchShare = 0.5;
// In progress points: less than half a card home, a few cards out of order.
constexpr unsigned kOrderNoise = 40;

int IndexOf(const SolitaireGame& game, const TCardPileView* view) {
    if (!view) return -1;
    const auto& views = game.Views();
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i].get() == view) return static_cast<int>(i);
    return -1;
}

bool GoesHome(const GameMove& move) {
    return move.destination && move.destination->Role == PileRole::Foundation;
}

// The lowest rank of a card not on a foundation; every card below it is home.
int LowestRankAway(const SolitaireGame& game) {
    int lowest = RANK_COUNT;
    for (const auto& view : game.Views())
        if (view->Role != PileRole::Foundation)
            for (const CardRef& card : view->Pile.Cards)
                lowest = std::min(lowest, static_cast<int>(card->Value));
    return lowest;
}

struct Candidate {
    GameMove move;
    int progress = 0;
    // The key of the position the move leads to, so that a child seen meanwhile by
    // another line is passed over without playing it.
    std::string key;
};

struct Frame {
    std::string key;
    std::vector<Candidate> candidates;
    std::size_t next = 0;
    // The history's length in the position before the move that led here.
    int recordsBefore = 0;
};

class Search {
  public:
    Search(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel,
           const TablePosition& root, int attempt)
        : game_(game),
          limits_(limits),
          cancel_(cancel),
          start_(Clock::now()),
          root_(root),
          noise_(attempt),
          noisy_(attempt > 0) {}

    bool Exhausted() const { return exhausted_; }

    Result Run() {
        Result result;
        if (game_.Won()) {
            result.verdict = Verdict::Winnable;
            return result;
        }
        std::vector<Frame> stack;
        stack.push_back({solver::PositionKey(game_), {}, 0, 0});
        seen_.insert(stack.back().key);
        if (!Expand(stack.back())) return Finish(result);
        while (!stack.empty()) {
            if (OutOfBounds()) return Cut(result);
            Frame& top = stack.back();
            if (top.next == top.candidates.size()) {
                const int recordsBefore = top.recordsBefore;
                stack.pop_back();
                if (stack.empty()) break;
                line_.pop_back();
                if (!StepBack(stack.back().key, recordsBefore)) return Cut(result);
                continue;
            }
            Candidate& next = top.candidates[top.next++];
            if (seen_.contains(next.key)) continue;
            const GameMove move = next.move;
            const int recordsBefore = game_.History().RecordCount();
            if (!PlaysTo(move, next.key)) return Cut(result);
            seen_.insert(next.key);
            line_.push_back(StepOf(game_, move));
            stack.push_back({std::move(next.key), {}, 0, recordsBefore});
            if (!Expand(stack.back())) return Finish(result);
        }
        exhausted_ = true;
        result.verdict = rootChance_ ? Verdict::Unknown : Verdict::Unwinnable;
        return Counted(result);
    }

  private:
    // Lists the moves of the position on top, each tried once to see the progress it
    // makes; false when one of them wins, with the game left won and the line complete.
    bool Expand(Frame& frame) {
        std::vector<GameMove> moves = game_.LegalMoves();
        std::stable_partition(moves.begin(), moves.end(), GoesHome);
        const int lowestAway = game_.HomeSafeOnceLowerRanksAre() ? LowestRankAway(game_) : -1;
        for (const GameMove& move : moves) {
            const int recordsBefore = game_.History().RecordCount();
            const Step step = StepOf(game_, move);
            const bool safe = SafeHome(move, lowestAway);
            if (safe) TakeCounts();
            if (!PlayMove(game_, move)) {
                if (StepBack(frame.key, recordsBefore)) continue;
                broken_ = true;
                return true;
            }
            if (game_.Won()) {
                line_.push_back(step);
                return false;
            }
            solver::PositionKey(game_, scratch_);
            // Moves that meet a known position, or one another (a card sent to either
            // of two empty free cells), are listed once.
            const bool fresh =
                !seen_.contains(scratch_) &&
                std::none_of(frame.candidates.begin(), frame.candidates.end(),
                             [this](const Candidate& c) { return c.key == scratch_; });
            // A safe move home that moved nothing else is the position's only move:
            // whatever wins from here still wins after it.
            const bool forced = safe && OnlyOneCardLeft(move);
            if (forced) frame.candidates.clear();
            if (fresh) frame.candidates.push_back({move, Progress(game_) + Noise(), scratch_});
            if (!StepBack(frame.key, recordsBefore)) {
                broken_ = true;
                return true;
            }
            if (forced) return true;
        }
        std::stable_sort(
            frame.candidates.begin(), frame.candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.progress > b.progress; });
        return true;
    }

    // A single card from a column or a free cell to a foundation, of the lowest rank
    // still away or one that no card still away builds on, in a game where that is safe.
    bool SafeHome(const GameMove& move, int lowestAway) const {
        if (lowestAway < 0 || !GoesHome(move) || move.cardCount != 1) return false;
        const PileRole from = move.source->Role;
        if (from != PileRole::Tableau && from != PileRole::FreeCell) return false;
        const CardRef card = move.source->Pile.Top();
        return card && (card->Value == lowestAway || NothingAwayBuildsOn(*card));
    }

    bool NothingAwayBuildsOn(const TCard& base) const {
        for (const auto& view : game_.Views())
            if (view->Role != PileRole::Foundation)
                for (const CardRef& card : view->Pile.Cards)
                    if (game_.MayBuildOn(*card, base)) return false;
        return true;
    }

    void TakeCounts() {
        counts_.clear();
        for (const auto& view : game_.Views()) counts_.push_back(view->Pile.GetCardCount());
    }

    // After a move home: its source one card shorter, the foundation one longer, and
    // every other pile as it was (no refill, no autoplay, no stock turned).
    bool OnlyOneCardLeft(const GameMove& move) const {
        const auto& views = game_.Views();
        for (std::size_t i = 0; i < views.size(); ++i) {
            const TCardPileView* view = views[i].get();
            const int change = view->Pile.GetCardCount() - counts_[i];
            if (change != (view == move.source ? -1 : view == move.destination ? 1 : 0))
                return false;
        }
        return true;
    }

    // The same move from the same position makes the same child; a key that differs
    // means the take-back before did not restore the position.
    bool PlaysTo(const GameMove& move, const std::string& key) {
        if (!PlayMove(game_, move)) return false;
        solver::PositionKey(game_, scratch_);
        return scratch_ == key;
    }

    int Noise() { return noisy_ ? static_cast<int>(noise_() % kOrderNoise) : 0; }

    bool OutOfBounds() const {
        if (broken_) return true;
        if (cancel_ && cancel_->load(std::memory_order_relaxed)) return true;
        if (static_cast<std::int64_t>(seen_.size()) >= limits_.maxPositions) return true;
        return Clock::now() - start_ >= limits_.maxTime;
    }

    // A win found: the line is played once more from the starting position, and only a
    // game won at its end makes the verdict.
    Result Finish(Result& result) {
        game_.SetPosition(root_);
        for (const Step& step : line_)
            if (!PlayMove(game_, MoveOf(game_, step))) return Cut(result);
        if (!game_.Won()) return Cut(result);
        result.verdict = Verdict::Winnable;
        result.moves = line_;
        return Counted(result);
    }

    Result Counted(Result& result) const {
        result.positions = static_cast<std::int64_t>(seen_.size());
        result.replays = replays_;
        return result;
    }

    Result Cut(Result& result) const {
        result.verdict = Verdict::Unknown;
        result.moves.clear();
        return Counted(result);
    }

    // Back to the position keyed `parent`, whose history was `recordsBefore` long: Undo
    // until the history is that long again, and when that does not give the position
    // back exactly, the starting position laid out again and the line replayed.
    bool StepBack(const std::string& parent, int recordsBefore) {
        while (game_.History().RecordCount() > recordsBefore) {
            const int records = game_.History().RecordCount();
            game_.Undo();
            if (game_.History().RecordCount() >= records) break;
        }
        solver::PositionKey(game_, scratch_);
        if (scratch_ == parent) return true;
        ++replays_;
        game_.SetPosition(root_);
        for (const Step& step : line_)
            if (!PlayMove(game_, MoveOf(game_, step))) return false;
        solver::PositionKey(game_, scratch_);
        return scratch_ == parent;
    }

    SolitaireGame& game_;
    const Limits limits_;
    const std::atomic<bool>* cancel_;
    const Clock::time_point start_;
    const TablePosition& root_;
    std::minstd_rand noise_;
    const bool noisy_;
    bool exhausted_ = false;
    const bool rootChance_ = game_.ChanceLeft();
    std::unordered_set<std::string> seen_;
    std::string scratch_;
    std::vector<int> counts_;
    std::vector<Step> line_;
    int replays_ = 0;
    bool broken_ = false;
};

}  // namespace

Result Solve(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel) {
    const TablePosition root = game.Position();
    const auto start = Clock::now();
    Result total;
    double share = kFirstSearchShare;
    for (int attempt = 0;; ++attempt) {
        const bool last = share >= kLastSearchShare;
        const double part = last ? 1.0 : share;
        const auto spent =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        Limits attemptLimits;
        attemptLimits.maxPositions = std::max<std::int64_t>(
            1, std::min(static_cast<std::int64_t>(static_cast<double>(limits.maxPositions) * part),
                        limits.maxPositions - total.positions));
        attemptLimits.maxTime = std::min(std::chrono::milliseconds(static_cast<std::int64_t>(
                                             static_cast<double>(limits.maxTime.count()) * part)),
                                         limits.maxTime - spent);
        if (attempt > 0) game.SetPosition(root);
        Search search(game, attemptLimits, cancel, root, attempt);
        Result result = search.Run();
        total.positions += result.positions;
        total.replays += result.replays;
        const bool cancelled = cancel && cancel->load(std::memory_order_relaxed);
        if (result.verdict != Verdict::Unknown || search.Exhausted() || last || cancelled) {
            result.positions = total.positions;
            result.replays = total.replays;
            return result;
        }
        if (attempt > 0) share *= 2;
    }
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
