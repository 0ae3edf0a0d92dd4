#pragma once

#include <optional>
#include <vector>

#include "solver/position_key.h"
#include "solver/solver.h"

namespace solver {

// What a hint knows after one search from a position: the winning line with the key of
// the position before each of its moves, so that a player who follows it is hinted on
// without a new search; or, when no win was found, the best move the search knows (the
// first of the line to the most progress it saw, else one chosen by a simple rule).
struct HintLine {
    Verdict verdict = Verdict::Unknown;
    std::vector<Step> moves;
    std::vector<PositionKey> keysBefore;
    std::optional<Step> bestMove;

    // The next move from the position with this key, if the line knows it.
    std::optional<Step> NextFrom(const PositionKey& key) const;
    // Whether the move NextFrom gives is one of a line proven to win.
    bool Proven() const { return verdict == Verdict::Winnable; }
};

// Searches the game from where it stands; the game is left where it started.
HintLine FindHint(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel = nullptr);

// The move a player would make by rule of thumb: a card home first, else the move that
// leaves the most progress; a move that changes nothing is no move. None when no move
// is left.
std::optional<Step> RuleMove(SolitaireGame& game);

}  // namespace solver
