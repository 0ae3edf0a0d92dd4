#pragma once

#include "games/klondike.h"

// Double Klondike: Klondike with two decks, nine columns, eight foundations and, in
// Draw One, a single redeal.
KlondikeRules DoubleKlondikeGameRules();

const GameLayout& DoubleKlondikeLargeLayout();
const GameLayout& DoubleKlondikeSmallLayout();
