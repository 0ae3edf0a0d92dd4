#pragma once

#include "games/forty_thieves.h"

// Indian Patience is Forty Thieves with three cards a column, the bottom one a face-down
// base card, columns built down in any suit but the card's own, and emptied columns
// refilled from the stock while it lasts.
FortyThievesRules IndianPatienceGameRules();

const GameLayout& IndianPatienceLargeLayout();
const GameLayout& IndianPatienceSmallLayout();
MenuTable IndianPatienceMenu();
