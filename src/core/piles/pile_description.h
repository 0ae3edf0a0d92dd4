#pragma once

#include <string>

#include "cards/card.h"
#include "piles/card_pile_view.h"

// Words for what a pile shows, as a screen reader speaks them: a card's name ("Queen
// of Hearts") and a pile's role, number and top card ("Column 3: Queen of Hearts, 5
// cards, 2 face down"). A face-down card is never named: the player cannot see it.
std::string CardName(const TCard& card);
// The pile's role and number alone ("Column 3", "Stock").
std::string PileTitle(const TCardPileView& view);
std::string PileDescription(const TCardPileView& view);
