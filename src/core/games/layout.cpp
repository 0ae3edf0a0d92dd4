/*
 * Names pile views and appends the menu items games share: the common New Game to Statistics tail,
 * and the items every game adds after a separator.
 */
#include "games/layout.h"

std::string ViewName(const ViewRow& row, int number) {
    // Only a single view with numbered unset keeps its plain name, such as "DeckPileView". Any
    // other view, even a lone numbered one, gets its number appended, so view 3 of the tableau row
    // is "TableauPileView3".
    if (row.count == 1 && !row.numbered) return row.name;
    return row.name + std::to_string(number);
}

void AppendCommonMenuItems(MenuTable& menu) {
    menu.insert(menu.end(), {
                                {Command::NewGame, "NewGame1", "&New Game", "Ctrl+N"},
                                {Command::Restart, "Restart1", "&Restart", "Ctrl+R"},
                                {Command::Preferences, "Preferences1", "&Preferences...", "Ctrl+P"},
                                {Command::Rules, "About1", "Rul&es...", "F1"},
                                {Command::Statistics, "Statistics1", "&Statistics...", "Ctrl+S"},
                            });
}

void AppendAddedMenuItems(MenuTable& menu) {
    menu.push_back(MenuSeparator(""));
    // D is the one letter of "Redo" no game's menu takes already.
    menu.push_back({Command::Redo, "Redo1", "Re&do", "Ctrl+Y;Ctrl+Shift+Z", false});
    menu.push_back({Command::Hint, "Hint1", "H&int", "H"});
    menu.push_back({Command::WinnableDealsOnly, "WinnableDeals1", "&Winnable Deals Only", "", true, false, true, true});
    // The item starts out captioned with deal 0.
    menu.push_back({Command::SelectDeal, "SelectDeal1", SelectDealCaption(0), ""});
}

// L is the one letter of the caption no game's menu takes already.
std::string SelectDealCaption(std::uint32_t dealNumber) {
    return "Se&lect Deal... (this is deal " + std::to_string(dealNumber) + ")";
}
