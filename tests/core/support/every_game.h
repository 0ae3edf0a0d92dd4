#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "games/registry.h"
#include "support/fake_host.h"
#include "support/temp_settings.h"

// The parameters of a test run once for every registered game, by launcher name.
inline std::vector<std::string> PlayableGames() {
    std::vector<std::string> names;
    for (const GameEntry& entry : GameRegistry())
        if (entry.Playable()) names.push_back(entry.listText);
    return names;
}

// "Queen of Italy" names its case QueenofItaly.
inline std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// One game of the registry, dealt from a seed on a settings file of its own.
class SeededGameTest : public ::testing::TestWithParam<std::string> {
protected:
    const GameEntry& Entry() const { return *FindGame(GetParam()); }

    std::unique_ptr<SolitaireGame> Deal(std::uint32_t seed) {
        host.nextDealSeed = seed;
        auto game = Entry().make(*Entry().LayoutFor(CZ_LARGE), host, settings.File());
        game->Create();
        return game;
    }

    TempSettings settings;
    FakeHost host;
};
