/*
 * Makes game windows from their class names: the game-list macro gives one factory for each large
 * and each small window class, and these go into a map built on first use, which CreateGameWindow
 * searches.
 */
#include "games/game_windows.h"

#include <functional>
#include <map>

namespace {

template <typename Window>
GameWindow* Make() {
    return new Window;
}

#define TABLEWISE_WINDOW_FACTORIES(Large, Small, ListText) {#Large, Make<Large>}, {#Small, Make<Small>},

const std::map<std::string, std::function<GameWindow*()>>& WindowFactories() {
    static const std::map<std::string, std::function<GameWindow*()>> factories = {
        TABLEWISE_GAME_WINDOWS(TABLEWISE_WINDOW_FACTORIES)};
    return factories;
}

}  // namespace

GameWindow* CreateGameWindow(const std::string& windowClass) {
    const auto found = WindowFactories().find(windowClass);
    // A name not in the map gives null instead of a window.
    return found == WindowFactories().end() ? nullptr : found->second();
}
