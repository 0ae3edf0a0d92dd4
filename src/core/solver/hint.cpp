/*
 * Builds a hint from one solve and answers later hint requests from it. FindHint runs Solve, then
 * replays any winning line from the start to record the key before each move, so NextFrom can
 * match a later position by key. Without a win, only the start key is kept, paired with the
 * solver's best move or RuleMove's choice.
 */
#include "solver/hint.h"

#include "solver/play_move.h"
#include "solver/progress.h"

namespace solver {

// Keys are tried in line order. The fallback answers only at the starting position, since
// keysBefore then holds only that key.
std::optional<Step> HintLine::NextFrom(const PositionKey& key) const {
    for (std::size_t i = 0; i < keysBefore.size() && i < moves.size(); ++i)
        if (keysBefore[i] == key) return moves[i];
    if (bestMove && !keysBefore.empty() && keysBefore.front() == key) return bestMove;
    return std::nullopt;
}

HintLine FindHint(SolitaireGame& game, const Limits& limits, const std::atomic<bool>* cancel) {
    const TablePosition start = game.Position();
    const PositionKey startKey = KeyOf(game);
    HintLine hint;
    const Result result = Solve(game, limits, cancel);
    hint.verdict = result.verdict;
    // Solve can leave the game won or wherever the search stopped, so the start is laid out again
    // before replaying.
    game.SetPosition(start);
    if (result.verdict == Verdict::Winnable) {
        hint.moves = result.moves;
        for (const Step& step : result.moves) {
            hint.keysBefore.push_back(KeyOf(game));
            PlayMove(game, MoveOf(game, step));
        }
        game.SetPosition(start);
        return hint;
    }
    hint.keysBefore.push_back(startKey);
    // RuleMove plays each candidate and restores the start, so the game ends where it began.
    hint.bestMove = result.bestMove ? result.bestMove : RuleMove(game);
    return hint;
}

std::optional<Step> RuleMove(SolitaireGame& game) {
    const TablePosition start = game.Position();
    const PositionKey startKey = KeyOf(game);
    std::optional<Step> best;
    int bestProgress = 0;
    for (const GameMove& move : game.LegalMoves()) {
        const Step step = StepOf(game, move);
        const bool home = move.destination && move.destination->Role == PileRole::Foundation;
        if (!PlayMove(game, move)) {
            game.SetPosition(start);
            continue;
        }
        const int progress = Progress(game);
        const bool changes = !(KeyOf(game) == startKey);
        game.SetPosition(start);
        if (!changes) continue;
        // A move to a foundation wins at once, before any progress comparison.
        if (home) return step;
        if (!best || progress > bestProgress) {
            best = step;
            bestProgress = progress;
        }
    }
    return best;
}

}  // namespace solver
