// Times one step of a drag across a full table: the pointer moves, the lifted cards
// follow, the pile under them answers, and the window repaints what changed.
//   drag_frame [game ...]      (default: Spider and Double Klondike; run offscreen)
// Spider lifts its longest run, King to Ace of one suit, with every other card of its
// two decks on the table; Double Klondike lifts King to Ace in alternating colours
// with all 104 cards on the table. The reference is the same window repainted with
// nothing lifted, measured in the same run.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>

#include "bench_support.h"
#include "cards/shuffle.h"
#include "games/game_window.h"
#include "games/pile_widget.h"
#include "games/registry.h"

namespace {

constexpr double kBudgetMs = 2.0;
constexpr int kSteps = 400;
constexpr int kFaceDownUnderRun = 5;

// Empties the table, lays the run (over a few face-down cards) in the first column and
// deals every other card of the game's decks face up over the other columns.
// Returns the index of the run's first card.
int LayFullTable(SolitaireGame& game, bool oneSuit) {
    for (const auto& view : game.Views()) view->Pile.Empty(true);
    const std::vector<TCardPileView*> columns = game.Group(PileRole::Tableau);
    std::vector<CardRef> rest;
    const int decks = game.Constants().decks;
    for (int deck = 0; deck < decks; ++deck)
        for (int suit = CS_CLUBS; suit <= CS_HEARTS; ++suit)
            for (int value = CV_ACE; value <= CV_KING; ++value) {
                // The run's cards come from the first deck: Spades, or Spades and Hearts.
                const bool inRun = deck == 0 && (oneSuit ? suit == CS_SPADES
                                                         : suit == (value % 2 ? CS_SPADES : CS_HEARTS));
                if (!inRun) rest.push_back(std::make_shared<TCard>(suit, value, true));
            }
    TCardPileView& runColumn = *columns.front();
    for (int i = 0; i < kFaceDownUnderRun; ++i) {
        CardRef card = rest.back();
        rest.pop_back();
        card->FaceUp = false;
        runColumn.Pile.AddCard(card);
    }
    for (int value = CV_KING; value >= CV_ACE; --value)
        runColumn.Pile.AddCard(
            std::make_shared<TCard>(oneSuit ? CS_SPADES : (value % 2 ? CS_SPADES : CS_HEARTS), value, true));
    for (std::size_t i = 0; i < rest.size(); ++i) columns[1 + i % (columns.size() - 1)]->Pile.AddCard(rest[i]);
    return kFaceDownUnderRun;
}

double TimeDragStep(const char* name, bool oneSuit, double& reference) {
    GameWindow* window = OpenGameWindow(*FindGame(name), CZ_LARGE, 7);
    QApplication::processEvents();
    const int runStart = LayFullTable(window->Game(), oneSuit);
    // Columns reach the bottom of the window, as they do when a long game fills them.
    for (TCardPileView* column : window->Game().Group(PileRole::Tableau))
        column->Height = window->height() - column->Top;
    window->RefreshPiles();
    QApplication::processEvents();

    std::vector<double> still;
    for (int i = 0; i < kSteps / 4; ++i) still.push_back(MillisecondsOf([&] {
        window->RefreshPiles();
        window->repaint();
    }));
    reference = Median(still);

    TCardPileView& run = *window->Game().Group(PileRole::Tableau).front();
    PileWidget* column = window->WidgetFor(run);
    const QPoint grab(20, run.CardTop(runStart) + 10);
    QTest::mousePress(column, Qt::LeftButton, Qt::NoModifier, grab);
    std::vector<double> steps;
    for (int i = 0; i < kSteps; ++i) {
        const QPoint inWindow(60 + (i * 7) % (window->width() - 120), 60 + (i * 3) % (window->height() / 2));
        steps.push_back(MillisecondsOf([&] {
            const QPoint local = column->mapFrom(window, inWindow);
            QMouseEvent move(QEvent::MouseMove, local, column->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(column, &move);
            window->repaint();
        }));
    }
    const std::size_t lifted = run.DragPile.GetCardCount();
    QTest::mouseRelease(column, Qt::LeftButton, Qt::NoModifier, grab);
    std::sort(steps.begin(), steps.end());
    std::printf("%-16s %zu cards lifted: %.3f ms median, %.3f ms at the 95th percentile; table repainted "
                "with nothing lifted %.3f ms\n",
                name, lifted, Median(steps), steps[steps.size() * 95 / 100], reference);
    delete window;
    return Median(steps);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuietShell shell("drag-frame");
    std::vector<std::string> games;
    for (int i = 1; i < argc; ++i) games.emplace_back(argv[i]);
    if (games.empty()) games = {"Spider", "Double Klondike"};
    double worst = 0.0;
    double worstReference = 0.0;
    for (const std::string& name : games) {
        double reference = 0.0;
        const double step = TimeDragStep(name.c_str(), name == "Spider", reference);
        if (step > worst) {
            worst = step;
            worstReference = reference;
        }
    }
    ReportRow("drag", Format("%.2f ms (%.0f%% of the 2 ms budget)", worst, 100.0 * worst / kBudgetMs),
              Format("%.2f× a repaint with nothing lifted (%.2f ms)", worst / worstReference, worstReference));
    return 0;
}
