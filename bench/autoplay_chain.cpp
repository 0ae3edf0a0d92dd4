// Times a 52-card autoplay chain in the Klondike window, painting included: four
// columns each hold one suit from King down to Ace, autoplay is on, and a double-click
// on one Ace sends every card home, one after the other, the window repainting as it
// goes. Sound and animation are off; the win window answers at once. Run offscreen.
//   autoplay_chain [rounds]
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench_support.h"
#include "games/game_window.h"
#include "games/registry.h"
#include "support/table_play.h"

namespace {

constexpr double kBudgetMs = 20.0;
constexpr int kCardsPerDeck = 52;

void LaySuitColumns(SolitaireGame& game) {
    table::ClearTable(game);
    const std::vector<TCardPileView*> columns = game.Group(PileRole::Tableau);
    for (int suit = CS_CLUBS; suit <= CS_HEARTS; ++suit)
        for (int value = CV_KING; value >= CV_ACE; --value)
            columns[static_cast<std::size_t>(suit)]->Pile.AddCard(std::make_shared<TCard>(suit, value, true));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuietShell shell("autoplay-chain");
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    GameWindow* window = OpenGameWindow(*FindGame("Klondike"), CZ_LARGE);
    SolitaireGame& game = window->Game();
    if (!game.AutoplayOn()) game.ToggleAutoplay();
    std::vector<double> chains;
    for (int round = 0; round < rounds; ++round) {
        game.NewGame();
        LaySuitColumns(game);
        window->RefreshPiles();
        QApplication::processEvents();
        TCardPileView& first = *game.Group(PileRole::Tableau).front();
        chains.push_back(MillisecondsOf([&] {
            table::Press(game, first);
            game.DoubleClick(first);
            QApplication::processEvents();  // what is left to paint
        }));
        int home = 0;
        for (TCardPileView* foundation : game.Group(PileRole::Foundation)) home += foundation->Pile.GetCardCount();
        if (home != kCardsPerDeck) {
            std::fprintf(stderr, "autoplay sent %d cards home, not %d\n", home, kCardsPerDeck);
            return 1;
        }
    }
    const double median = Median(chains);
    std::printf("52-card autoplay chain: %.2f ms median of %d, first %.2f ms\n", median, rounds, chains.front());
    ReportRow("autoplay", Format("%.2f ms", median),
              Format("%.2f× the 20 ms budget", median / kBudgetMs));
    delete window;
    return 0;
}
