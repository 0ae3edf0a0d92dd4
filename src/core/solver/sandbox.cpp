/*
 * Makes a game on a silent host, creates it, keeps it off the record, and places a given position
 * or deals from a seed.
 */
#include "solver/sandbox.h"

namespace solver {

Sandbox::Sandbox(const GameEntry& entry, const GameLayout& layout, const std::filesystem::path& settingsFile,
                 const TablePosition* position)
    : game_(entry.make(layout, host_, settingsFile)) {
    game_->Create();
    game_->KeepOffTheRecord();
    if (position) game_->SetPosition(*position);
}

Sandbox::Sandbox(const GameEntry& entry, const GameLayout& layout, const std::filesystem::path& settingsFile,
                 std::uint32_t dealSeed)
    : game_(entry.make(layout, host_, settingsFile)) {
    // The seed is set before Create, so the deal uses it.
    host_.nextDealSeed = dealSeed;
    game_->Create();
    game_->KeepOffTheRecord();
}

Sandbox::~Sandbox() { game_->Close(); }

}  // namespace solver
