#pragma once

#include <filesystem>
#include <memory>

#include "games/registry.h"
#include "games/silent_host.h"

namespace solver {

// A game of the solver's own, on a thread of its own: it reads the player's options
// from the settings file once, then neither reads nor writes it again. Made with a
// position it stands where the player's window stood; made without, it holds its own
// new deal (from the seed this thread fixed for it, if any).
class Sandbox {
public:
    Sandbox(const GameEntry& entry, const GameLayout& layout, const std::filesystem::path& settingsFile,
            const TablePosition* position = nullptr);
    // The same window with the deal of `dealSeed` on its table.
    Sandbox(const GameEntry& entry, const GameLayout& layout, const std::filesystem::path& settingsFile,
            std::uint32_t dealSeed);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    SolitaireGame& Game() { return *game_; }

private:
    SilentHost host_;
    std::unique_ptr<SolitaireGame> game_;
};

}  // namespace solver
