#include "games/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <map>
#include <utility>

#include "cards/card_imagery.h"
#include "games/drag_layer.h"
#include "games/hint_show.h"
#include "games/keyboard_play.h"
#include "games/solver_assistant.h"
#include "services/profile.h"
#include "services/winnable_deals.h"
#include "games/peek_window.h"
#include "games/pile_widget.h"
#include "games/shell_services.h"
#include "games/table_colour.h"
#include "games/window_placement.h"

namespace {

const char* const kMessageCaption = "Tablewise!";
const char* const kNoMovesLeft = "No moves left.";
// Said beside a hinted move that is not the first of a line proven to win.
const char* const kNoWinProvenYet = "No win is proven from here yet: this move makes the most progress found.";
const char* const kNoWinLeft = "No win is possible from here: this move makes the most progress found.";
const char* const kSelectDealCaption = "Select Deal";
const char* const kSelectDealPrompt = "Deal number (0 to 4294967295):";
// In some games a proof is rare: past this wait, New Game deals as usual and says so.
constexpr std::chrono::milliseconds kLongestWinnableDealWait{15'000};
const char* const kNoWinnableDealInTime =
    "No deal was proven winnable in time, so this one is dealt as usual: it may not be "
    "winnable, and its game counts with your usual statistics.";
// The outer minimum heights of the layouts count the caption and frame.
constexpr int kCaptionAndFrameHeight = 30;
// A table colour value from which the table counts as light: 0x7FFFFF.
constexpr std::uint32_t kLightTableFrom = 8388607;

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

Modifiers ModifiersOf(const QInputEvent& event) {
    return {event.modifiers().testFlag(Qt::ShiftModifier), event.modifiers().testFlag(Qt::ControlModifier)};
}

}  // namespace

GameWindow::GameWindow(const GameEntry& entry, _CardSize size, std::optional<std::uint32_t> firstDealSeed)
    : entry_(entry),
      layout_(*entry.LayoutFor(size)),
      chosenDealSeed_(firstDealSeed),
      longestWinnableDealWait_(kLongestWinnableDealWait) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromStdString(size == CZ_SMALL ? entry.smallWindowClass : entry.largeWindowClass));
    setWindowTitle(QString::fromStdString(layout_.initialCaption.empty() ? entry.constants.gameName
                                                                         : layout_.initialCaption));
    ApplySizing();
    new placement::Keeper(*this, layout_.placementSection, false);  // owned by the window
    setAutoFillBackground(true);
    QPalette table = palette();
    table.setColor(QPalette::Window, ColorFromTableValue(kDefaultTableValue));
    setPalette(table);
    setFocusPolicy(Qt::StrongFocus);

    CardImagery::EnsureLoaded();
    game_ = entry.make(layout_, *this, Shell().settingsFile);
    for (const auto& view : game_->Views()) piles_.push_back(new PileWidget(*view, *this));
    BuildTableLabel();
    dragLayer_ = new DragLayer(*this);
    keyboard_ = std::make_unique<KeyboardPlay>(*this, *dragLayer_);
    BuildMenu();
    Shell().applyBackground(*this);
    ColourTableLabel();
    game_->Create();
    SyncMenu();
    if (game_->WinnableDealsOnly()) FollowWinnableDealsOption();
    // The whole table shows at the first paint: its pictures are made together.
    CardImagery::RenderPicturesOf(CardsShown(*game_));
}

void GameWindow::ApplySizing() {
    switch (layout_.sizing) {
    case WindowSizing::Fixed:
        setFixedSize(layout_.clientWidth, layout_.clientHeight);
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        break;
    case WindowSizing::FixedWidth:
        resize(layout_.clientWidth, layout_.clientHeight);
        setFixedWidth(layout_.clientWidth);
        break;
    case WindowSizing::Resizable:
        resize(layout_.clientWidth, layout_.clientHeight);
        break;
    }
    if (layout_.minimumHeight > 0 && layout_.sizing != WindowSizing::Fixed)
        setMinimumHeight(layout_.minimumHeight - kCaptionAndFrameHeight);
}

void GameWindow::BuildTableLabel() {
    if (!layout_.label) return;
    const TableLabel& label = *layout_.label;
    tableLabel_ = new QLabel(QString::fromStdString(label.text), this);
    tableLabel_->setObjectName("Label1");
    tableLabel_->setGeometry(label.left, label.top, label.width, label.height);
    QFont font("Arial");
    font.setPixelSize(label.fontHeight);
    font.setItalic(true);
    tableLabel_->setFont(font);
    tableLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    FitTableLabel();
}

// The label grows to show its whole text ("Second Pass" is longer than the first, and
// the font may stand in for a narrower one); it never shrinks below its layout size.
void GameWindow::FitTableLabel() {
    const TableLabel& label = *layout_.label;
    const QSize text = tableLabel_->sizeHint();
    tableLabel_->resize(std::max(label.width, text.width()), std::max(label.height, text.height()));
}

void GameWindow::ColourTableLabel() {
    if (tableLabel_ == nullptr) return;
    const bool light = TableValueFromColor(TableColor()) >= kLightTableFrom;
    QPalette palette = tableLabel_->palette();
    palette.setColor(QPalette::WindowText, light ? Qt::black : Qt::white);
    tableLabel_->setPalette(palette);
}

GameWindow::~GameWindow() {
    assistant_.reset();
    if (!placementSaved_) placement::Save(*this, Shell().settingsFile, layout_.placementSection, true);
    delete peek_.data();
    // The pile widgets outlive the game by a moment; they must not hear from its views.
    for (const auto& view : game_->Views()) view->SetObserver({});
    game_.reset();
}

PileWidget* GameWindow::WidgetFor(const TCardPileView& view) const {
    for (PileWidget* pile : piles_)
        if (&pile->View() == &view) return pile;
    return nullptr;
}

QAction* GameWindow::Action(Command command) const {
    for (const auto& [owner, action] : actions_)
        if (owner == command) return action;
    return nullptr;
}

QColor GameWindow::TableColor() const { return palette().color(QPalette::Window); }

void GameWindow::SetTableBitmap(const QPixmap& bitmap) {
    tableBitmap_ = bitmap;
    for (const auto& view : game_->Views()) view->BackgroundMode = bitmap.isNull() ? FS_NORMAL : FS_BITMAP;
    RefreshPiles();
}

void GameWindow::RefreshPiles() {
    for (PileWidget* pile : piles_) pile->Refresh(RedrawKind::Later);
}

// --- menu ---

void GameWindow::BuildMenu() {
    menu_ = new QMenu(this);
    for (const TMenuItem& item : game_->Menu()) {
        if (item.IsSeparator()) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QString::fromStdString(item.Caption));
        action->setObjectName(QString::fromStdString(item.Name));
        // A row may give several shortcuts, ";" between them; the menu shows the first.
        QList<QKeySequence> shortcuts;
        for (const QString& shortcut : QString::fromStdString(item.Shortcut).split(u';', Qt::SkipEmptyParts))
            shortcuts.append(QKeySequence(shortcut));
        if (!shortcuts.isEmpty()) {
            action->setShortcuts(shortcuts);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(action);
        const Command command = item.Cmd;
        connect(action, &QAction::triggered, this, [this, command] { RunGameCommand(command); });
        actions_.emplace_back(command, action);
    }
}

// New Game with winnable deals only waits for a deal proven winnable; a changed option
// makes the deal proven under the old ones, and any hint found, stale.
void GameWindow::RunGameCommand(Command command) {
    if (hintShow_) hintShow_->Stop();
    keyboard_->PutBack();
    // A deal starts with no cursor showing, whichever way it was asked for.
    if (command == Command::NewGame || command == Command::Restart) keyboard_->Hide();
    if (command == Command::NewGame && game_->WinnableDealsOnly() && !Assistant().WinnableDealReady()) {
        WaitForWinnableDeal();
        return;
    }
    RunCommandNow(command);
}

void GameWindow::RunCommandNow(Command command) {
    const TMenuItem* item = game_->MenuItem(command);
    const bool gameOption = item && item->Checkable && command != Command::WinnableDealsOnly;
    game_->RunCommand(command);
    SyncMenu();
    if (command == Command::WinnableDealsOnly) FollowWinnableDealsOption();
    if (gameOption && assistant_) assistant_->OptionsChanged();
}

void GameWindow::WaitForWinnableDeal() {
    setCursor(Qt::BusyCursor);
    newGameWaiting_ = true;
    if (!winnableWait_) {
        winnableWait_ = new QTimer(this);
        winnableWait_->setSingleShot(true);
        connect(winnableWait_, &QTimer::timeout, this, &GameWindow::GiveUpWaitingForWinnableDeal);
    }
    winnableWait_->start(longestWinnableDealWait_);
    Assistant().WhenWinnableDealReady([this] {
        winnableWait_->stop();
        unsetCursor();
        newGameWaiting_ = false;
        RunGameCommand(Command::NewGame);
    });
}

// The search goes on, so the next New Game may well find a proven deal ready.
void GameWindow::GiveUpWaitingForWinnableDeal() {
    if (!std::exchange(newGameWaiting_, false)) return;
    unsetCursor();
    Assistant().DropWinnableDealWish();
    RunCommandNow(Command::NewGame);
    Inform(kNoWinnableDealInTime);
}

SolverAssistant& GameWindow::Assistant() {
    if (!assistant_) assistant_ = std::make_unique<SolverAssistant>(entry_, layout_, Shell().settingsFile, *game_);
    return *assistant_;
}

void GameWindow::ShowHint() {
    if (dragging_ || game_->Won()) return;
    if (!hintShow_) hintShow_ = new HintShow(*this);
    Assistant().RequestHint(
        [this](const solver::Step& step, solver::Verdict verdict) {
            const char* note = verdict == solver::Verdict::Winnable    ? ""
                               : verdict == solver::Verdict::Unwinnable ? kNoWinLeft
                                                                        : kNoWinProvenYet;
            hintShow_->Show(solver::MoveOf(*game_, step), QString::fromUtf8(note));
        },
        [this] { Inform(kNoMovesLeft); });
}

// Turned on, a deal proven winnable is made ready; an untouched table is dealt again
// with it as soon as it is, so the game in front of the player is one of them.
void GameWindow::FollowWinnableDealsOption() {
    if (!game_->WinnableDealsOnly()) {
        if (assistant_) assistant_->KeepWinnableDealReady(false);
        unsetCursor();
        if (winnableWait_) winnableWait_->stop();
        // A New Game still waiting for its proven deal is dealt now, as any deal.
        if (std::exchange(newGameWaiting_, false)) RunGameCommand(Command::NewGame);
        return;
    }
    Assistant().KeepWinnableDealReady(true);
    if (game_->State() == Lifecycle::Untouched && game_->StatisticsSection() == entry_.constants.settingsSection)
        Assistant().WhenWinnableDealReady([this] {
            if (game_->State() == Lifecycle::Untouched) RunGameCommand(Command::NewGame);
        });
}

void GameWindow::SyncMenu() {
    for (const auto& [command, action] : actions_) {
        const TMenuItem* item = game_->MenuItem(command);
        action->setEnabled(item->Enabled);
        action->setCheckable(item->Checkable);
        action->setChecked(item->Checked);
        action->setVisible(item->Visible);
        action->setText(QString::fromStdString(item->Caption));
    }
}

void GameWindow::ShowPopup(QPoint globalPosition) {
    game_->MenuOpening();
    SyncMenu();
    menu_->exec(globalPosition);
}

// --- mouse and keys ---

// The topmost pile under the point: the window's children run from the bottom of the
// stack to its top, and a pile brought to the front moves to their end.
PileWidget* GameWindow::PileAt(QPoint pointInWindow) const {
    const QObjectList& stack = children();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* pile = qobject_cast<PileWidget*>(*it);
        if (pile != nullptr && pile->isVisible() && pile->geometry().contains(pointInWindow)) return pile;
    }
    return nullptr;
}

// A double-click is one click and one double-click to the game, as a player means it:
// the system delivers its second press both as a press and as a double-click, and its
// second release would turn a second stock card; the game hears that press once and
// that release not at all.
void GameWindow::PilePressed(PileWidget& pile, QMouseEvent& event, bool doubleClick) {
    if (hintShow_) hintShow_->Stop();
    keyboard_->Hide();
    const auto button = ButtonOf(event.button());
    if (dragging_ || !button) return;
    const bool left = *button == MouseButton::Left;
    const bool pressAlreadyHeard = doubleClick && left && leftHeld_;
    if (!doubleClick) releaseEndsDoubleClick_ = false;
    if (left) leftHeld_ = true;
    if (!pressAlreadyHeard) {
        const QPoint at = event.position().toPoint();
        game_->MouseDown(pile.View(), *button, ModifiersOf(event), at.x(), at.y());
    }
    if (*button == MouseButton::Right) {
        ShowPopup(event.globalPosition().toPoint());
        return;
    }
    if (doubleClick && left) {
        releaseEndsDoubleClick_ = true;
        game_->DoubleClick(pile.View());
    }
    SyncMenu();
}

void GameWindow::PileMoved(PileWidget& pile, QMouseEvent& event) {
    if (!event.buttons().testFlag(Qt::LeftButton)) return;
    const QPoint inWindow = pile.mapTo(this, event.position().toPoint());
    if (!dragging_) {
        if (!game_->StartDrag(pile.View())) return;
        dragging_ = true;
        dragLayer_->Begin(pile.View(), inWindow);
    }
    dragLayer_->Follow(inWindow);
    PileWidget* under = PileAt(inWindow);
    const bool lands = game_->DragOver(under ? &under->View() : nullptr);
    pile.setCursor(lands ? Qt::ClosedHandCursor : Qt::ForbiddenCursor);
}

void GameWindow::PileReleased(PileWidget& pile, QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    leftHeld_ = false;
    const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    if (dragging_) {
        dragging_ = false;
        dragLayer_->End();
        pile.unsetCursor();
        game_->Drop();
    } else if (!endsDoubleClick && pile.rect().contains(event.position().toPoint())) {
        game_->Click(pile.View());
    }
    SyncMenu();
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    if (hintShow_) hintShow_->Stop();
    keyboard_->Hide();
    const auto button = ButtonOf(event->button());
    if (!button) return;
    if (*button == MouseButton::Right) {
        ShowPopup(event->globalPosition().toPoint());
        return;
    }
    game_->TableMouseDown(*button);
    SyncMenu();
}

// Tab and Shift+Tab are keys of play too: they reach the window before Qt's own focus
// chain would take them.
bool GameWindow::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && PlayKey(static_cast<QKeyEvent&>(*event))) return true;
    return QWidget::event(event);
}

bool GameWindow::PlayKey(const QKeyEvent& event) {
    if (game_->DragSource() != nullptr && !keyboard_->Lifting()) return false;  // the mouse is dragging
    if (!keyboard_->IsPlayKey(event)) return false;
    if (hintShow_) hintShow_->Stop();
    keyboard_->KeyPressed(event);
    SyncMenu();
    return true;
}

void GameWindow::Announce(const QString& text) {
    setAccessibleDescription(text);
    if (auto* pile = qobject_cast<PileWidget*>(focusWidget())) pile->setAccessibleDescription(text);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        keyOpenedMenu_ = true;
        ShowPopupAtFocusedPile();
        return;
    }
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        keyboard_->PutBack();
        game_->KeyPress(' ');
        SyncMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A click of the right button has opened the menu on its press already, and the menu
// key on its key press: a platform that follows that press with a context-menu event
// of its own must not open the menu twice.
void GameWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard) return;
    if (keyOpenedMenu_) {
        keyOpenedMenu_ = false;
        return;
    }
    ShowPopupAtFocusedPile();
}

void GameWindow::ShowPopupAtFocusedPile() {
    PileWidget* pile = qobject_cast<PileWidget*>(focusWidget());
    if (pile == nullptr) {
        for (PileWidget* candidate : piles_)
            if (candidate->isVisible() && candidate->View().AllowDrag) {
                pile = candidate;
                break;
            }
    }
    if (pile == nullptr) {
        ShowPopup(mapToGlobal(rect().center()));
        return;
    }
    const TCardPileView& view = pile->View();
    QRect card = pile->rect();
    if (!view.Pile.IsEmpty()) {
        const PileRect top = view.CardRect(view.Pile.GetCardCount() - 1);
        card = QRect(QPoint(top.left, top.top), QPoint(top.right - 1, top.bottom - 1)).intersected(pile->rect());
    }
    ShowPopup(pile->mapToGlobal(card.center()));
}

// The palette fills a plain table; a painted one lies over it.
void GameWindow::paintEvent(QPaintEvent*) {
    if (const QPixmap* table = TableBitmap()) QPainter(this).drawPixmap(QPoint(0, 0), *table);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (game_) game_->Resize(height());
    Shell().applyBackground(*this);
}

void GameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) Shell().gameMinimised();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (!game_->CloseQuery()) {
        event->ignore();
        return;
    }
    placement::Save(*this, Shell().settingsFile, layout_.placementSection, false);
    placementSaved_ = true;
    game_->Close();
    event->accept();
}

// --- GameHost ---

bool GameWindow::Confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, kMessageCaption, QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    return box.exec() == QMessageBox::Ok;
}

// With winnable deals only and none ready yet, the win window's New Game waits for one
// like the menu's: the game hears OK, and the deal follows once it is proven.
int GameWindow::ShowWinWindow() {
    keyboard_->Hide();
    Announce("Game won.");
    const int answer = Shell().showWinWindow(this);
    if (answer != WIN_NEW_GAME || !game_->WinnableDealsOnly() || Assistant().WinnableDealReady()) return answer;
    QTimer::singleShot(0, this, [this] { RunGameCommand(Command::NewGame); });
    return WIN_OK;
}

// A deal chosen for this window goes first; else, with winnable deals only, a proven one.
std::optional<std::uint32_t> GameWindow::NextDealSeed() {
    if (const std::optional<std::uint32_t> chosen = std::exchange(chosenDealSeed_, std::nullopt)) {
        game_->SetStatisticsSection("");
        return chosen;
    }
    const std::optional<std::uint32_t> seed =
        game_->WinnableDealsOnly() && assistant_ ? assistant_->TakeWinnableDeal() : std::nullopt;
    game_->SetStatisticsSection(seed ? winnable_deals::StatisticsSection(entry_.constants.settingsSection) : "");
    return seed;
}

// The current deal's number stands selected in the field, ready to copy.
std::optional<std::string> GameWindow::AskDealNumber(std::uint32_t current) {
    QInputDialog dialog(this);
    dialog.setWindowTitle(QString::fromLatin1(kSelectDealCaption));
    dialog.setLabelText(QString::fromLatin1(kSelectDealPrompt));
    dialog.setTextValue(QString::number(current));
    dialog.setInputMethodHints(Qt::ImhDigitsOnly);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

void GameWindow::ShowStatistics() { Shell().showStatistics(this); }

void GameWindow::ShowPreferences() {
    Shell().showPreferences(this);
    Shell().applyBackground(*this);
    ColourTableLabel();
    update();
}

void GameWindow::ShowHelp(int topic) { Shell().showHelp(topic); }

void GameWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void GameWindow::Play(Sound sound) { Shell().play(sound); }

bool GameWindow::DealAnimationOn() const { return Shell().dealAnimation(); }

void GameWindow::SetCloseAllowed(bool allowed) { Shell().setCloseAllowed(allowed); }

void GameWindow::Inform(const std::string& text) {
    QMessageBox box(QMessageBox::Information, kMessageCaption, QString::fromStdString(text), QMessageBox::Ok, this);
    box.exec();
}

void GameWindow::Beep() { QApplication::beep(); }

void GameWindow::ShowPeek(const CardRef& card) {
    if (!peek_) peek_ = new TFTPeekDlg(this);
    peek_->SetCard(card);
    peek_->show();
    peek_->raise();
}

bool GameWindow::PeekShown() const { return peek_ && peek_->isVisible(); }

void GameWindow::HidePeek() {
    if (peek_) peek_->hide();
}

void GameWindow::ReleasePeek() { delete peek_.data(); }

void GameWindow::SetTableLabel(const std::string& text) {
    if (tableLabel_ == nullptr) return;
    tableLabel_->setText(QString::fromStdString(text));
    FitTableLabel();
}

// --- open windows ---

std::vector<const TCard*> CardsShown(const SolitaireGame& game) {
    std::vector<const TCard*> cards;
    for (const auto& view : game.Views())
        if (view->Visible)
            for (const CardRef& card : view->Pile.Cards) cards.push_back(card.get());
    return cards;
}

QPointer<GameWindow>& WindowReference(const std::string& windowClass) {
    static std::map<std::string, QPointer<GameWindow>> references;
    return references[windowClass];
}

void RefreshOpenGameWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* game = qobject_cast<GameWindow*>(window)) game->RefreshPiles();
}

GameWindow* OpenGameWindow(const GameEntry& entry, _CardSize size, std::optional<std::uint32_t> firstDealSeed) {
    CardImagery::SetCardSize(size);
    auto* window = new GameWindow(entry, size, firstDealSeed);  // deletes itself when closed
    WindowReference(window->objectName().toStdString()) = window;
    window->show();
    return window;
}
