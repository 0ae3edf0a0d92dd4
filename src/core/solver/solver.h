#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/protocol.h"

// One search for every game, over the moves the game itself lists. The solver plays
// on the game it is given, through the same press, drag and click the mouse makes,
// and steps back with the game's own Undo; a take-back that does not return the exact
// position (a step Undo cannot reach) is repaired by laying out the starting position
// again and replaying the line. The search goes depth first, the moves of each position
// tried in the order of the progress they make (progress.h), and starts again with the
// order shaken when a search runs long (solver.cpp). All the searches of one solve share
// one table of the positions met (position_table.h), keyed with interchangeable piles
// unordered (position_key.h): a position whose every line was followed to its end
// without a win is never searched again, by the same search or a later one.
//
// Verdicts are honest: Winnable only with the moves that win, replayed from the start
// once more before the answer; Unwinnable only when every reachable position was
// searched and no chance step is left; Unknown when a limit (positions, time or the
// table's memory) or a cancel cut it short.
namespace solver {

enum class Verdict { Winnable, Unwinnable, Unknown };

// A move named by the indices of its views in the game's view list, so that it can be
// played again on another window of the same game.
struct Step {
    GameMove::Kind kind = GameMove::Kind::Drag;
    int source = -1;
    int cardCount = 0;
    int destination = -1;

    bool operator==(const Step&) const = default;
};

struct Limits {
    std::int64_t maxPositions = 200'000;
    std::chrono::milliseconds maxTime{10'000};
    // The table of positions met; a search that fills it ends undecided.
    std::size_t maxBytes = std::size_t{256} << 20;
};

struct Result {
    Verdict verdict = Verdict::Unknown;
    // The winning line from the position the search started in; empty unless Winnable.
    std::vector<Step> moves;
    // Positions searched, counted again where a later search of the solve searched one
    // again.
    std::int64_t positions = 0;
    // The first move of the line to the most progress the search saw (progress.h), when
    // it found no win: the best move it knows from the starting position.
    std::optional<Step> bestMove;
    // The table of positions reached its memory limit.
    bool memoryFull = false;
    // Take-backs that Undo could not make exactly, repaired by a replay from the deal.
    int replays = 0;
};

// Searches from the game's current position. A win leaves the game won; an exhausted
// search leaves it where it started; a cut search leaves it wherever it stood.
// `cancel`, when set from another thread, stops the search at the next position.
Result Solve(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel = nullptr);

Step StepOf(const SolitaireGame& game, const GameMove& move);
GameMove MoveOf(const SolitaireGame& game, const Step& step);

}  // namespace solver
