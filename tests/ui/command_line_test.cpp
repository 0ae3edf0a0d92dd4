// The program's command line, run as a terminal runs it, and the game it names
// opened as the launcher opens a game.
#include <QInputDialog>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "games/command_line.h"
#include "shell/launcher/sys_requirements_form.h"
#include "games/pile_widget.h"
#include "support/launcher_fixture.h"

namespace {

// The status stays -1 for a run that timed out or crashed, which fails the status checks.
struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// The program itself, with no display at all: what it answers must not need one.
ProgramRun RunProgram(const QStringList& arguments) {
    // DISPLAY and WAYLAND_DISPLAY are removed and the xcb platform forced, so the answers must
    // come without connecting to any display.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TABLEWISE_PROGRAM), arguments);
    // After 20 seconds the program is killed and waited for, and a default ProgramRun is returned.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    // A crash reports -1 rather than whatever exit code is left behind.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

// Each flag must print exactly the text the library functions build, exit with 0 and write nothing
// on standard error.
TEST(CommandLineProgramTest, AnswersHelpVersionAndTheListWithoutADisplay) {
    const struct {
        QStringList arguments;
        std::string printed;
    } cases[] = {{{QStringLiteral("--help")}, HelpText()},
                 {{QStringLiteral("--version")}, VersionText()},
                 {{QStringLiteral("--list")}, GameListText()}};
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.out.toStdString(), c.printed);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

// An unknown game, a deal that is not a number and an unknown option must each be refused with
// kCommandLineRefused.
TEST(CommandLineProgramTest, RefusesAnUnknownGameOrABadNumberInOneLineWithStatusTwo) {
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--game"), QStringLiteral("Canfield")},
          QStringList{QStringLiteral("--game"), QStringLiteral("golf"), QStringLiteral("--deal"), QStringLiteral("x")},
          QStringList{QStringLiteral("--frobnicate")}}) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, kCommandLineRefused) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // Exactly one newline: the refusal is a single line, and it carries the "tablewise: "
        // prefix.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tablewise: "))) << run.err.toStdString();
    }
}

class CommandLineGameTest : public LauncherTest {};

// "--game NAME --deal N" opens the game as the list would, at the preferred card size,
// on deal N; a narrow desktop refuses it with the launcher's own message.
TEST_F(CommandLineGameTest, OpensTheNamedGameOnItsDealAtThePreferredSize) {
    // With CardSize "0" the game is expected to open as the small class, TsFreeCellForm, on deal
    // 48213.
    TSolitaireForm& launcher = Start({{"CardSize", "0"}});
    launcher.show();
    // The game is found from the name "free cell" in lower case, and the list then selects "Free
    // Cell"; "SPIDER" below is found the same way.
    launcher.OpenGame(*FindGameByName("free cell"), 48213u);
    GameWindow* window = Window("TsFreeCellForm");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Game().DealSeed(), 48213u);
    EXPECT_EQ(launcher.GameSelectListBox()->currentItem()->text(), QStringLiteral("Free Cell"));
    window->close();

    // With the desktop narrowed to 640 the Spider window is refused through the requirements
    // dialog, and no TsSpiderForm is left open.
    desktopWidth = 640;
    bool refused = false;
    // The answer is registered before OpenGame because the modal dialog would otherwise wait for a
    // click that never comes.
    WhenModal<TSysRequirementsForm>([&refused](TSysRequirementsForm& dialog) {
        refused = true;
        dialog.OKButton()->click();
    });
    launcher.OpenGame(*FindGameByName("SPIDER"), 7u);
    StopWaitingAnswers();
    EXPECT_TRUE(refused);
    EXPECT_EQ(Window("TsSpiderForm"), nullptr);
}

// Select Deal in the window: the box offers the deal's number to copy; a bad entry is
// told and changes nothing; a good one deals that deal. Redo follows Undo by its keys.
TEST_F(CommandLineGameTest, SelectDealAndRedoFromTheWindow) {
    Start();
    GameWindow* window = OpenGameWindow(*FindGame("Klondike"), CZ_LARGE, 11u);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QAction* select = window->Action(Command::SelectDeal);
    ASSERT_NE(select, nullptr);
    QString offered;
    // The box first offers the current deal, "11"; the answer "eleven" is not a number, so a
    // message containing "no deal number" is shown and the deal stays 11.
    WhenModal<QInputDialog>([&offered](QInputDialog& box) {
        offered = box.textValue();
        box.setTextValue(QStringLiteral("eleven"));
        box.accept();
    });
    QString told;
    WhenModal<QMessageBox>([&told](QMessageBox& box) {
        told = box.text();
        box.accept();
    });
    select->trigger();
    StopWaitingAnswers();
    EXPECT_EQ(offered, QStringLiteral("11"));
    EXPECT_TRUE(told.contains(QStringLiteral("no deal number"))) << told.toStdString();
    EXPECT_EQ(window->Game().DealSeed(), 11u);

    // A numeric answer deals 48213, and the action's text then names that deal.
    WhenModal<QInputDialog>([](QInputDialog& box) {
        box.setTextValue(QStringLiteral("48213"));
        box.accept();
    });
    select->trigger();
    StopWaitingAnswers();
    EXPECT_EQ(window->Game().DealSeed(), 48213u);
    EXPECT_TRUE(select->text().contains(QStringLiteral("this is deal 48213")));

    // The key presses below reach the window's shortcuts only once it is active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QAction* redo = window->Action(Command::Redo);
    ASSERT_NE(redo, nullptr);
    EXPECT_FALSE(redo->isEnabled());
    // A click at (20, 20) on the stock turns one card: one move, so Undo has something to take
    // back.
    QTest::mouseClick(window->WidgetFor(*window->Game().View("DeckPileView")), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(window->Game().MoveCount(), 1);
    const TablePosition turned = window->Game().Position();
    // Ctrl+Z undoes and enables Redo; Ctrl+Y and Ctrl+Shift+Z each redo back to the turned
    // position.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(window->Game().Position(), turned);
    EXPECT_TRUE(redo->isEnabled());
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->Game().Position(), turned);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->Game().Position(), turned);
    window->close();
}

}  // namespace
