#pragma once

#include <functional>
#include <vector>

#include "games/protocol.h"
#include "solver/position_key.h"
#include "solver/solver.h"

namespace solver {

// A move from a position, tried once: the position it leads to, by key and progress.
struct Child {
    GameMove move;
    int progress = 0;
    PositionKey key;
};

// What trying every move of a position found.
struct Children {
    // Children met for the first time, each position once (a card sent to either of two
    // empty free cells is one child).
    std::vector<Child> fresh;
    // A move that wins; the game is then left won.
    std::optional<Step> win;
    // The position could not be stood in again after a move: the search must end.
    bool broken = false;
};

// How a search takes part in trying the moves: which positions it knows already (they
// are not listed), and how it stands in the position again when Undo fell short of it.
struct ChildRules {
    std::function<bool(const PositionKey&)> known;
    std::function<bool()> restore;
};

// Tries every listed move of the position the game stands in, keyed `key`, and steps
// back after each. A card that goes home safely, moving nothing else, is the position's
// only child: whatever wins from the position still wins after it.
Children ListChildren(SolitaireGame& game, const PositionKey& key, const ChildRules& rules);

// Undo until the history is `recordsBefore` long again: true when the move since left a
// record and Undo took all of it back, which gives back the position before the move.
bool UndoBackTo(SolitaireGame& game, int recordsBefore);

// Back to the position keyed `key`, whose history was `recordsBefore` long: Undo until
// the history is that long again; when that does not give the position back exactly,
// `restore` is asked to.
bool StepBack(SolitaireGame& game, const PositionKey& key, int recordsBefore,
              const std::function<bool()>& restore);

}  // namespace solver
