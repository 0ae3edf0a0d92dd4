#pragma once

#include <cstdint>
#include <optional>

// The shuffle generator, one per thread: state = state * 22695477 + 1 (mod 2^32),
// each draw yields bits 16..30 of the new state (0..32767).
namespace shuffle {

void Seed(std::uint32_t seed);
int Draw();

// Seeds once for a new deal: with the seed the game's host chose when there is one
// (a proven deal, a preview, a test's deal), otherwise from the clock at sub-second
// resolution mixed with a counter, so two deals in one second differ.
// Answers the seed it used: the deal's number.
std::uint32_t SeedForNewDeal(std::optional<std::uint32_t> chosen);

}  // namespace shuffle
