#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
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

// A case's name as gtest takes it, the letters and digits of the text: "Queen of
// Italy" names its case QueenofItaly.
inline std::string CaseName(std::string_view text) {
    std::string name;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

inline std::string TestName(const ::testing::TestParamInfo<std::string>& info) { return CaseName(info.param); }

// A row of the registry as a test's parameter, shown in the test list by its game's
// name rather than by its place.
struct RegistryRow {
    std::size_t index;
    const GameEntry& Entry() const { return GameRegistry()[index]; }
};

inline void PrintTo(const RegistryRow& row, std::ostream* os) { *os << row.Entry().listText; }

inline std::vector<RegistryRow> EveryRegistryRow() {
    std::vector<RegistryRow> rows;
    for (std::size_t i = 0; i < GameRegistry().size(); ++i) rows.push_back({i});
    return rows;
}

inline std::string RegistryRowName(const ::testing::TestParamInfo<RegistryRow>& info) {
    return CaseName(info.param.Entry().listText);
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
