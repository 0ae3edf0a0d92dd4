#pragma once

#include <QPoint>
#include <QString>
#include <vector>

class DragLayer;
class GameWindow;
class PileWidget;
class QKeyEvent;
class TCardPileView;

// Play without a mouse. The cursor is the keyboard focus on a pile, so that a screen
// reader follows it; its dotted frame shows only while the player uses the keys, as
// desktop programs do. Every key is turned into the same game calls the mouse makes:
// Enter presses at the chosen card and lifts it (StartDrag), or clicks where nothing
// lifts; Enter again drops on the pile under the cursor after DragOver, as a release
// there would; the double-click's send home has a key of its own. No rule is copied.
class KeyboardPlay {
public:
    KeyboardPlay(GameWindow& window, DragLayer& dragLayer);

    // Whether the key is one of keyboard play's; others are left to the window.
    bool IsPlayKey(const QKeyEvent& event) const;
    void KeyPressed(const QKeyEvent& event);
    // Whether the pile has the cursor and the cursor is to be seen.
    bool CursorOn(const PileWidget& pile) const;
    // How many of the pile's top cards Enter takes (Up and Down choose).
    int Depth(const PileWidget& pile) const;
    bool Lifting() const { return lifted_; }
    // The mouse took over, or a deal lies fresh on the table: lifted cards go back and
    // the frame goes until the next key of play.
    void Hide();
    // Cards lifted from the keyboard go back where they came from.
    void PutBack();

private:
    void ShowCursor();
    void MoveTo(PileWidget& pile);
    void Step(int by);
    void StepVertically(int direction);
    void ChangeDepth(int by);
    void Enter(PileWidget& pile);
    void Lift(PileWidget& pile);
    void DropOn(PileWidget& pile);
    void SendHome(PileWidget& pile);
    void FollowCursor();
    PileWidget* Cursor() const;
    // The piles the cursor visits, in reading order: by rows down the table, each row
    // from left to right.
    std::vector<PileWidget*> Order() const;
    QPoint HeldPlace(const PileWidget& pile) const;

    GameWindow& window_;
    DragLayer& dragLayer_;
    bool shown_ = false;
    bool lifted_ = false;
    int depth_ = 1;
};

// The most cards of the pile one press can take: the face-up top cards that each show
// a point to grip.
int DeepestTake(const TCardPileView& view);
