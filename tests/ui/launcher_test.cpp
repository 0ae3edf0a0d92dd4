/*
 * Tests the launcher window that the LauncherTest fixture's Start builds from pairs of setting
 * names and values: its fixed layout, its list of games, tray mode, the wiring of the preferences
 * to the shell, and what choosing a game does. Choose arms an answer for the requirements dialog,
 * selects a row and runs the list's click handler, then returns what the dialog showed, or nothing
 * if it never came up. Game windows are looked up by object name through Window, with different
 * names for the large and small Klondike windows. Desktop width and colour depth are set on the
 * fixture before Start to steer the display checks, and WhenModal supplies the answers to quit
 * questions.
 */
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

#include "cards/card_imagery.h"
#include "shell/launcher/display_check.h"
#include "shell/preferences/preferences_dialog.h"
#include "shell/art/shell_artwork.h"
#include "shell/launcher/launcher_tray.h"
#include "shell/launcher/shell_wiring.h"
#include "shell/launcher/sys_requirements_form.h"
#include "shell/preferences/preference_model.h"
#include "support/launcher_fixture.h"

namespace {

// Row indexes in the launcher's list; the Klondike row is also the one used as 6 in the tray and
// wiring tests.
constexpr int kKlondikeRow = 6;
constexpr int kFreeCellRow = 3;

// What the player saw of the requirements dialog.
struct Requirement {
    // The requirements text exactly as shown, without formatting.
    QString message;
    // Whether the dialog's Preferences button was visible while it was up.
    bool preferencesOffered;
};

class LauncherSelectionTest : public LauncherTest {
protected:
    // Chooses a list entry as a click would, noting the requirements dialog if it comes up.
    std::optional<Requirement> Choose(TSolitaireForm& launcher, int row) {
        std::optional<Requirement> seen;
        // The answer is armed before the choice, because the dialog is modal and the click handler
        // returns only after it is dismissed; the answer presses OK.
        WhenModal<TSysRequirementsForm>([&seen](TSysRequirementsForm& dialog) {
            seen = Requirement{dialog.MessageLabel()->text(), dialog.PrefButton()->isVisible()};
            dialog.OKButton()->click();
        });
        // Setting the row alone does not run the choice; the click handler is called explicitly,
        // as a click on the list does.
        launcher.GameSelectListBox()->setCurrentRow(row);
        launcher.GameSelectListBoxClick();
        // Called once the choice returns, whether or not the dialog came up.
        StopWaitingAnswers();
        return seen;
    }

    // A Klondike game with enough moves made that quitting it asks first.
    static void PlayFiveMoves(GameWindow& window) {
        // Five turns of the stock, the same play that makes the Klondike window ask before
        // closing.
        for (int move = 0; move < 5; ++move) window.Game().Click(*window.Game().View("DeckPileView"));
    }

    // The pixmap's cache key tells whether the preview shown is the same pixmap object, which is
    // cheaper than comparing pixels.
    static qint64 PreviewKey(TSolitaireForm& launcher) { return launcher.GameImage()->pixmap().cacheKey(); }
};

TEST_F(LauncherTest, LauncherIsLaidOutAsDesigned) {
    TSolitaireForm& launcher = Start();
    EXPECT_EQ(launcher.windowTitle(), "Tablewise!");
    // Minimum and maximum equal the size, so the launcher cannot be resized.
    EXPECT_EQ(launcher.size(), QSize(329, 241));
    EXPECT_EQ(launcher.minimumSize(), launcher.maximumSize());

    QListWidget& list = *launcher.GameSelectListBox();
    EXPECT_EQ(list.geometry(), QRect(4, 5, 157, 97));
    QStringList names;
    for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
    QStringList listed;
    // The list shows the registry's list texts in registry order, one row per game.
    for (const GameEntry& game : GameRegistry()) listed << QString::fromStdString(game.listText);
    EXPECT_EQ(names, listed);
    EXPECT_EQ(list.toolTip(), "Select Solitaire Game");
    EXPECT_EQ(list.font().pixelSize(), 12);
    EXPECT_TRUE(list.font().bold());
    // Row pitch is 15 pixels, measured from the tops of the first two rows.
    EXPECT_EQ(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top(), 15);
    EXPECT_EQ(list.palette().color(QPalette::Base), list.palette().color(QPalette::ToolTipBase));
    // Nothing is chosen at start, and the start panel stays visible until a game is chosen.
    EXPECT_EQ(list.currentRow(), -1);

    EXPECT_EQ(launcher.Image1()->geometry(), QRect(214, 5, 72, 104));
    EXPECT_EQ(launcher.Image1()->toolTip(), "Click for Info...");
    EXPECT_EQ(launcher.HelpButton()->geometry(), QRect(300, 80, 25, 25));
    EXPECT_EQ(launcher.HelpButton()->toolTip(), "Help...");
    EXPECT_EQ(launcher.ImagePanel()->geometry(), QRect(3, 109, 324, 129));
    EXPECT_EQ(launcher.GameImage()->geometry(), QRect(2, 2, 320, 125));
    EXPECT_EQ(launcher.StartPanel()->geometry(), QRect(72, 72, 185, 41));
    EXPECT_FALSE(launcher.StartPanel()->isHidden());

    // The launcher's background colour matches the top-left pixel of the JESTER1 picture.
    const QColor jesterGround = RenderShellPicture("JESTER1").pixelColor(0, 0);
    EXPECT_EQ(launcher.palette().color(QPalette::Window), jesterGround);
    EXPECT_FALSE(launcher.TrayMode());
}

// In tray mode the whole program goes to the tray, the open game too, and the tray's
// "&Restore" brings every window back.
TEST_F(LauncherTest, TheTrayTakesEveryWindowAndRestoreBringsThemBack) {
    TSolitaireForm& launcher = Start({{"MinimizeToTray", "True"}});
    // Row 6 is Klondike; with MinimizeToTray on, the tray must exist once a game is open.
    launcher.GameSelectListBox()->setCurrentRow(6);
    launcher.GameSelectListBoxClick();
    GameWindow* klondike = Window("TKlondikeForm");
    ASSERT_NE(klondike, nullptr);
    ASSERT_NE(launcher.Tray(), nullptr);

    // Going to the tray hides the launcher and the open game alike.
    launcher.GoToTray();
    EXPECT_FALSE(launcher.isVisible());
    EXPECT_FALSE(klondike->isVisible());
    // The Restore action is searched for among the menu's children first, then among its listed
    // actions, since an action may be listed without being a child.
    QAction* restore = launcher.Tray()->TrayPopupMenu().findChild<QAction*>("Restore1");
    if (restore == nullptr)
        for (QAction* action : launcher.Tray()->TrayPopupMenu().actions())
            if (action->objectName() == "Restore1") restore = action;
    ASSERT_NE(restore, nullptr);
    restore->trigger();
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_TRUE(klondike->isVisible());
    // The same pointer shows the window was hidden and shown again, not rebuilt.
    EXPECT_EQ(Window("TKlondikeForm"), klondike) << "the game came back as it was";
}

TEST_F(LauncherTest, EntryWiresTheShellToThePreferencesAndTheLauncher) {
    // The colour value is read low byte first as red: 0x20 red, 0x40 green, 0x80 blue, as the
    // table colour check below expects.
    TSolitaireForm& launcher = Start({{"MinimizeToTray", "True"}, {"BackgroundColor", "$00804020"}});
    EXPECT_TRUE(launcher.TrayMode());
    // A game opened from the launcher lies on the player's table colour.
    launcher.GameSelectListBox()->setCurrentRow(6);
    launcher.GameSelectListBoxClick();
    ASSERT_NE(Window("TKlondikeForm"), nullptr);
    EXPECT_EQ(Window("TKlondikeForm")->TableColor(), QColor(0x20, 0x40, 0x80));

    TPreferencesDlg& preferences = *PreferencesDlg();
    // Each setting is flipped both ways, so a link that always reports one value fails: sound
    // follows DoSound, deal animation follows DoAnimation, and the launcher's CloseAllowed follows
    // the shell.
    for (bool on : {true, false}) {
        preferences.DoSound = on;
        preferences.DoAnimation = !on;
        EXPECT_EQ(SoundPreferenceOn(), on);
        EXPECT_EQ(Shell().dealAnimation(), !on);
        Shell().setCloseAllowed(on);
        EXPECT_EQ(launcher.CloseAllowed, on);
    }
}

TEST_F(LauncherSelectionTest, ChoosingKlondikeOpensTheWindowOfThePreferredCardSize) {
    struct Case {
        const char* cardSize;
        const char* opens;
        const char* staysShut;
        _CardSize size;
    };
    // CardSize "1" must open the large Klondike window and "0" the small one, never both.
    for (const Case& c : {Case{"1", "TKlondikeForm", "TsKlondikeForm", CZ_LARGE},
                          Case{"0", "TsKlondikeForm", "TKlondikeForm", CZ_SMALL}}) {
        SCOPED_TRACE(c.opens);
        TSolitaireForm& launcher = Start({{"CardSize", c.cardSize}});
        launcher.show();
        QListWidget& list = *launcher.GameSelectListBox();
        // The row is scrolled into view so its rectangle lies inside the viewport where the click
        // lands.
        list.scrollToItem(list.item(kKlondikeRow));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                          list.visualItemRect(list.item(kKlondikeRow)).center());
        GameWindow* window = Window(c.opens);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Window(c.staysShut), nullptr);
        EXPECT_EQ(CardImagery::GetCardSize(), c.size);
        // After a choice the start panel is hidden and LastListIndex records the row.
        EXPECT_TRUE(launcher.StartPanel()->isHidden());
        EXPECT_EQ(launcher.LastListIndex, kKlondikeRow);

        // The same entry again leaves the open game alone.
        EXPECT_FALSE(Choose(launcher, kKlondikeRow));
        EXPECT_EQ(Window(c.opens), window);
        EXPECT_TRUE(window->isVisible());
        window->close();
    }
}

TEST_F(LauncherSelectionTest, F1OpensTheHelpAndTheArrowKeysChooseAsClicksDo) {
    TSolitaireForm& launcher = Start();
    launcher.show();
    launcher.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&launcher));
    QListWidget& list = *launcher.GameSelectListBox();
    // F1 on the list opens a top-level widget named HelpViewer; it is closed again so it does not
    // stay open into the rest of the test.
    QTest::keyClick(&list, Qt::Key_F1);
    const auto helpShown = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "HelpViewer" && window->isVisible()) return true;
        return false;
    };
    EXPECT_TRUE(helpShown());
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "HelpViewer") window->close();

    // Down from the row above Klondike selects Klondike and opens its window, as a click would.
    list.setCurrentRow(kKlondikeRow - 1);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(launcher.LastListIndex, kKlondikeRow);
    EXPECT_NE(Window("TKlondikeForm"), nullptr);
}

TEST_F(LauncherSelectionTest, AnotherGameOrAnotherCardSizeClosesTheOpenGame) {
    TSolitaireForm& launcher = Start();
    Choose(launcher, kKlondikeRow);
    ASSERT_NE(Window("TKlondikeForm"), nullptr);
    // The cache key is kept to show that the preview changes when another game is chosen.
    const qint64 klondikePreview = PreviewKey(launcher);

    // Another game: the open game goes and the new game's window and picture show.
    EXPECT_FALSE(Choose(launcher, kFreeCellRow));
    EXPECT_EQ(Window("TKlondikeForm"), nullptr);
    EXPECT_NE(Window("TFreeCellForm"), nullptr);
    EXPECT_NE(PreviewKey(launcher), klondikePreview);
    EXPECT_EQ(launcher.LastListIndex, kFreeCellRow);

    Choose(launcher, kKlondikeRow);
    ASSERT_NE(Window("TKlondikeForm"), nullptr);
    // The same Klondike entry under a new card size closes the large window and opens the small
    // one, unlike choosing the same entry at the same size.
    Preferences().cardSize = CZ_SMALL;
    Choose(launcher, kKlondikeRow);
    EXPECT_EQ(Window("TKlondikeForm"), nullptr);
    EXPECT_NE(Window("TsKlondikeForm"), nullptr);
}

// Coming back to a game shows its miniature as it was the first time, pixel for pixel.
TEST_F(LauncherSelectionTest, AGameChosenAgainShowsTheSamePreview) {
    TSolitaireForm& launcher = Start();
    Choose(launcher, kKlondikeRow);
    // Whole images are compared, so the check fails on any pixel that differs, not only when a
    // different pixmap is set.
    const QImage first = launcher.GameImage()->pixmap().toImage();
    ASSERT_FALSE(first.isNull());
    Choose(launcher, kFreeCellRow);
    EXPECT_NE(launcher.GameImage()->pixmap().toImage(), first);
    Choose(launcher, kKlondikeRow);
    EXPECT_EQ(launcher.GameImage()->pixmap().toImage(), first);
}

TEST_F(LauncherSelectionTest, AGameThatRefusesToCloseStaysAndKeepsItsEntry) {
    TSolitaireForm& launcher = Start();
    Choose(launcher, kKlondikeRow);
    GameWindow* klondike = Window("TKlondikeForm");
    ASSERT_NE(klondike, nullptr);
    PlayFiveMoves(*klondike);
    const qint64 klondikePreview = PreviewKey(launcher);

    QString question;
    // Cancel answers Klondike's quit question, so FreeCell never opens.
    WhenModal<QMessageBox>([&question](QMessageBox& box) {
        question = box.text();
        box.button(QMessageBox::Cancel)->click();
    });
    // No requirements dialog came up; the refusal came from the game itself.
    EXPECT_FALSE(Choose(launcher, kFreeCellRow));
    EXPECT_EQ(question, "Quit this game of Klondike?");
    EXPECT_FALSE(launcher.CloseAllowed);
    EXPECT_EQ(Window("TKlondikeForm"), klondike);
    EXPECT_TRUE(klondike->isVisible());
    // Selection, LastListIndex and preview all stay on Klondike as though FreeCell had never been
    // chosen.
    EXPECT_EQ(launcher.GameSelectListBox()->currentRow(), kKlondikeRow);
    EXPECT_EQ(launcher.LastListIndex, kKlondikeRow);
    EXPECT_EQ(PreviewKey(launcher), klondikePreview);
}

TEST_F(LauncherSelectionTest, ClosingTheLauncherClosesTheGameFirstAndStaysWhenItRefuses) {
    TSolitaireForm& launcher = Start();
    launcher.show();
    int closed = 0;
    // Counts the launcher's Closed signal to show it closed exactly once.
    QObject::connect(&launcher, &TSolitaireForm::Closed, [&closed] { ++closed; });
    Choose(launcher, kKlondikeRow);
    PlayFiveMoves(*Window("TKlondikeForm"));

    // The first close is answered Cancel and the second OK, each with its own armed answer.
    for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        WhenModal<QMessageBox>([answer](QMessageBox& box) { box.button(answer)->click(); });
        launcher.close();
    }
    // Cancel kept both windows; OK let the game go and then the launcher.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(launcher.isVisible());
    EXPECT_EQ(Window("TKlondikeForm"), nullptr);
}

TEST_F(LauncherSelectionTest, DesktopChecksRefuseNarrowDesktopsWithTheGamesMessage) {
    const QString svgaLarge =
        " requires at least SVGA (800x600) desktop area to play using the large card preference.\n\n"
        "Increase your desktop area or select the small card size preference.";
    const QString xgaLarge =
        " requires at least XGA (1024x768) desktop area to play using the large card preference.\n\n"
        "Increase your desktop area or select the small card size preference.";
    const QString svga =
        " requires at least SVGA (800x600) desktop area to play.\n\n"
        "Increase your desktop area to play.";
    constexpr int kDoubleKlondikeRow = 1;
    struct Case {
        int width;
        const char* cardSize;
        int row;
        QString message;  // empty: the game opens
    };
    // At 799 pixels, large-card Klondike and FreeCell get the SVGA message while small cards open;
    // Double Klondike with large cards needs 1024, so 1023 is still refused, and with small cards
    // it needs 800.
    const Case cases[] = {
        {799, "1", kKlondikeRow, "Klondike" + svgaLarge},
        {800, "1", kKlondikeRow, ""},
        {799, "0", kKlondikeRow, ""},
        {799, "1", kFreeCellRow, "FreeCell" + svgaLarge},
        {799, "1", kDoubleKlondikeRow, "Double Klondike" + xgaLarge},
        {1023, "1", kDoubleKlondikeRow, "Double Klondike" + xgaLarge},
        {1024, "1", kDoubleKlondikeRow, ""},
        {799, "0", kDoubleKlondikeRow, "Double Klondike" + svga},
        {800, "0", kDoubleKlondikeRow, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " pixels, CardSize=" << c.cardSize << ", row " << c.row);
        // The width is set before Start so the launcher built for the case sees it.
        desktopWidth = c.width;
        TSolitaireForm& launcher = Start({{"CardSize", c.cardSize}});
        const std::optional<Requirement> seen = Choose(launcher, c.row);
        // The dialog comes up exactly when the case expects a message.
        EXPECT_EQ(seen.has_value(), !c.message.isEmpty());
        if (seen) {
            EXPECT_EQ(seen->message, c.message);
            EXPECT_TRUE(seen->preferencesOffered);
            // The list keeps the entry although nothing opened; its picture shows.
            EXPECT_EQ(launcher.GameSelectListBox()->currentRow(), c.row);
            EXPECT_TRUE(launcher.StartPanel()->isHidden());
        }
        // Whether a window opened is checked only for the Klondike rows, under the name for the
        // card size.
        if (c.row == kKlondikeRow) {
            EXPECT_EQ(Window(c.cardSize == std::string("1") ? "TKlondikeForm" : "TsKlondikeForm") != nullptr,
                      c.message.isEmpty());
        }
        // Game windows are closed between cases so the next case starts with none open.
        launcher.CloseGameWindows();
    }
    // Beleaguered Castle has a single requirement and words it the same for any reason.
    const GameEntry& castle = *FindGame("Beleaguered Castle");
    // Beleaguered Castle is given the XGA shortfall, yet its message uses the SVGA wording for
    // large cards.
    EXPECT_EQ(DisplayRequirementMessage(castle, DISPLAY_NEEDS_XGA), "Beleaguered Castle" + svgaLarge.toStdString());
}

// A game the desktop is too narrow for is refused before the open game is touched.
TEST_F(LauncherSelectionTest, AGameThatCannotOpenLeavesTheRunningGameOpen) {
    constexpr int kDoubleKlondikeRow = 1;
    // 1000 pixels is wide enough for large-card Klondike but short of the 1024 that large-card
    // Double Klondike needs.
    desktopWidth = 1000;
    TSolitaireForm& launcher = Start({{"CardSize", "1"}});
    ASSERT_FALSE(Choose(launcher, kKlondikeRow));
    GameWindow* klondike = Window("TKlondikeForm");
    ASSERT_NE(klondike, nullptr);
    PlayFiveMoves(*klondike);
    const std::optional<Requirement> seen = Choose(launcher, kDoubleKlondikeRow);
    ASSERT_TRUE(seen);
    EXPECT_EQ(Window("TKlondikeForm"), klondike) << "Klondike is still open";
    EXPECT_TRUE(klondike->isVisible());
    // Five moves still recorded: the refused game never reached the quit question.
    EXPECT_EQ(klondike->Game().MoveCount(), 5);
    // Klondike has moves, so closing it asks; OK is armed for that question.
    WhenModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    launcher.CloseGameWindows();
}

TEST_F(LauncherSelectionTest, DesktopCheckTableForEveryGame) {
    // Large cards: the five single-requirement games need 800 pixels, the others 1024.
    // Small cards: the five need nothing, the others 800.
    for (const GameEntry& game : GameRegistry()) {
        SCOPED_TRACE(game.listText);
        for (int width : {799, 800, 1023, 1024}) {
            // The flags passed are computed as the launcher would from the width; at 800, for
            // example, under800 is false and under1024 true.
            const bool under800 = width < 800;
            const bool under1024 = width < 1024;
            const DisplayShortfall large = CheckDesktop(game, CZ_LARGE, under800, under1024);
            const DisplayShortfall small = CheckDesktop(game, CZ_SMALL, under800, under1024);
            // With fitsSvga set, large cards need 800 and small need nothing; without it, large
            // cards need 1024 and small need 800.
            if (game.fitsSvga) {
                EXPECT_EQ(large, under800 ? DISPLAY_NEEDS_SVGA : DISPLAY_FITS) << width;
                EXPECT_EQ(small, DISPLAY_FITS) << width;
            } else {
                EXPECT_EQ(large, under1024 ? DISPLAY_NEEDS_XGA : DISPLAY_FITS) << width;
                EXPECT_EQ(small, under800 ? DISPLAY_NEEDS_SVGA : DISPLAY_FITS) << width;
            }
        }
    }
    int singleRequirement = 0;
    for (const GameEntry& game : GameRegistry()) singleRequirement += game.fitsSvga ? 1 : 0;
    // Exactly five registered games are marked fitsSvga.
    EXPECT_EQ(singleRequirement, 5);
}

TEST_F(LauncherSelectionTest, APaletteDisplayGetsTheColourMessageWithoutPreferences) {
    // A colour depth of 8 bits is below the high-colour requirement, so every choice is refused.
    colorDepth = 8;
    TSolitaireForm& launcher = Start();
    const qint64 startPicture = PreviewKey(launcher);
    const std::optional<Requirement> seen = Choose(launcher, kKlondikeRow);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->message,
              "Tablewise requires at least high-color (16-bit) color palette setting to play.\n\n"
              "Please press the Help button below for more information.");
    // This message comes with the Preferences button hidden, since changing card size would not
    // help.
    EXPECT_FALSE(seen->preferencesOffered);
    EXPECT_FALSE(SysRequirementsForm()->PrefButton()->isHidden());
    // Nothing changes: the start picture, the start panel, LastListIndex still -1 and no game
    // window.
    EXPECT_EQ(PreviewKey(launcher), startPicture);
    EXPECT_FALSE(launcher.StartPanel()->isHidden());
    EXPECT_EQ(launcher.LastListIndex, -1);
    EXPECT_EQ(Window("TKlondikeForm"), nullptr);
}

// The title's shadow is painted as plain text: a graphics effect needs an alpha
// channel, and on a 256-colour display it crashed the program.
TEST_F(LauncherTest, RequirementsDialogNeedsNoGraphicsEffect) {
    Start();
    // No child widget of the dialog carries a graphics effect, while the separate shadow label is
    // present.
    for (const QWidget* widget : SysRequirementsForm()->findChildren<QWidget*>())
        EXPECT_EQ(widget->graphicsEffect(), nullptr) << widget->objectName().toStdString();
    EXPECT_NE(SysRequirementsForm()->findChild<QLabel*>("RxLabel1Shadow"), nullptr);
}

TEST_F(LauncherTest, RequirementsDialogLeadsToThePreferencesAndTheHelp) {
    Start();
    std::vector<int> topics;
    // Help requests are recorded by topic instead of opening the help viewer.
    Shell().showHelp = [&topics](int topic) { topics.push_back(topic); };
    TSysRequirementsForm& dialog = *SysRequirementsForm();
    EXPECT_EQ(dialog.windowTitle(), "Tablewise!");
    EXPECT_EQ(dialog.size(), QSize(313, 297));
    // The dialog has no close button; OK is its default button.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(dialog.OKButton()->isDefault());

    bool preferencesShown = false;
    // While the dialog is up, F1 and the Help button each request help, then the Preferences
    // answer is armed before that button is pressed, because the preferences dialog is modal too.
    WhenModal<TSysRequirementsForm>([this, &preferencesShown](TSysRequirementsForm& shown) {
        QTest::keyClick(&shown, Qt::Key_F1);
        shown.HelpBtn()->click();
        WhenModal<TPreferencesDlg>([&preferencesShown](TPreferencesDlg& preferences) {
            preferencesShown = true;
            preferences.close();
        });
        shown.PrefButton()->click();
    });
    // The second argument shows the Preferences button; the call returns once the armed answers
    // have run.
    dialog.ShowMessage("Too narrow.", true);
    EXPECT_TRUE(preferencesShown);
    // Pressing Preferences took the dialog down, and both help requests asked for topic 500.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(topics, (std::vector<int>{500, 500}));
}

}  // namespace
