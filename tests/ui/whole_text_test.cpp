#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <string>

#include "cards/card_imagery.h"
#include "games/forty_thieves.h"
#include "shell/celebration/win_form.h"
#include "shell/help/help_viewer.h"
#include "shell/help/info_box.h"
#include "shell/launcher/display_check.h"
#include "shell/launcher/sys_requirements_form.h"
#include "shell/pictures/picture_file_dialog.h"
#include "shell/preferences/preferences_dialog.h"
#include "shell/preferences/preferences_prompts.h"
#include "shell/statistics/statistics_dialog.h"
#include "support/launcher_fixture.h"
#include "support/text_room.h"

// Every window and dialog the program shows, walked at the fonts the program gives
// them: no label, button, check box or radio button may need more room for its text
// than it has. ctest runs this at device pixel ratio 1 and again at 2.

namespace {

constexpr std::uint32_t kSeed = 20261213;

class WholeTextTest : public LauncherTest {
  protected:
    WholeTextTest() {
        Shell().showHelp = [](int) {};
    }
    ~WholeTextTest() override { PreferencePrompts() = DefaultPreferencePrompts(); }

    // Fails once for every text of the window that is cut short. With
    // TABLEWISE_TEXT_SHOTS naming a folder, a picture of each window walked is left there.
    static void ExpectWholeTexts(QWidget& window, const std::string& context = {}) {
        SaveShot(window, context);
        for (const std::string& cut : text_room::TextsCut(window))
            ADD_FAILURE() << cut << (context.empty() ? "" : " (" + context + ")")
                          << " at device pixel ratio " << window.devicePixelRatioF();
    }

    static void SaveShot(QWidget& window, const std::string& context) {
        const QString folder = qEnvironmentVariable("TABLEWISE_TEXT_SHOTS");
        if (folder.isEmpty()) return;
        QString name = window.windowTitle() + " " + QString::fromStdString(context);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        window.grab().save(QDir(folder).filePath(name + ".png"));
    }

    // Checks the modal window of that kind that `open` brings up, then lets `dismiss`
    // answer it; fails when none came.
    template <typename Modal>
    void ExpectWholeTextsOfModal(const std::string& context, const std::function<void()>& open,
                                 std::function<void(Modal&)> dismiss) {
        bool seen = false;
        WhenModal<Modal>([&seen, &context, dismiss](Modal& modal) {
            seen = true;
            ExpectWholeTexts(modal, context);
            dismiss(modal);
        });
        open();
        StopWaitingAnswers();
        EXPECT_TRUE(seen) << "no " << Modal::staticMetaObject.className() << " came: " << context;
    }

    static void Shown(QWidget& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST_F(WholeTextTest, LauncherAboutBoxAndHelp) {
    TSolitaireForm& launcher = Start();
    Shown(launcher);
    ExpectWholeTexts(launcher);

    launcher.Image1Click();
    ASSERT_NE(launcher.InfoBox(), nullptr);
    ExpectWholeTexts(*launcher.InfoBox());
    launcher.InfoBox()->close();

    HelpViewer::ShowContents();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<HelpViewer*>(window) != nullptr) {
            ExpectWholeTexts(*window);
            window->close();
        }
}

// Each game's own message, with and without the way to the preferences.
TEST_F(WholeTextTest, RequirementsDialogWithEveryMessage) {
    Start();
    TSysRequirementsForm& dialog = *SysRequirementsForm();
    const auto show = [&](const QString& message, bool offerPreferences,
                          const std::string& context) {
        ExpectWholeTextsOfModal<TSysRequirementsForm>(
            context, [&] { dialog.ShowMessage(message, offerPreferences); },
            [](TSysRequirementsForm& shown) { shown.OKButton()->click(); });
    };
    show(QString::fromLatin1(kColorDepthMessage), false, "the colour message");
    for (const GameEntry& game : GameRegistry())
        for (DisplayShortfall reason : {DISPLAY_NEEDS_SVGA, DISPLAY_NEEDS_XGA})
            show(QString::fromStdString(DisplayRequirementMessage(game, reason)), true,
                 game.listText + "'s message " + std::to_string(reason));
}

// Every page of the tab control, every kind of table background, and the picture dialog
// its Browse buttons open.
TEST_F(WholeTextTest, PreferencesOnEveryPageAndThePictureDialog) {
    Start();
    TPreferencesDlg& preferences = *PreferencesDlg();
    PreferencePrompts().choosePicture = [](QWidget* parent, const PictureRequest& request) {
        const std::unique_ptr<QFileDialog> dialog = MakePictureFileDialog(parent, request);
        Shown(*dialog);
        ExpectWholeTexts(*dialog, "from the preferences");
        return QString();
    };
    ExpectWholeTextsOfModal<TPreferencesDlg>(
        "from the launcher", [&] { preferences.ShowModal(SolitaireForm()); },
        [](TPreferencesDlg& shown) {
            QTabWidget& pages = *shown.PageControl1();
            for (int page = 0; page < pages.count(); ++page) {
                pages.setCurrentIndex(page);
                const std::string name = "page " + pages.tabText(page).toStdString();
                ExpectWholeTexts(shown, name);
                if (pages.currentWidget()->isAncestorOf(shown.PageControl2()))
                    for (int kind = 0; kind < shown.PageControl2()->count(); ++kind) {
                        shown.PageControl2()->setCurrentIndex(kind);
                        ExpectWholeTexts(shown, name + ", background kind " + std::to_string(kind));
                    }
                if (pages.currentWidget()->isAncestorOf(shown.BrowseButton()))
                    shown.BrowseButton()->click();
            }
            shown.OKBtn()->click();
        });
}

// Each game's window at both card sizes, with every dialog it opens: its questions,
// the peek window where it has one, the win window, the statistics and the preferences.
TEST_F(WholeTextTest, EveryGameWindowAndItsDialogsAtBothCardSizes) {
    Start();
    for (const GameEntry& entry : GameRegistry()) {
        if (!entry.Playable()) continue;
        for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
            const std::string name =
                entry.listText + (size == CZ_SMALL ? " (small cards)" : " (large cards)");
            SCOPED_TRACE(name);
            GameWindow* window = OpenGameWindow(entry, size, kSeed);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            ExpectWholeTexts(*window, name);

            const std::string& game = entry.constants.gameName;
            for (const std::string& question :
                 {"Quit this game of " + game + "?", "Restart this game of " + game + "?"})
                ExpectWholeTextsOfModal<QMessageBox>(
                    name, [&] { window->Confirm(question); },
                    [](QMessageBox& box) { box.reject(); });
            ExpectWholeTextsOfModal<TWinForm>(
                name, [&] { window->ShowWinWindow(); },
                [](TWinForm& win) { win.done(TWinForm::kOkResult); });
            ExpectWholeTextsOfModal<TStatisticsDlg>(
                name, [&] { window->ShowStatistics(); },
                [](TStatisticsDlg& statistics) { statistics.OKBtn()->click(); });

            // Only the Forty Thieves family has a peek, and not every game of it.
            const bool fortyThieves = dynamic_cast<FortyThievesGame*>(&window->Game()) != nullptr;
            if (QAction* peek = fortyThieves ? window->Action(FortyThievesGame::kPeek) : nullptr) {
                peek->setEnabled(true);
                peek->trigger();
                ASSERT_NE(window->PeekWindow(), nullptr);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window->PeekWindow()));
                ExpectWholeTexts(*window->PeekWindow(), name);
            }
            delete window;
        }
    }
}

}  // namespace
