#pragma once

#include <string>

#include "games/protocol.h"

namespace solver {

// Every pile's cards, bottom to top, with suit, value and face, and the flags the rules
// read from its view (of a pile where only the top card plays, its size and top card);
// then the numbers the game keeps beside its piles that change the play (RuleState).
// Piles the game calls interchangeable are listed in sorted order, so that the same
// position with two free cells or two columns traded has one key. Two positions with
// the same key play on alike.
std::string PositionKey(const SolitaireGame& game);
// The same, written over `key`, whose storage is reused.
void PositionKey(const SolitaireGame& game, std::string& key);

}  // namespace solver
