#include "games/layout.h"

std::string ViewName(const ViewRow& row, int number) {
    if (row.count == 1 && !row.numbered) return row.name;
    return row.name + std::to_string(number);
}

void AppendCommonMenuItems(MenuTable& menu) {
    menu.insert(menu.end(), {
                                {"NewGame1", "&New Game", "Ctrl+N"},
                                {"Restart1", "&Restart", "Ctrl+R"},
                                {"Preferences1", "&Preferences...", "Ctrl+P"},
                                {"About1", "Rul&es...", "F1"},
                                {"Statistics1", "&Statistics...", "Ctrl+S"},
                            });
}
