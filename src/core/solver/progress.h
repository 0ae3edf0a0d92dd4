#pragma once

#include "games/protocol.h"

namespace solver {

// How far a position looks on its way to a win, by what every game shares: cards home
// (or, in a game without foundations, cards off the columns), cards turned face up,
// piles emptied, few cards lying on a lower one that they keep from playing, and few on
// the cards the foundations wait for next. Only the order of the search follows it,
// never a verdict.
int Progress(const SolitaireGame& game);

}  // namespace solver
