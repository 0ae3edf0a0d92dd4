#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "games/game_host.h"
#include "games/peek_window.h"
#include "games/registry.h"

class DragLayer;
class HintShow;
class KeyboardPlay;
class PileWidget;
class SolverAssistant;
class QAction;
class QLabel;
class QMenu;


// The one window every game is shown in: its piles from the game's layout table, its
// popup menu from the game's menu rows, the mouse and keys turned into game calls,
// and the game's questions answered with the program's dialogs.
class QTimer;

class GameWindow : public QWidget, public GameHost {
    Q_OBJECT
public:
    // The window of the game's row at this card size ("TKlondikeForm", "TsKlondikeForm");
    // its first deal is the one of `firstDealSeed` when given.
    GameWindow(const GameEntry& entry, _CardSize size, std::optional<std::uint32_t> firstDealSeed = std::nullopt);
    ~GameWindow() override;

    SolitaireGame& Game() const { return *game_; }
    const GameEntry& Entry() const { return entry_; }
    _CardSize CardSize() const { return layout_.cardSize; }
    PileWidget* WidgetFor(const TCardPileView& view) const;
    const std::vector<PileWidget*>& Piles() const { return piles_; }
    KeyboardPlay& Keyboard() const { return *keyboard_; }
    // Keys of the pile widgets and of the window; true when a key of play took it.
    bool PlayKey(const QKeyEvent& event);
    // Says something a screen reader speaks at once (a refused move, a win): the
    // window's accessible description and the cursor pile's change to it. Qt before 6.8
    // has no announcement of its own.
    void Announce(const QString& text);
    QMenu& PopupMenu() const { return *menu_; }
    QAction* Action(Command command) const;

    QColor TableColor() const;
    // The painted table under the piles when it is a gradient or a picture; else null.
    const QPixmap* TableBitmap() const { return tableBitmap_.isNull() ? nullptr : &tableBitmap_; }
    void SetTableBitmap(const QPixmap& bitmap);
    // Repaints every pile, for a new table background or colour.
    void RefreshPiles();

    // Mouse events of the pile widgets.
    void PilePressed(PileWidget& pile, QMouseEvent& event, bool doubleClick);
    void PileMoved(PileWidget& pile, QMouseEvent& event);
    void PileReleased(PileWidget& pile, QMouseEvent& event);

    // GameHost
    bool Confirm(const std::string& text) override;
    int ShowWinWindow() override;
    void ShowStatistics() override;
    void ShowPreferences() override;
    void ShowHelp(int topic) override;
    void SetCaption(const std::string& caption) override;
    void Play(Sound sound) override;
    bool DealAnimationOn() const override;
    void SetCloseAllowed(bool allowed) override;
    void Inform(const std::string& text) override;
    void Beep() override;
    void ShowPeek(const CardRef& card) override;
    bool PeekShown() const override;
    void HidePeek() override;
    void ReleasePeek() override;
    void SetTableLabel(const std::string& text) override;
    std::optional<std::uint32_t> NextDealSeed() override;

    // The solver's commands: a hint, and deals proven winnable only (the game's option).
    void ShowHint() override;
    std::optional<std::string> AskDealNumber(std::uint32_t current) override;
    HintShow* HintShown() const { return hintShow_; }
    // How long New Game waits for a proven deal before it deals as usual; tests
    // shorten it.
    void SetLongestWinnableDealWait(std::chrono::milliseconds wait) { longestWinnableDealWait_ = wait; }
    // The solver's work for this window, once a hint or a proven deal was first asked for.
    const SolverAssistant* SolverWork() const { return assistant_.get(); }

    // The peek window while it exists; the table label when the layout has one.
    TFTPeekDlg* PeekWindow() const { return peek_; }
    QLabel* TableLabelWidget() const { return tableLabel_; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu();
    void RunGameCommand(Command command);
    void RunCommandNow(Command command);
    // Keeps a proven deal ready while the game's option is on.
    void FollowWinnableDealsOption();
    void WaitForWinnableDeal();
    void GiveUpWaitingForWinnableDeal();
    SolverAssistant& Assistant();
    void BuildTableLabel();
    void FitTableLabel();
    void ApplySizing();
    // White on a dark table, black on a light one.
    void ColourTableLabel();
    void SyncMenu();
    PileWidget* PileAt(QPoint pointInWindow) const;
    void ShowPopup(QPoint globalPosition);
    // The menu opened from the keyboard: at the top card of the pile with the focus.
    void ShowPopupAtFocusedPile();

    const GameEntry& entry_;
    const GameLayout& layout_;
    std::unique_ptr<SolitaireGame> game_;
    // The seed of the next new deal when one was chosen for this window.
    std::optional<std::uint32_t> chosenDealSeed_;
    std::vector<PileWidget*> piles_;
    DragLayer* dragLayer_ = nullptr;
    QMenu* menu_ = nullptr;
    std::vector<std::pair<Command, QAction*>> actions_;
    QPixmap tableBitmap_;
    QPointer<TFTPeekDlg> peek_;
    QLabel* tableLabel_ = nullptr;
    bool dragging_ = false;
    bool leftHeld_ = false;
    bool releaseEndsDoubleClick_ = false;
    bool keyOpenedMenu_ = false;
    bool placementSaved_ = false;
    // Made on first use: a window whose player never asks for the solver starts no thread.
    std::unique_ptr<SolverAssistant> assistant_;
    HintShow* hintShow_ = nullptr;
    std::unique_ptr<KeyboardPlay> keyboard_;
    // The player's New Game waits for a deal proven winnable, but not without end.
    bool newGameWaiting_ = false;
    QTimer* winnableWait_ = nullptr;
    std::chrono::milliseconds longestWinnableDealWait_;
};

// The cards of every pile a game shows, for their pictures to be made at once.
std::vector<const TCard*> CardsShown(const SolitaireGame& game);

// Repaints every pile of every open game window: the card back or the table changed.
void RefreshOpenGameWindows();

// The window of each class that is open, cleared when it goes ("TKlondikeForm", ...).
QPointer<GameWindow>& WindowReference(const std::string& windowClass);
// Opens the game's window of that card size.
GameWindow* OpenGameWindow(const GameEntry& entry, _CardSize size,
                           std::optional<std::uint32_t> firstDealSeed = std::nullopt);
