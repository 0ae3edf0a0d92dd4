// The solver's commands in a game window: a hint shows a move without making it or
// says that none is left, winnable deals only deals proven deals and records them
// apart, and a window closes promptly while the solver is still at work.
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "games/hint_show.h"
#include "games/solver_assistant.h"
#include "games/registry.h"
#include "services/profile.h"
#include "solver/sandbox.h"
#include "solver/solver.h"
#include "services/winnable_deals.h"
#include "support/every_game.h"
#include "support/free_cell_play.h"
#include "support/window_fixture.h"

namespace {

using namespace free_cell_play;

// Generous: a search under the sanitizers on a busy machine takes many times longer.
constexpr int kAnswerMilliseconds = 20000;
// A hint's note stays five seconds to be read.
constexpr int kNoteGoneMilliseconds = 8000;

QAction& SolverAction(GameWindow& window, Command command) {
    if (QAction* action = window.Action(command)) return *action;
    throw std::runtime_error("no menu item for command " + std::to_string(static_cast<int>(command)));
}

// Answers the window's message box as soon as one shows, and keeps what it said.
struct MessageAnswerer {
    QString said;
    QTimer answer;

    MessageAnswerer() {
        QObject::connect(&answer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        answer.start(20);
    }
};

TEST_F(WindowTest, HPressedShowsAHintedMoveWithoutMakingIt) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    const TablePosition before = window.Game().Position();
    QTest::keyClick(&window, Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(window.HintShown() && window.HintShown()->Showing(), kAnswerMilliseconds);
    EXPECT_EQ(window.Game().Position(), before);
    QTRY_VERIFY_WITH_TIMEOUT(!window.HintShown()->Showing(), kAnswerMilliseconds);
    EXPECT_EQ(window.Game().Position(), before);
    EXPECT_EQ(window.Game().MoveCount(), 0);
}

// The solver's commands join each game's own items, so an access key they take must
// not already open another item of the same menu.
TEST_F(WindowTest, NoTwoItemsOfAGamesMenuShareAnAccessKey) {
    for (const GameEntry& entry : GameRegistry()) {
        GameWindow& window = Open(entry.listText.c_str(), CZ_LARGE);
        QMap<QChar, QString> keys;
        for (QAction* action : window.PopupMenu().actions()) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf('&');
            if (amp < 0 || amp + 1 >= text.size()) continue;
            const QChar key = text.at(amp + 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << entry.listText << ": " << text.toStdString() << " and "
                                             << keys.value(key).toStdString();
            keys.insert(key, text);
        }
        window.close();
    }
}

// Eight cards from a win the solver proves at once, however slow the machine: the
// hint is a move of the winning line and needs no note.
TEST_F(WindowTest, AHintOnAProvenLineComesWithoutANote) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    FreeCellGame& game = GameOf<FreeCellGame>(window);
    ClearTable(game);
    BuildFoundations(game, {CV_JACK, CV_JACK, CV_JACK, CV_JACK});
    Lay(Nth(game.Columns(), 1), "KD QC KH");
    Lay(Nth(game.Columns(), 2), "KS QD");
    Lay(Nth(game.Columns(), 3), "KC QH QS");
    QTest::keyClick(&window, Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(window.HintShown() && window.HintShown()->Showing(), kAnswerMilliseconds);
    EXPECT_TRUE(window.HintShown()->Note().isEmpty()) << window.HintShown()->Note().toStdString();
}

TEST_F(WindowTest, AHintWhereNoCardCanMoveSaysNoMovesLeft) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    LayTableWithoutAMove(GameOf<FreeCellGame>(window));
    const MessageAnswerer answerer;
    SolverAction(window, Command::Hint).trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.said.isEmpty(), kAnswerMilliseconds);
    EXPECT_EQ(answerer.said, "No moves left.");
}

// Turned on over an untouched table, the option deals again at once with a deal the
// solver proved; its game and the next are recorded apart, and turned off the deals
// are the game's own again.
TEST_F(WindowTest, WinnableDealsOnlyDealsProvenDealsAndRecordsThemApart) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    const std::string section = window.Entry().constants.settingsSection;
    const std::string apart = winnable_deals::StatisticsSection(section);
    QAction& option = SolverAction(window, Command::WinnableDealsOnly);
    option.trigger();
    EXPECT_TRUE(option.isChecked());
    EXPECT_TRUE(winnable_deals::IsOn(Shell().settingsFile, section));
    EXPECT_EQ(TProfile(winnable_deals::kSection, Shell().settingsFile).ReadBoolean(section), true);
    QTRY_COMPARE_WITH_TIMEOUT(window.Game().StatisticsSection(), apart, kAnswerMilliseconds);

    const TablePosition dealt = window.Game().Position();
    solver::Sandbox proof(window.Entry(), window.Game().Layout(), Shell().settingsFile, &dealt);
    EXPECT_EQ(solver::Solve(proof.Game(), {}).verdict, solver::Verdict::Winnable);

    const std::vector<TCard> firstDeal = [&window] {
        std::vector<TCard> deck;
        for (const CardRef& card : window.Game().DealtDeck().Cards) deck.push_back(*card);
        return deck;
    }();
    window.Action(Command::NewGame)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window.Game().DealtDeck().Cards.front()->FaceIndex() != firstDeal.front().FaceIndex() ||
                                 window.Game().DealtDeck().Cards.back()->FaceIndex() != firstDeal.back().FaceIndex(),
                             kAnswerMilliseconds);
    EXPECT_EQ(window.Game().StatisticsSection(), apart);
    window.Action(Command::Restart)->trigger();
    EXPECT_EQ(window.Game().StatisticsSection(), apart) << "a replay is the same proven deal";

    option.trigger();
    EXPECT_FALSE(winnable_deals::IsOn(Shell().settingsFile, section));
    window.Action(Command::NewGame)->trigger();
    EXPECT_EQ(window.Game().StatisticsSection(), section);
}

// A New Game waiting for its proven deal is dealt at once, as any deal, when the player
// turns the option off meanwhile.
TEST_F(WindowTest, TurningWinnableDealsOffDealsAWaitingNewGameAtOnce) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    const CardRef firstCard = window.Game().DealtDeck().Cards.front();
    QAction& option = SolverAction(window, Command::WinnableDealsOnly);
    option.trigger();
    window.Action(Command::NewGame)->trigger();  // nothing proven yet: it waits
    EXPECT_EQ(window.Game().DealtDeck().Cards.front(), firstCard);
    EXPECT_EQ(window.cursor().shape(), Qt::BusyCursor);
    option.trigger();
    EXPECT_NE(window.Game().DealtDeck().Cards.front(), firstCard);
    EXPECT_EQ(window.Game().StatisticsSection(), window.Entry().constants.settingsSection);
    EXPECT_NE(window.cursor().shape(), Qt::BusyCursor);
}

// In Spider a proof is rare: New Game waits for one only so long, then deals as
// usual, says so, and records the game with the player's usual statistics.
TEST_F(WindowTest, NewGameDealsAsUsualWhenNoDealIsProvenInTime) {
    GameWindow& window = Open("Spider", CZ_LARGE);
    window.SetLongestWinnableDealWait(std::chrono::milliseconds(300));
    const CardRef firstCard = window.Game().DealtDeck().Cards.front();
    SolverAction(window, Command::WinnableDealsOnly).trigger();
    const MessageAnswerer answerer;
    window.Action(Command::NewGame)->trigger();
    EXPECT_EQ(window.cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(window.Game().DealtDeck().Cards.front(), firstCard);
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.said.isEmpty(), kAnswerMilliseconds);
    EXPECT_TRUE(answerer.said.startsWith("No deal was proven winnable in time")) << answerer.said.toStdString();
    EXPECT_NE(window.Game().DealtDeck().Cards.front(), firstCard);
    EXPECT_EQ(window.Game().StatisticsSection(), window.Entry().constants.settingsSection);
    EXPECT_NE(window.cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(window.Game().WinnableDealsOnly());
}

// With the option on, a few proven deals are kept ready: the pool fills and its search
// stops; a New Game deals one of them at once and the pool fills again; turned off, the
// option empties it.
TEST_F(WindowTest, WinnableDealsOnlyKeepsAPoolOfProvenDealsFilled) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    QAction& option = SolverAction(window, Command::WinnableDealsOnly);
    option.trigger();
    ASSERT_NE(window.SolverWork(), nullptr);
    const SolverAssistant& work = *window.SolverWork();
    auto full = [&work] { return work.WinnableDealsReady() == SolverAssistant::kPoolSize && !work.SeekingWinnableDeal(); };
    QTRY_VERIFY_WITH_TIMEOUT(full(), kAnswerMilliseconds);

    const std::string apart = window.Game().StatisticsSection();
    const std::uint32_t before = window.Game().DealSeed();
    window.Action(Command::NewGame)->trigger();
    EXPECT_NE(window.Game().DealSeed(), before) << "dealt at once, from the pool";
    EXPECT_EQ(window.Game().StatisticsSection(), apart);
    EXPECT_EQ(work.WinnableDealsReady(), SolverAssistant::kPoolSize - 1);
    EXPECT_TRUE(work.SeekingWinnableDeal());
    QTRY_VERIFY_WITH_TIMEOUT(full(), kAnswerMilliseconds);

    option.trigger();
    EXPECT_EQ(work.WinnableDealsReady(), 0u);
    EXPECT_FALSE(work.SeekingWinnableDeal());
}

// Spider's first deal is not proven within a hint's time: the hint still shows the
// move that makes the most progress the search found, and says that no win is proven.
TEST_F(WindowTest, AHintWithoutAProvenWinShowsTheBestMoveFoundAndSaysSo) {
    GameWindow& window = Open("Spider", CZ_LARGE);
    const TablePosition before = window.Game().Position();
    QTest::keyClick(&window, Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(window.HintShown() && window.HintShown()->Showing(), kAnswerMilliseconds);
    EXPECT_TRUE(window.HintShown()->Note().startsWith("No win is proven from here yet"))
        << window.HintShown()->Note().toStdString();
    EXPECT_EQ(window.Game().Position(), before);
    QTRY_VERIFY_WITH_TIMEOUT(!window.HintShown()->Showing(), kAnswerMilliseconds);
    EXPECT_FALSE(window.HintShown()->Note().isEmpty()) << "the note stays to be read after the cards are back";
    QTRY_VERIFY_WITH_TIMEOUT(window.HintShown()->Note().isEmpty(), kNoteGoneMilliseconds);

    // The player's next press takes the note away at once.
    QTest::keyClick(&window, Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(!window.HintShown()->Note().isEmpty(), kAnswerMilliseconds);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(window.width() - 3, window.height() - 3));
    EXPECT_TRUE(window.HintShown()->Note().isEmpty());
}

// Spider's first deal keeps a search busy well past this test's patience: closing the
// window cancels it and the window goes at once.
TEST_F(WindowTest, AWindowClosesPromptlyWhileItsHintIsStillBeingSought) {
    GameWindow& window = Open("Spider", CZ_LARGE);
    QTest::keyClick(&window, Qt::Key_H);
    QTest::qWait(50);
    QElapsedTimer closing;
    closing.start();
    delete &window;
    EXPECT_LT(closing.elapsed(), 500);
}

}  // namespace

namespace {

class WinnableEveryGameTest : public WindowTest, public ::testing::WithParamInterface<RegistryRow> {
protected:
    // Whether the New Game just asked for waits for its proven deal or deals one ready.
    static bool WaitsOrDealsProven(GameWindow& window, const CardRef& firstCard) {
        const bool proven = window.Game().StatisticsSection() != window.Entry().constants.settingsSection;
        const bool waiting = window.cursor().shape() == Qt::BusyCursor && window.Game().DealtDeck().Cards.front() == firstCard;
        return proven || waiting;
    }
};

// With Winnable Deals Only on, the menu's New Game and the win window's New Game wait
// for a proven deal in every game, whatever the game calls its menu item; Restart
// replays at once.
TEST_P(WinnableEveryGameTest, NewGameWaitsForAProvenDealAndRestartReplaysAtOnce) {
    const GameEntry& entry = GetParam().Entry();
    GameWindow& window = Open(entry.listText, CZ_LARGE);
    window.SetLongestWinnableDealWait(std::chrono::milliseconds(200));
    window.Action(Command::WinnableDealsOnly)->trigger();
    const MessageAnswerer answerer;

    CardRef firstCard = window.Game().DealtDeck().Cards.front();
    window.Action(Command::NewGame)->trigger();
    EXPECT_TRUE(WaitsOrDealsProven(window, firstCard)) << "the menu's New Game";
    QTRY_VERIFY_WITH_TIMEOUT(window.Game().DealtDeck().Cards.front() != firstCard, kAnswerMilliseconds);

    firstCard = window.Game().DealtDeck().Cards.front();
    const std::string section = window.Game().StatisticsSection();
    window.Action(Command::Restart)->trigger();
    EXPECT_EQ(window.Game().DealtDeck().Cards.front()->FaceIndex(), firstCard->FaceIndex());
    EXPECT_EQ(window.Game().StatisticsSection(), section) << "a replay keeps its statistics";

    firstCard = window.Game().DealtDeck().Cards.front();
    Shell().showWinWindow = [](QWidget*) { return int(WIN_NEW_GAME); };
    // The game deals on a WIN_NEW_GAME itself; a WIN_OK means the window deals once a
    // proven deal is ready.
    if (window.ShowWinWindow() == WIN_NEW_GAME) window.Game().NewGame();
    QTRY_VERIFY_WITH_TIMEOUT(window.Game().DealtDeck().Cards.front() != firstCard, kAnswerMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(Registry, WinnableEveryGameTest, ::testing::ValuesIn(EveryRegistryRow()), RegistryRowName);

}  // namespace
