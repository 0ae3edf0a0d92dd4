#pragma once

#include <QPixmap>
#include <QWidget>

#include "piles/card_pile_view.h"

// The lifted cards following the pointer across the table, as one picture. It lies
// above every pile and lets the mouse through, so the piles under it still answer.
class DragLayer : public QWidget {
    Q_OBJECT
public:
    explicit DragLayer(QWidget& window);

    // Takes the picture of the source's drag pile; the grab offset is its hotspot.
    void Begin(const TCardPileView& source, QPoint pointerInWindow);
    // Takes the picture of any cards, laid out as `like` lays its own, with its top left
    // corner at the point: a hint's cards on their way.
    void Show(const TCardPile& cards, const TCardPileView& like, QPoint topLeftInWindow);
    void Follow(QPoint pointerInWindow);
    void End();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TakePicture(const TCardPile& cards, const TCardPileView& like);

    QPixmap picture_;
    QPoint hotspot_;
};
