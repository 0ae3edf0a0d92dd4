#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_pile.h"
#include "games/game_constants.h"
#include "games/game_host.h"
#include "games/layout.h"
#include "piles/card_pile_view.h"
#include "services/card_undo.h"

class TProfile;

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
};

// Where a game stands; confirmations and recording depend on it.
enum class Lifecycle { Untouched, InPlay, Won, Closing };

// One thing the player may do in the current position, as the mouse does it: a drag
// of the top `cardCount` cards of `source` dropped on `destination`, or a click on
// `source` that plays (a stock turn, a Golf card, a Montana gap).
struct GameMove {
    enum class Kind { Drag, Click };
    Kind kind = Kind::Drag;
    TCardPileView* source = nullptr;
    int cardCount = 0;
    TCardPileView* destination = nullptr;

    bool operator==(const GameMove&) const = default;
};

// Everything that decides how a game plays on from here, as plain data that can be
// handed to another thread and laid out on another window of the same game: every
// view's cards with their faces and the view flags the rules read, and the numbers the
// game keeps beside its piles (see PlayState).
struct TablePosition {
    struct Card {
        std::int8_t suit = 0;
        std::int8_t value = 0;
        bool faceUp = false;
        bool operator==(const Card&) const = default;
    };
    struct View {
        std::vector<Card> cards;
        _PileBitmap state = FS_BLANK;
        bool allowDrag = false;
        bool visible = true;
        float xOffset = 0;
        float yOffset = 0;
        bool operator==(const View&) const = default;
    };
    std::vector<View> views;
    std::vector<int> playState;
    std::vector<Card> dealtDeck;
    int moveCount = 0;
    bool operator==(const TablePosition&) const = default;
};

// What one Undo did to the move count, as the game reports it.
struct UndoOutcome {
    int movesTakenBack = 1;
    // Whether the "UNDO" sound goes with it; some take-backs are silent.
    bool withSound = true;
};

// The latest record of the undo history, read and not taken back: a game tells from it
// what kind of step it was.
struct UndoRecord {
    TCardPileView* source = nullptr;
    TCardPileView* target = nullptr;
    TCardPile* cards = nullptr;

    bool Is(const TCardPileView* from, const TCardPileView* to) const {
        return source == from && target == to;
    }
    // A card turned face up where it lies (see FlipExposedCard).
    bool IsFlip() const { return source != nullptr && source == target; }
};

// How the pointer over the table moves a drag's destination.
struct DragRules {
    // The last accepting pile passed over stays the destination; otherwise every
    // drag-over starts afresh and the bare table refuses.
    bool stickyDestination = true;
    // The source's own drop test runs too (a card dropped on the card beneath it).
    bool sourceMayBeTarget = false;
};

// What every game window does alike, written once: creation and the quiet first deal,
// New Game and Restart with their confirmations, the close query, the drag from press
// to completed move with its sticky destination, send home, the autoplay loop, the
// after-move step with the win, undo, options and statistics. A game fills in the hooks.
class SolitaireGame {
public:
    SolitaireGame(GameConstants constants, const GameLayout& layout, MenuTable menu, GameHost& host,
                  std::filesystem::path settingsFile);
    virtual ~SolitaireGame();
    SolitaireGame(const SolitaireGame&) = delete;
    SolitaireGame& operator=(const SolitaireGame&) = delete;

    // Reads the options and deals quietly; the views already stand on the table.
    void Create();

    // The popup menu's commands; an item that is missing or greyed does nothing.
    void RunCommand(Command command);
    void NewGame();
    // Asks the player for a deal's number and deals it, asking first as New Game does;
    // a bad number is refused with a message and the game stays as it is.
    void SelectDeal();
    void Restart();
    void Undo();
    // Plays again the latest move undone, exactly as it stood before the undo: its
    // cards, counts, caption and sounds. Any new move or deal clears what can be redone.
    void Redo();
    bool CanRedo() const { return !redo_.empty(); }
    void ToggleAutoplay();
    void ToggleWinnableDealsOnly();
    // Asks before an unfinished game is abandoned; records it as lost when confirmed.
    bool CloseQuery();
    // Empties every pile and lets the cards of the deal go.
    void Close();
    void Resize(int clientHeight);
    // The popup menu is about to open: menu items that depend on the table catch up.
    virtual void MenuOpening() {}

    // Every drag and click that would play in the current position, found with the
    // same pick-up and drop tests the mouse runs. Random play, hints and a solver draw
    // from it.
    std::vector<GameMove> LegalMoves();
    // Of those, every click and the drags that take cards from or bring them to a pile
    // `touches` picks: the moves a change to those piles alone may have opened.
    std::vector<GameMove> LegalMovesTouching(const std::function<bool(const TCardPileView&)>& touches);

    // The position as plain data, and the same position laid out on this window: the
    // cards are this window's own, so the game must be the same one with the same decks.
    // Laying it out clears the history; the game is in play (or untouched at no moves).
    TablePosition Position() const;
    void SetPosition(const TablePosition& position);
    // From here on the game neither reads nor writes the settings file: a window the
    // player never sees (the solver's) records no games and changes no options.
    // Nor does it keep what an Undo took back for a redo: a search undoes all the time.
    void KeepOffTheRecord() {
        settingsFile_.clear();
        redoKept_ = false;
    }
    // Where this deal's game is recorded: the game's own section, or one kept apart for
    // deals that were dealt as proven winnable.
    const std::string& StatisticsSection() const {
        return statisticsSection_.empty() ? constants_.settingsSection : statisticsSection_;
    }
    void SetStatisticsSection(std::string section) { statisticsSection_ = std::move(section); }

    // The numbers a game keeps beside its piles that change what may be played next
    // (passes through the stock, a chosen base, which card is a column's base).
    virtual std::vector<int> PlayState() const { return {}; }
    virtual void SetPlayState(const std::vector<int>& state) { (void)state; }
    // Of those numbers, what changes the play from here: a count of redeals only where
    // redeals run out.
    virtual std::vector<int> RuleState() const { return PlayState(); }
    // Whether the cards under a pile's top card never play again (a foundation, Golf's
    // waste): the pile is then told apart by its size and its top card alone.
    virtual bool OnlyTopCardPlays(const TCardPileView& view) const { return view.Role == PileRole::Foundation; }
    // Whether the piles of a role may trade places without changing how the game plays
    // on: free cells always, and a game's columns or foundations where nothing but
    // their cards sets them apart.
    virtual bool Interchangeable(PileRole role) const { return role == PileRole::FreeCell; }
    // Whether any rule reads a card's suit. Where none does (Golf, Pyramid), positions
    // that differ only in the suits of their cards play alike.
    virtual bool SuitsPlay() const { return true; }
    // A step of chance the player may still take beside the listed moves (Montana's
    // shuffles): no search of the moves alone can call such a position lost.
    virtual bool ChanceLeft() const { return false; }
    // Whether the position already shows, by the game's own rules, that no play from it
    // can win (a card left in play that nothing left can ever take): a search goes no
    // further from it. Only what is certain; most games know nothing of the kind.
    virtual bool CannotBeWon() const { return false; }
    // Whether the stock, once spent, comes round again from the waste, so that turning
    // it only brings another card up: a search may then look through the stock for the
    // card it wants without standing in every turn on the way.
    virtual bool StockComesRound() const { return false; }
    // Whether a card on a column or in a free cell loses nothing by going home once
    // every card of a lower rank is home: columns build only down, one rank at a time,
    // so no card left off the foundations can ever need it as a base again.
    virtual bool HomeSafeOnceLowerRanksAre() const { return false; }
    // Of those games, whether `card` may ever be built on `base` on a column. A card
    // on which no card still away can build loses nothing by going home either.
    virtual bool MayBuildOn(const TCard& card, const TCard& base) const {
        (void)card;
        (void)base;
        return true;
    }

    // Mouse and keys, as the window turns them into calls.
    virtual void MouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers, int x, int y);
    // The first move with the button held: lifts the cards and picks a default destination.
    bool StartDrag(TCardPileView& view);
    // The pointer over a view (or over the bare table when null): true when a drop would land.
    bool DragOver(TCardPileView* view);
    // The button released, wherever: the cards go to the sticky destination or back.
    void Drop();
    // The lifted cards go back where they came from and nothing is played, whatever the
    // destination was (the keyboard's Escape; a mouse has no such gesture).
    void CancelDrag();
    virtual void DoubleClick(TCardPileView& view);
    virtual void Click(TCardPileView& view);
    virtual void TableMouseDown(MouseButton button);
    virtual void KeyPress(char key);
    // Whether the game plays a key of its own (Space turns a stock): the window's
    // keyboard play then leaves that key to the game.
    virtual bool UsesKey(char key) const {
        (void)key;
        return false;
    }

    TCardPileView* DragSource() const { return dragSource_; }
    const std::vector<std::unique_ptr<TCardPileView>>& Views() const { return views_; }
    std::vector<TCardPileView*> Group(PileRole role) const;
    TCardPileView* View(const std::string& name) const;
    MenuTable& Menu() { return menu_; }
    TMenuItem* MenuItem(Command command);
    // Whether a new deal is to be one proven winnable (the game's own option).
    bool WinnableDealsOnly() const { return winnableDealsOnly_; }

    const GameConstants& Constants() const { return constants_; }
    const GameLayout& Layout() const { return layout_; }
    int MoveCount() const { return moveCount_; }
    int Score() const { return score_; }
    bool Won() const { return lifecycle_ == Lifecycle::Won; }
    Lifecycle State() const { return lifecycle_; }
    bool AutoplayOn() const { return autoplay_; }
    const TCardPile& DealtDeck() const { return dealtDeck_; }
    // The deal's number: the seed its shuffle started from. Restart keeps it.
    std::uint32_t DealSeed() const { return dealSeed_; }
    const TCardUndo& History() const { return history_; }
    std::string Caption() const;

protected:
    // --- hooks every game fills in ---
    virtual void Deal(bool replay, bool quiet) = 0;
    virtual bool PickUpAllowed(TCardPileView& source) = 0;
    virtual int ComputeScore() const = 0;

    // --- hooks with a common default ---
    // The defaults of the first four suit a game played by clicks (Golf): no pile takes
    // a dragged card, so nothing completes a drag, and nothing goes home.
    // One drop test serves drag-over, default destination, send home and autoplay.
    virtual bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving);
    virtual TCardPileView* DefaultDestination(TCardPileView& source, const TCardPile& moving);
    // The default: the dropped cards are a plain move, counted and recorded without a
    // sound (even onto a foundation), then the after-move step.
    virtual void CompleteDrag(TCardPileView& source, TCardPileView& destination,
                              const TCardPile& moving);
    virtual void SendHome(TCardPileView& pile) { (void)pile; }
    // Every top card of the autoplay candidates (AutoplayFrom) that goes home now is
    // sent home (runs only while the switch is on).
    virtual void AutoplayPass();
    // Whether autoplay sends this top card of a candidate home now.
    virtual bool AutoplaySendsHome(const TCard& top) const {
        (void)top;
        return false;
    }
    // Which views run a drop test when the pointer passes over them.
    virtual bool HasDropTest(const TCardPileView& view) const;
    virtual DragRules DragBehaviour() const { return {}; }
    // Whether the pointer over a view shows that a drop would land; a view may refuse
    // to show it although the cards, released there, still go to the destination.
    virtual bool DropLandsOver(const TCardPileView& view) const {
        (void)view;
        return true;
    }
    // The cards are lifted, and the drag is over (dropped or returned).
    virtual void DragStarted(TCardPileView& source) { (void)source; }
    virtual void DragEnded(TCardPileView& source) { (void)source; }
    // The clicks that play in the current position; drags are found by the base.
    virtual std::vector<GameMove> ClickMoves() { return {}; }
    virtual void OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers);
    // The middle button, on a view or on the bare table (null).
    virtual void MiddleButton(TCardPileView* view) { (void)view; }
    // Takes back the latest move; games with compound moves take back several records.
    virtual UndoOutcome UndoLatest() {
        TakeBackOneRecord();
        return {};
    }
    // Most games sound "UNDO" once the cards are back; some before they move.
    virtual bool UndoSoundsFirst() const { return false; }
    virtual void AfterUndo() {}
    // A shared step has laid a card on `pile` and is about to show it: a game whose fan
    // follows the pile's size fits it here (Queen of Italy's waste).
    virtual void FitBeforeShowing(TCardPileView& pile) { (void)pile; }
    virtual void OnWin() {}
    virtual bool AutoplayAfterWin() const { return false; }
    virtual void ReadOptions(TProfile& profile);
    // The game's own commands (those numbered from Command::GameOwn).
    virtual void GameCommand(Command command);
    virtual std::string CaptionFor(int score) const;

    // --- services for the hooks ---
    // The common default destination: the first column with cards that accepts, else
    // the first empty column that does, else the first accepting foundation.
    TCardPileView* BuiltColumnThenEmptyThenFoundation(const std::vector<TCardPileView*>& columns,
                                                     const std::vector<TCardPileView*>& foundations,
                                                     TCardPileView& source, const TCardPile& moving);
    void AfterMoveStep();
    void RunAutoplayPass();
    // The piles autoplay tries, set once: the piles of each role in turn, each role's in
    // number order.
    void AutoplayFrom(std::initializer_list<PileRole> roles);
    void UpdateScoreAndCaption();
    void CountMove();
    void TakeBackOneRecord();
    void RecordGame();
    // A new deal: the deck of the game's decks, shuffled, remembered as the dealt deck.
    void BuildNewDeck(TCardPile& into, bool quiet);
    // A replay: the dealt deck again, every card face down.
    void ReplayDealtDeck(TCardPile& into);
    // The deck of a deal: a replay with the restart sound, or a new deck with the
    // shuffle sound unless quiet. The view that shows the deck, if any, is redrawn
    // before the restart sound and after the shuffle.
    void TakeDeck(TCardPile& into, bool replay, bool quiet, TCardPileView* shownIn = nullptr);
    bool Animating(bool quiet) const;
    void FinishDeal();
    // Counts this window's deals. An autoplay pass that sees it change was overtaken by
    // a New Game from the win window and must not play on into the fresh deal.
    int DealNumber() const { return dealNumber_; }
    // Plays a sound and notes it for a redo of the move that made it.
    void Play(Sound sound);
    TProfile Profile() const;
    TCardUndo& Undoes() { return history_; }
    GameHost& Host() { return host_; }
    bool Foundation(const TCardPileView& view) const { return view.Role == PileRole::Foundation; }

    // --- steps the games share (protocol_steps.cpp) ---
    // One card played from pile to pile: the top card of `from` onto `to`, `from` shown
    // first and then `to`, recorded for Undo and counted (Montana's cards and gaps,
    // Golf's column cards).
    void MoveTopCard(TCardPileView& from, TCardPileView& to);
    // A face-down card left on top of `pile` turns up, shown at once and recorded for
    // Undo as a record whose source is its own target.
    void FlipExposedCard(TCardPileView& pile);
    // The latest record, or an empty one when the history is empty.
    UndoRecord LatestRecord();
    // Takes back the latest record, a turned card: the card lies face down again.
    void TakeBackFlip();
    // One card home: the top card of `from` onto `home`, `home` shown first and then
    // `from`, recorded for Undo and counted; "AUTOPLAY" sounds last (unless `withSound`
    // is false: FreeCell parks a card in a free cell silently), so that a sound that
    // waits finds the move complete.
    void SendTopCardHome(TCardPileView& from, TCardPileView& home, bool withSound = true);
    // The stock's top card turned up onto `onto`: the stock shown, then `onto`, recorded
    // and counted; "STOCK" sounds last unless `withSound` is false. False when the stock
    // is empty: nothing turns and nothing counts.
    bool TurnStockCard(TCardPileView& stock, TCardPileView& onto, bool withSound = true);
    // Takes back the latest record, cards turned from the stock: they lie face down again.
    void TakeBackStockTurn();

private:
    // What one Undo took back, kept to be redone: the table as it stood before it, by
    // the same card objects, with the history that led there and the sounds it made.
    struct RedoStep {
        struct ViewState {
            std::vector<CardRef> cards;
            std::vector<bool> faces;
            _PileBitmap state = FS_BLANK;
            bool allowDrag = false;
            bool visible = true;
            float xOffset = 0;
            float yOffset = 0;
            bool showHint = false;
            std::string hint;
        };
        std::vector<ViewState> views;
        std::vector<int> playState;
        std::vector<TCardPileView*> sources;
        std::vector<TCardPileView*> targets;
        std::vector<std::vector<CardRef>> records;
        std::vector<bool> menuEnabled;
        int moveCount = 0;
        Lifecycle lifecycle = Lifecycle::InPlay;
        // With the number of records the history held when each sounded.
        std::vector<std::pair<int, Sound>> sounds;
    };
    RedoStep TakeRedoStep();
    void LayOutRedoStep(const RedoStep& step);
    void HistoryChanged();
    void ForgetRedo();
    void ShowRedoState();

    // The top card of `from` laid on `to`; nothing shown, recorded or counted yet.
    CardRef TransferTopCard(TCardPileView& from, TCardPileView& to);
    // The end of every one-card step: the record, the count, then the sound if any.
    void ConcludeCardMove(TCardPileView& from, TCardPileView& to, const CardRef& card,
                          std::optional<Sound> sound);
    // The drags from `source` that one of `targets` (the piles with a drop test) takes.
    void AddDragMoves(TCardPileView& source, const std::vector<TCardPileView*>& targets,
                      std::vector<GameMove>& moves);
    void EmptyPlayingPiles();
    void BuildViews();
    void StartOver(bool replay);
    void Win();

    GameConstants constants_;
    const GameLayout& layout_;
    MenuTable menu_;
    GameHost& host_;
    std::filesystem::path settingsFile_;
    std::string statisticsSection_;
    std::vector<std::unique_ptr<TCardPileView>> views_;
    std::vector<TCardPileView*> autoplayCandidates_;
    TCardPile dealtDeck_;
    TCardUndo history_;
    TCardPileView* dragSource_ = nullptr;
    int moveCount_ = 0;
    int dealNumber_ = 0;
    int score_ = 0;
    bool autoplay_ = false;
    bool winnableDealsOnly_ = false;
    std::uint32_t dealSeed_ = 0;
    // The number the player selected, for the next new deal.
    std::optional<std::uint32_t> selectedDeal_;
    std::vector<RedoStep> redo_;
    // Each sound of the deal with the number of records the history held when it
    // sounded, so that a redo sounds as the move did.
    std::vector<std::pair<int, Sound>> soundLog_;
    // Undo and Redo change the history themselves; that is no new move.
    bool steppingThroughHistory_ = false;
    bool redoKept_ = true;
    Lifecycle lifecycle_ = Lifecycle::Untouched;
};
