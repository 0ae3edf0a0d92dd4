#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cards/card.h"

// The sound effects a game asks for; the host decides whether they wait.
enum class Sound { Shuffle, Deal, Stock, Undo, Autoplay, AutoplayAsync, Restart };

// The answers of the win window.
enum WinAnswer : int { WIN_OK = 1, WIN_NEW_GAME = 6, WIN_STATISTICS = 7 };

// Everything a game needs from outside its rules: questions, side windows, sounds,
// the caption and the launcher. The Qt window implements it; tests use a fake.
class GameHost {
public:
    virtual ~GameHost() = default;

    // A confirmation box with OK and Cancel; true for OK.
    virtual bool Confirm(const std::string& text) = 0;
    // The win window, shown modally; answers WIN_OK, WIN_NEW_GAME or WIN_STATISTICS.
    virtual int ShowWinWindow() = 0;
    virtual void ShowStatistics() = 0;
    virtual void ShowPreferences() = 0;
    virtual void ShowHelp(int topic) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Whether a caption is shown at all: a host that shows none spares the game making
    // one after every move (the solver's game makes hundreds of thousands a second).
    virtual bool ShowsCaption() const { return true; }
    virtual void Play(Sound sound) = 0;
    virtual bool DealAnimationOn() const = 0;
    // Tells the launcher whether the latest close query let the window go.
    virtual void SetCloseAllowed(bool allowed) = 0;

    // What only some games ask for; the defaults suit a host that shows none of it.
    // An information box with an OK button.
    virtual void Inform(const std::string& text) { (void)text; }
    // The platform's warning beep.
    virtual void Beep() {}
    // The peek window: a modeless window on top of the game that shows one card face,
    // whatever its face state. Showing it creates it on first use; a null card keeps
    // the picture it had.
    virtual void ShowPeek(const CardRef& card) { (void)card; }
    virtual bool PeekShown() const { return false; }
    virtual void HidePeek() {}
    // The game window closes: the peek window goes with it.
    virtual void ReleasePeek() {}
    // The text of the table label of the layout.
    virtual void SetTableLabel(const std::string& text) { (void)text; }
    // Shows the next move of a win the solver finds, or says there is none.
    virtual void ShowHint() {}
    // Asks for a deal's number, offering the current one (selected, to copy); nothing
    // when the player cancels.
    virtual std::optional<std::string> AskDealNumber(std::uint32_t current) {
        (void)current;
        return std::nullopt;
    }
    // The seed of the next new deal, when the host has chosen it (a deal proven
    // winnable); asked once for every new deal, never for a replay.
    virtual std::optional<std::uint32_t> NextDealSeed() { return std::nullopt; }
};
