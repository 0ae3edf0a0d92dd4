#pragma once

#include <QWidget>

#include "piles/card_pile_view.h"

class GameWindow;

// Paints one pile view and passes the mouse on to its window. It paints straight from
// the shared card pictures, clipped to what needs painting, and keeps no picture of its
// own: a copy of every pile would cost as much memory as the table itself.
class PileWidget : public QWidget {
    Q_OBJECT
public:
    PileWidget(TCardPileView& view, GameWindow& window);
    ~PileWidget() override;

    TCardPileView& View() const { return view_; }
    // The pile changed: redraw at once (a deal shows card by card) or with the next paint.
    void Refresh(RedrawKind kind);
    // While a hint shows its cards on their way, the pile leaves out that many top cards.
    void SetLifted(int cardCount);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FollowView();
    void PaintPile(QPainter& painter);
    // Round the cards the keyboard's Enter would take, or the whole pile.
    QRect CursorFrame() const;

    TCardPileView& view_;
    GameWindow& window_;
    int lifted_ = 0;
};

// Draws a pile's cards and empty mark onto a surface; shared by the widget and the drag image.
void PaintCards(QPainter& painter, const TCardPile& pile, const TCardPileView& view);
