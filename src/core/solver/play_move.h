#pragma once

#include "games/protocol.h"

namespace solver {

// Plays a listed move as the mouse does: the press where a player grips the card,
// then the click, or the lift, the pass over the destination and the release. False
// when the cards would not lift or the destination refused; the drag is ended either
// way, so the table may still have changed.
bool PlayMove(SolitaireGame& game, const GameMove& move);

}  // namespace solver
