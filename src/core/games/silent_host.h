#pragma once

#include <utility>

#include "games/game_host.h"

// The host of a game nobody plays by hand (the launcher's preview, the solver's window):
// it shows nothing, plays nothing and answers every question with no, so the game stays
// where it stands.
class SilentHost final : public GameHost {
public:
    bool Confirm(const std::string&) override { return false; }
    int ShowWinWindow() override { return WIN_OK; }
    void ShowStatistics() override {}
    void ShowPreferences() override {}
    void ShowHelp(int) override {}
    void SetCaption(const std::string&) override {}
    bool ShowsCaption() const override { return false; }
    void Play(Sound) override {}
    bool DealAnimationOn() const override { return false; }
    void SetCloseAllowed(bool) override {}
    std::optional<std::uint32_t> NextDealSeed() override { return std::exchange(nextDealSeed, std::nullopt); }

    // The seed of the next new deal, once (a preview's fixed deal, a deal being tried).
    std::optional<std::uint32_t> nextDealSeed;
};
