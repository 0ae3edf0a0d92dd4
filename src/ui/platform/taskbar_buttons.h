#pragma once

// Whether the program's windows show buttons on the taskbar. In tray mode the tray icon
// stands for the whole program, so neither the launcher nor a game window shows one;
// the choice holds for every window shown later too. Only an X11 desktop has such
// buttons to hide; elsewhere this does nothing.
void ShowTaskbarButtons(bool shown);
