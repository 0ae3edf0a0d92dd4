#pragma once

#include <functional>
#include <vector>

#include "games/protocol.h"
#include "solver/position_key.h"
#include "solver/solver.h"

namespace solver {

// A move from a position, tried once: the position it leads to, by key and progress.
// A move off the talon is made after the stock has been turned `turns` times with
// `turn`: the turns that only bring another card up are no positions of their own.
struct Child {
    GameMove move;
    int progress = 0;
    PositionKey key;
    int turns = 0;
    GameMove turn;
};

// What trying every move of a position found.
struct Children {
    // Children met for the first time, each position once (a card sent to either of two
    // empty free cells is one child).
    std::vector<Child> fresh;
    // The steps of a move that wins (its turns of the stock, then the move); the game
    // is then left won. Empty when no move wins.
    std::vector<Step> win;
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
//
// Where the stock comes round (StockComesRound) and a click on it only turns cards
// among the stock, waste and recycle piles, the click is no child: the stock is turned
// on, one position after another until they repeat or the stock is spent, and every
// move that takes a card from the talon or brings one to it is a child, made after its
// turns. A drag between piles outside the talon reads nothing in it and plays the same
// before or after a turn, so it is a child of the position itself only. No line is
// lost, and the search does not stand in every turn of the stock on the way to the
// card it wants.
Children ListChildren(SolitaireGame& game, const PositionKey& key, const ChildRules& rules);

// Plays the child's turns and move; false when the move does not land.
bool PlayChild(SolitaireGame& game, const Child& child);

// Undo until the history is `recordsBefore` long again: true when the move since left a
// record and Undo took all of it back, which gives back the position before the move.
bool UndoBackTo(SolitaireGame& game, int recordsBefore);

// Back to the position keyed `key`, whose history was `recordsBefore` long: Undo until
// the history is that long again; when that does not give the position back exactly,
// `restore` is asked to.
bool StepBack(SolitaireGame& game, const PositionKey& key, int recordsBefore,
              const std::function<bool()>& restore);

}  // namespace solver
