#pragma once

#include <string>

// What a menu item does. The commands that every game window has are named here; a
// game's own commands (Draw Three, Pee&k..., Shuffle Remaining, ...) are numbered from
// `GameOwn` in the game's own header, so a new game adds commands without touching
// anyone else's file.
enum class Command : int {
    None,  // a separator
    NewGame,
    Restart,
    Undo,
    Autoplay,
    Preferences,
    Rules,
    Statistics,
    Hint,
    WinnableDealsOnly,
    SelectDeal,
    Redo,
    GameOwn = 100,
};

// The n-th command of a game's own, as that game numbers them.
constexpr Command OwnCommand(int n) { return static_cast<Command>(static_cast<int>(Command::GameOwn) + n); }

// One popup-menu item as data; the window builds its menu from these and follows
// their state. A caption of "-" is a separator. The name and caption are the menu's
// own texts; the window and the game go by the command alone.
struct TMenuItem {
    Command Cmd = Command::None;
    std::string Name;      // "Undo1", "DrawThree1", ...
    std::string Caption;   // with its '&': "&Undo"
    std::string Shortcut;  // "Ctrl+Z", "F1" or empty
    bool Enabled = true;
    bool Checked = false;
    bool Visible = true;
    bool Checkable = false;  // shows a check mark when checked

    bool IsSeparator() const { return Caption == "-"; }
};

// A separator row of a menu table.
inline TMenuItem MenuSeparator(std::string name) { return {Command::None, std::move(name), "-", ""}; }
