// The seeded deals of a free-cell game written out as boards in the text a
// free-cell solver of another make reads, so that both can be given the same deals:
// one file per deal, `<seed>.board`, each column a line of cards from the bottom up
// ("KH 5S ..."), and a "Freecells:" line when the deal leaves cards in the cells.
//   fc_solve_boards <game> <first seed> <deals> <folder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "cards/shuffle.h"
#include "games/freecell.h"
#include "games/registry.h"
#include "support/fake_host.h"
#include "support/temp_settings.h"

namespace {

std::string CardText(const TCard& card) {
    static constexpr char kRanks[] = "A23456789TJQK";
    static constexpr char kSuits[] = "CSDH";  // in the order of _CardSuit
    return {kRanks[card.Value], kSuits[card.Suit]};
}

std::string Board(const FreeCellGame& game) {
    std::string board;
    std::string cells;
    for (const TCardPileView* cell : game.FreeCells())
        if (const CardRef card = cell->Pile.Top()) cells += " " + CardText(*card);
    if (!cells.empty()) board += "Freecells:" + cells + "\n";
    for (const TCardPileView* column : game.Columns()) {
        std::string line;
        for (const CardRef& card : column->Pile.Cards) line += (line.empty() ? "" : " ") + CardText(*card);
        board += line + "\n";
    }
    return board;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: fc_solve_boards <game> <first seed> <deals> <folder>\n");
        return 2;
    }
    const GameEntry* entry = FindGame(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "no game called %s\n", argv[1]);
        return 2;
    }
    const auto firstSeed = static_cast<std::uint32_t>(std::atol(argv[2]));
    const int deals = std::atoi(argv[3]);
    const std::string folder = argv[4];
    TempSettings settings;
    FakeHost host;
    for (int deal = 0; deal < deals; ++deal) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(deal);
        host.nextDealSeed = seed;
        auto game = entry->make(*entry->LayoutFor(CZ_LARGE), host, settings.File());
        game->Create();
        const auto* freeCell = dynamic_cast<const FreeCellGame*>(game.get());
        if (!freeCell) {
            std::fprintf(stderr, "%s is not a free-cell game\n", argv[1]);
            return 2;
        }
        std::ofstream(folder + "/" + std::to_string(seed) + ".board") << Board(*freeCell);
        game->Close();
    }
}
