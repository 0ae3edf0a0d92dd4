#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "games/game_window.h"
#include "games/pile_widget.h"
#include "games/registry.h"
#include "games/shell_services.h"
#include "shell/celebration/win_form.h"
#include "shell/launcher/display_probe.h"
#include "shell/launcher/solitaire_form.h"
#include "shell/launcher/tablewise_app.h"
#include "support/quiet_preferences.h"
#include "support/random_play.h"
#include "support/scratch_folder.h"
#include "support/table_invariants.h"

// The whole program's long-lived windows on a settings file of their own, quiet, on a
// desktop wide enough for every game; put back as they were afterwards.
class MonkeyShell {
public:
    MonkeyShell() : savedShell_(Shell()), savedDisplay_(DesktopDisplay()) {
        Shell().settingsFile = folder_.Path() / "Solitaire.ini";
        DesktopDisplay() = {[] { return 1280; }, [] { return 24; }};
        WriteQuietPreferences(Shell().settingsFile);
        session_ = std::make_unique<TablewiseSession>();
    }
    ~MonkeyShell() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const GameEntry& game : GameRegistry())
            for (const std::string& name : {game.largeWindowClass, game.smallWindowClass})
                if (QPointer<GameWindow>& window = WindowReference(name)) delete window.data();
        session_.reset();
        Shell() = savedShell_;
        DesktopDisplay() = savedDisplay_;
    }
    MonkeyShell(const MonkeyShell&) = delete;
    MonkeyShell& operator=(const MonkeyShell&) = delete;

    TSolitaireForm& Launcher() { return *session_->launcher; }

private:
    ScratchFolder folder_;
    ShellServices savedShell_;
    DisplayProbe savedDisplay_;
    std::unique_ptr<TablewiseSession> session_;
};

// Random presses, drags, double-clicks, keys and menu commands on a game window, with
// the shell's dialogs opened now and then. Every menu, box and dialog that comes up is
// answered at random and closed, so that nothing waits for a person. After the run the
// table is checked: every card once, sound columns, undo back to the table where the
// history last stood empty.
class Monkey {
public:
    struct Figures {
        long events = 0;
        long answered = 0;  // menus, boxes and dialogs closed
        long played = 0;    // events after which the game counted more moves
        long failures = 0;
        std::vector<std::string> broken;
    };

    Monkey(MonkeyShell& shell, std::uint32_t seed) : shell_(shell), random_(seed) {
        answerer_.setInterval(1);
        QObject::connect(&answerer_, &QTimer::timeout, &answerer_, [this] { AnswerWhatIsUp(); });
        answerer_.start();
    }
    ~Monkey() { answerer_.stop(); }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // `events` random events on the window of the game at that size; a window the
    // monkey closes is opened again.
    void Run(const GameEntry& entry, _CardSize size, int events) {
        for (int i = 0; i < events; ++i) {
            if (!window_) Open(entry, size);
            const int moves = window_->Game().MoveCount();
            const QPointer<GameWindow> before = window_;
            Act();
            ++figures.events;
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (window_ && !window_->isVisible()) Release();
            if (!window_) continue;
            if (window_ == before && window_->Game().MoveCount() > moves) ++figures.played;
            trail_->Note();
            if (i % 50 == 0) Check(entry, size, invariants::SoundTable(window_->Game()));
        }
        if (!window_) Open(entry, size);
        Check(entry, size, invariants::SoundTable(window_->Game()));
        if (finished) finished(*window_);
        Check(entry, size, trail_->UndoAll());
        CloseSideWindows();
        LetGoOfButtons();
        Release();
    }

    Figures figures;
    // Sees each window as the monkey leaves it, before the undo back to the deal.
    std::function<void(GameWindow&)> finished;

private:
    void Open(const GameEntry& entry, _CardSize size) {
        window_ = OpenGameWindow(entry, size, static_cast<std::uint32_t>(random_()));
        if (!QTest::qWaitForWindowExposed(window_.data())) {
            const QRect frame = window_->geometry();
            Check(entry, size,
                  "the window never showed (" + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
                      std::to_string(frame.width()) + "x" + std::to_string(frame.height()) +
                      (window_->isMinimized() ? ", minimised" : "") + (window_->isVisible() ? "" : ", hidden") + ")");
        }
        trail_ = std::make_unique<UndoTrail>(window_->Game());
    }

    // A press whose release went to a menu or a window that is gone leaves the button
    // held for the whole application; the next test's first press must not find it so.
    void LetGoOfButtons() {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QGuiApplication::mouseButtons().testFlag(button))
                QTest::mouseRelease(window_->windowHandle(), button, {}, QPoint(0, 0));
    }

    // The window closed (or about to go): released with the trail that watched it.
    void Release() {
        trail_.reset();
        delete window_.data();
    }

    void Check(const GameEntry& entry, _CardSize size, const std::string& broken) {
        if (broken.empty()) return;
        ++figures.failures;
        figures.broken.push_back(entry.listText + (size == CZ_SMALL ? " (small)" : " (large)") + ": " + broken);
    }

    int Below(int n) { return n > 0 ? static_cast<int>(random_() % static_cast<unsigned>(n)) : 0; }

    QPoint AnyPoint(const QWidget& widget) {
        return {Below(std::max(1, widget.width())), Below(std::max(1, widget.height()))};
    }

    // The pile under a random point of the window, or the window itself.
    QWidget& AnyTarget(QPoint& at) {
        at = AnyPoint(*window_);
        if (QWidget* child = window_->childAt(at); qobject_cast<PileWidget*>(child)) {
            at = child->mapFrom(window_.data(), at);
            return *child;
        }
        return *window_;
    }

    // A point on a card of a random pile: where presses mostly land.
    std::pair<QWidget*, QPoint> OnACard() {
        std::vector<PileWidget*> piles;
        for (const auto& view : window_->Game().Views())
            if (PileWidget* pile = window_->WidgetFor(*view); pile && pile->isVisible()) piles.push_back(pile);
        if (piles.empty()) return {window_.data(), AnyPoint(*window_)};
        PileWidget* pile = piles[random_() % piles.size()];
        const TCardPileView& view = pile->View();
        const int count = view.Pile.GetCardCount();
        if (count == 0 || random_() % 4 == 0) return {pile, AnyPoint(*pile)};
        const auto grip = view.GripPoint(Below(count));
        return {pile, grip ? QPoint(grip->first, grip->second) : AnyPoint(*pile)};
    }

    Qt::MouseButton AnyButton() {
        const unsigned dice = random_() % 10;
        return dice < 7 ? Qt::LeftButton : dice < 9 ? Qt::RightButton : Qt::MiddleButton;
    }

    Qt::KeyboardModifiers AnyModifiers() {
        const unsigned dice = random_() % 10;
        return dice < 7 ? Qt::NoModifier : dice < 8 ? Qt::ShiftModifier : dice < 9 ? Qt::ControlModifier : Qt::AltModifier;
    }

    void Act() {
        const unsigned dice = random_() % 100;
        if (dice < 30) return Press();
        if (dice < 55) return Drag();
        if (dice < 65) return DoubleClick();
        if (dice < 80) return Key();
        if (dice < 90) return MenuCommand();
        if (dice < 96) return ShellWindow();
        if (dice < 98) return Resize();
        return CloseWindow();
    }

    void Press() {
        auto [widget, at] = OnACard();
        if (random_() % 3 == 0) widget = &AnyTarget(at);
        const Qt::MouseButton button = AnyButton();
        const QPointer<QWidget> target = widget;
        QTest::mousePress(target.data(), button, AnyModifiers(), at);
        if (target) QTest::mouseRelease(target.data(), button, Qt::NoModifier, at);
    }

    // A click, then the second press that makes it a double-click. The first press may
    // play beyond Undo's reach (Queen of Italy's base choice), so the trail notes the
    // table between the two.
    void DoubleClick() {
        auto [widget, at] = OnACard();
        const QPointer<QWidget> target = widget;
        const Qt::KeyboardModifiers modifiers = AnyModifiers();
        QTest::mouseClick(target.data(), Qt::LeftButton, modifiers, at);
        if (!target || !trail_) return;
        trail_->Note();
        QMouseEvent second(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           modifiers);
        QApplication::sendEvent(target.data(), &second);
        if (target) QTest::mouseRelease(target.data(), Qt::LeftButton, modifiers, at);
    }

    // Press on a card, a few moves over the table, release anywhere.
    void Drag() {
        auto [widget, at] = OnACard();
        const QPointer<QWidget> from = widget;
        QTest::mousePress(from.data(), Qt::LeftButton, Qt::NoModifier, at);
        const int steps = 1 + Below(5);
        QPoint inWindow = from ? from->mapTo(window_.data(), at) : QPoint();
        for (int step = 0; step < steps && from && window_; ++step) {
            inWindow = AnyPoint(*window_);
            const QPoint local = from->mapFrom(window_.data(), inWindow);
            QMouseEvent move(QEvent::MouseMove, local, from->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(from.data(), &move);
        }
        if (from && window_) QTest::mouseRelease(from.data(), Qt::LeftButton, Qt::NoModifier,
                                                 from->mapFrom(window_.data(), inWindow));
    }

    void Key() {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_Menu, Qt::NoModifier},   {Qt::Key_F10, Qt::ShiftModifier},
            {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_R, Qt::ControlModifier}, {Qt::Key_P, Qt::ControlModifier},
            {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_F1, Qt::NoModifier},     {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_A, Qt::NoModifier},      {Qt::Key_F2, Qt::NoModifier},     {Qt::Key_Space, Qt::ShiftModifier},
            {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Right, Qt::NoModifier},  {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},
        };
        const auto& [key, modifiers] = keys[random_() % keys.size()];
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == window_.data() ? focus : window_.data();
        QTest::keyClick(target, key, modifiers);
    }

    // The game's menu, from the keyboard or a right-click on the bare table: the
    // answerer picks a command from it or closes it.
    void MenuCommand() {
        if (random_() % 2) {
            QTest::keyClick(window_.data(), Qt::Key_Menu);
            return;
        }
        QPoint at = AnyPoint(*window_);
        QWidget& target = AnyTarget(at);
        QTest::mousePress(&target, Qt::RightButton, Qt::NoModifier, at);
    }

    // The shell's windows: the about box, help, the win window, the statistics and the
    // preferences (the last two also come from the game's menu and keys).
    void ShellWindow() {
        switch (random_() % 5) {
            case 0:
                shell_.Launcher().Image1Click();
                break;
            case 1:
                shell_.Launcher().HelpButtonClick();
                break;
            case 2:
                window_->ShowWinWindow();
                break;
            case 3:
                window_->ShowStatistics();
                break;
            default:
                CloseSideWindows();
        }
    }

    // As a window manager would let a player: never below the window's minimum, nor
    // below a size a hand can still grab.
    void Resize() {
        const QSize size(window_->width() + Below(201) - 100, window_->height() + Below(201) - 100);
        const QSize smallest = window_->minimumSize().expandedTo(QSize(kSmallestGrab, kSmallestGrab));
        window_->resize(size.expandedTo(smallest).boundedTo(window_->maximumSize()));
    }

    static constexpr int kSmallestGrab = 100;

    void CloseWindow() { window_->close(); }

    // Every window besides the launcher and the game windows goes: the about box, help,
    // the peek window.
    void CloseSideWindows() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != &shell_.Launcher() && !qobject_cast<GameWindow*>(top) &&
                !qobject_cast<QMenu*>(top) && !top->isModal())
                top->close();
    }

    // Runs while a menu or a modal window waits: picks one of its choices or closes it.
    // A choice that opens another window is made after this returns, so that the
    // answerer is free to answer that one too.
    void AnswerWhatIsUp() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++figures.answered;
            auto* menu = qobject_cast<QMenu*>(popup);
            std::vector<QAction*> choices;
            if (menu)
                for (QAction* action : menu->actions())
                    if (action->isEnabled() && action->isVisible() && !action->isSeparator()) choices.push_back(action);
            popup->close();
            if (!choices.empty() && random_() % 4)
                QMetaObject::invokeMethod(choices[random_() % choices.size()], &QAction::trigger, Qt::QueuedConnection);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (modal != lastModal_) {
            lastModal_ = modal;
            pokes_ = 0;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++figures.answered;
            const QList<QAbstractButton*> buttons = box->buttons();
            if (buttons.isEmpty()) box->reject();
            else buttons[static_cast<int>(random_() % static_cast<unsigned>(buttons.size()))]->click();
        } else if (auto* win = qobject_cast<TWinForm*>(modal)) {
            ++figures.answered;
            static constexpr int kAnswers[] = {TWinForm::kOkResult, TWinForm::kNewGameResult,
                                               TWinForm::kStatisticsResult};
            win->done(kAnswers[random_() % 3]);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // A few presses of the dialog's own buttons first, then away with it.
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled()) buttons.push_back(button);
            if (pokes_ < 3 && !buttons.isEmpty() && random_() % 2) {
                ++pokes_;
                QAbstractButton* button = buttons[static_cast<int>(random_() % static_cast<unsigned>(buttons.size()))];
                QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
                return;
            }
            ++figures.answered;
            dialog->reject();
        } else {
            ++figures.answered;
            modal->close();
        }
    }

    MonkeyShell& shell_;
    std::mt19937 random_;
    QTimer answerer_;
    QPointer<GameWindow> window_;
    std::unique_ptr<UndoTrail> trail_;
    QPointer<QWidget> lastModal_;
    int pokes_ = 0;
};
