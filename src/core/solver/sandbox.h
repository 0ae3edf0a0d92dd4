#pragma once

#include <filesystem>
#include <memory>

#include "games/registry.h"

namespace solver {

// Answers nothing and shows nothing: the host of a game no player sees.
class QuietHost : public GameHost {
public:
    bool Confirm(const std::string&) override { return true; }
    int ShowWinWindow() override { return WIN_OK; }
    void ShowStatistics() override {}
    void ShowPreferences() override {}
    void ShowHelp(int) override {}
    void SetCaption(const std::string&) override {}
    void Play(Sound) override {}
    bool DealAnimationOn() const override { return false; }
    void SetCloseAllowed(bool) override {}
};

// A game of the solver's own, on a thread of its own: it reads the player's options
// from the settings file once, then neither reads nor writes it again. Made with a
// position it stands where the player's window stood; made without, it holds its own
// new deal (from the seed this thread fixed for it, if any).
class Sandbox {
public:
    Sandbox(const GameEntry& entry, const GameLayout& layout, const std::filesystem::path& settingsFile,
            const TablePosition* position = nullptr);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    SolitaireGame& Game() { return *game_; }

private:
    QuietHost host_;
    std::unique_ptr<SolitaireGame> game_;
};

}  // namespace solver
