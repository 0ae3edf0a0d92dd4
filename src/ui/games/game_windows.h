#pragma once

#include "games/game_window.h"

// Each game's window and its small-card twin: the same window, another table. One
// line per game: the large window's class, the small one's, the game's launcher name.
#define TABLEWISE_GAME_WINDOWS(PAIR)                                   \
    PAIR(TCastleForm, TsCastleForm, "Beleaguered Castle")              \
    PAIR(TDblKlondikeForm, TsDblKlondikeForm, "Double Klondike")       \
    PAIR(TFortyThievesForm, TsFortyThievesForm, "Forty Thieves")       \
    PAIR(TFreeCellForm, TsFreeCellForm, "Free Cell")                   \
    PAIR(TGolfForm, TsGolfForm, "Golf")                                \
    PAIR(TIndianPatienceForm, TsIndianPatienceForm, "Indian Patience") \
    PAIR(TKlondikeForm, TsKlondikeForm, "Klondike")                    \
    PAIR(TMontanaForm, TsMontanaForm, "Montana")                       \
    PAIR(TPyramidForm, TsPyramidForm, "Pyramid")                       \
    PAIR(TQueenItalyForm, TsQueenItalyForm, "Queen of Italy")          \
    PAIR(TSeaHavenForm, TsSeaHavenForm, "Sea Towers")                  \
    PAIR(TSpiderForm, TsSpiderForm, "Spider")

// The small-card class derives from the large one, as a player's twin window should.
#define TABLEWISE_DECLARE_WINDOW_PAIR(Large, Small, ListText)                           \
    class Large : public GameWindow {                                                   \
    public:                                                                             \
        Large() : Large(CZ_LARGE) {}                                                    \
                                                                                        \
    protected:                                                                          \
        explicit Large(_CardSize size) : GameWindow(*FindGame(ListText), size) {}      \
    };                                                                                  \
    class Small : public Large {                                                        \
    public:                                                                             \
        Small() : Large(CZ_SMALL) {}                                                    \
    };

TABLEWISE_GAME_WINDOWS(TABLEWISE_DECLARE_WINDOW_PAIR)

// Makes the window of the named class ("TsKlondikeForm"); null for a game not built yet.
GameWindow* CreateGameWindow(const std::string& windowClass);
