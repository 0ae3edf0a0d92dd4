#include "games/layout.h"

std::string ViewName(const ViewRow& row, int number) {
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

void AppendSolverMenuItems(MenuTable& menu) {
    menu.push_back(MenuSeparator(""));
    menu.push_back({Command::Hint, "Hint1", "H&int", "H"});
    menu.push_back({Command::WinnableDealsOnly, "WinnableDeals1", "&Winnable Deals Only", "", true, false, true, true});
}
