#include "solver/depth_first.h"

#include <algorithm>
#include <random>

#include "solver/children.h"
#include "solver/play_move.h"

namespace solver {
namespace {

// In progress points: two and a half cards home. Less kept the searches of a solve too
// alike to be worth restarting for.
constexpr unsigned kOrderNoise = 250;

struct Candidate {
    Child child;
    // The child's progress with the search's noise added, which orders the moves.
    int order = 0;
};

// A position on the search's line, with Tarjan's numbers: the order it was first met in
// this search, and the lowest such number of a position still open that its lines reach.
// A position whose lines reach back to no open position before it has had every line
// followed, together with the positions met after it that are still open: none of them
// leads to a win, and the table marks them dead for good.
struct Frame {
    PositionKey key;
    std::vector<Candidate> candidates;
    std::size_t next = 0;
    // The history's and the line's length in the position before the move that led here.
    int recordsBefore = 0;
    std::size_t lineBefore = 0;
    std::uint64_t number = 0;
    std::uint64_t lowest = 0;
};

// What the table holds for a position: dead, or the search that met it and the order in
// which that search met it. A number from an earlier search means nothing now.
constexpr std::uint64_t kDead = ~std::uint64_t{0};
constexpr int kNumberBits = 40;

std::uint64_t Met(int search, std::uint64_t number) {
    return static_cast<std::uint64_t>(search) << kNumberBits | number;
}
int SearchOf(std::uint64_t value) { return static_cast<int>(value >> kNumberBits); }
std::uint64_t NumberOf(std::uint64_t value) { return value & ((std::uint64_t{1} << kNumberBits) - 1); }

// A win found: the line is played once more from the starting position, and only a
// game won at its end makes the verdict.
Result Confirmed(SolitaireGame& game, const TablePosition& root, std::vector<Step> line, Result result) {
    result.verdict = Verdict::Unknown;
    result.moves.clear();
    game.SetPosition(root);
    for (const Step& step : line)
        if (!PlayMove(game, MoveOf(game, step))) return result;
    if (!game.Won()) return result;
    result.verdict = Verdict::Winnable;
    result.moves = std::move(line);
    return result;
}

class Search {
public:
    Search(SolitaireGame& game, const Bounds& bounds, const TablePosition& root, int attempt, Shared& shared)
        : game_(game), bounds_(bounds), root_(root), noise_(attempt), noisy_(attempt > 0),
          search_(attempt + 1), shared_(shared) {
        rules_.restore = [this] { return Replay(); };
    }

    bool Exhausted() const { return exhausted_; }

    Result Run() {
        Result result;
        if (game_.Won()) {
            result.verdict = Verdict::Winnable;
            return result;
        }
        std::vector<Frame> stack;
        const PositionKey rootKey = KeyOf(game_);
        if (const std::uint64_t* value = shared_.table.Find(rootKey); value && *value == kDead)
            return Exhaust(result);
        if (!Open(stack, rootKey, 0, 0)) return Counted(result);
        if (Expand(stack.back())) return Confirmed(game_, root_, line_, Counted(result));
        while (!stack.empty()) {
            if (broken_ || memoryFull_ || bounds_.Reached(static_cast<std::int64_t>(opened_)))
                return Counted(result);
            Frame& top = stack.back();
            if (top.next == top.candidates.size()) {
                const int recordsBefore = top.recordsBefore;
                const std::size_t lineBefore = top.lineBefore;
                const std::uint64_t lowest = top.lowest;
                Close(top);
                stack.pop_back();
                if (stack.empty()) break;
                stack.back().lowest = std::min(stack.back().lowest, lowest);
                line_.resize(lineBefore);
                if (!StepBack(game_, stack.back().key, recordsBefore, rules_.restore)) return Counted(result);
                continue;
            }
            const Child next = top.candidates[top.next++].child;
            if (Known(next.key, top)) continue;
            const int recordsBefore = game_.History().RecordCount();
            const std::size_t lineBefore = line_.size();
            // The position on top was checked when the search stepped back to it, and the
            // same move from the same position makes the same child.
            if (!PlayChild(game_, next)) return Counted(result);
            for (int k = 0; k < next.turns; ++k) line_.push_back(StepOf(game_, next.turn));
            line_.push_back(StepOf(game_, next.move));
            shared_.NoteProgress(next.progress, line_.front());
            if (!Open(stack, next.key, recordsBefore, lineBefore)) return Counted(result);
            if (Expand(stack.back())) return Confirmed(game_, root_, line_, Counted(result));
        }
        return Exhaust(result);
    }

private:
    // A position met for the first time in this search goes on the line and in the table.
    bool Open(std::vector<Frame>& stack, PositionKey key, int recordsBefore, std::size_t lineBefore) {
        const std::uint64_t number = ++opened_;
        if (!shared_.table.Put(key, Met(search_, number))) {
            memoryFull_ = true;
            return false;
        }
        open_.push_back(key);
        stack.push_back({key, {}, 0, recordsBefore, lineBefore, number, number});
        return true;
    }

    // Every line from the frame's position is followed: if none reaches back to an open
    // position met before it, it and the open positions met after it are dead.
    void Close(const Frame& frame) {
        if (frame.lowest != frame.number) return;
        for (;;) {
            const PositionKey key = open_.back();
            open_.pop_back();
            *shared_.table.Find(key) = kDead;
            if (key == frame.key) return;
        }
    }

    // A position already settled or already met in this search, which is not searched
    // again; one still open holds back the frame's death.
    bool Known(const PositionKey& key, Frame& frame) {
        const std::uint64_t* value = shared_.table.Find(key);
        if (!value) return false;
        if (*value == kDead) return true;
        if (SearchOf(*value) != search_) return false;
        frame.lowest = std::min(frame.lowest, NumberOf(*value));
        return true;
    }

    // Lists the moves of the position on top in the order they are to be tried; true
    // when one of them wins, with the game left won and the line complete.
    bool Expand(Frame& frame) {
        rules_.known = [this, &frame](const PositionKey& key) { return Known(key, frame); };
        Children children = ListChildren(game_, frame.key, rules_);
        broken_ = broken_ || children.broken;
        if (!children.win.empty()) {
            line_.insert(line_.end(), children.win.begin(), children.win.end());
            return true;
        }
        for (Child& child : children.fresh) {
            const int order = child.progress + (noisy_ ? static_cast<int>(noise_() % kOrderNoise) : 0);
            frame.candidates.push_back({std::move(child), order});
        }
        std::stable_sort(frame.candidates.begin(), frame.candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.order > b.order; });
        return false;
    }

    // The starting position laid out again and the line played up to where it stands.
    bool Replay() {
        ++replays_;
        game_.SetPosition(root_);
        for (const Step& step : line_)
            if (!PlayMove(game_, MoveOf(game_, step))) return false;
        return true;
    }

    Result Exhaust(Result& result) {
        exhausted_ = true;
        result.verdict = game_.ChanceLeft() ? Verdict::Unknown : Verdict::Unwinnable;
        return Counted(result);
    }

    Result Counted(Result& result) const {
        result.positions = static_cast<std::int64_t>(opened_);
        result.replays = replays_;
        result.memoryFull = memoryFull_;
        return result;
    }

    SolitaireGame& game_;
    const Bounds& bounds_;
    const TablePosition& root_;
    std::minstd_rand noise_;
    const bool noisy_;
    const int search_;
    Shared& shared_;
    ChildRules rules_;
    bool exhausted_ = false;
    std::uint64_t opened_ = 0;
    // The positions met in this search not yet known dead, in the order met.
    std::vector<PositionKey> open_;
    std::vector<Step> line_;
    int replays_ = 0;
    bool broken_ = false;
    bool memoryFull_ = false;
};

}  // namespace

Result DepthFirst(SolitaireGame& game, const Bounds& bounds, const TablePosition& root, int attempt,
                  Shared& shared, bool& exhausted) {
    Search search(game, bounds, root, attempt, shared);
    Result result = search.Run();
    exhausted = search.Exhausted();
    return result;
}

}  // namespace solver
