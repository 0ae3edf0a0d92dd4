/*
 * A sunken frame filled with one colour that emits clicked on a left release inside it, or on
 * Space, Return or Enter while it has focus. The owner connects clicked to pick a new colour and
 * passes the result back through SetColour, which repaints only on a change.
 */
#include "shell/widgets/colour_swatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ColourSwatch::ColourSwatch(const QColor& colour, QWidget* parent)
    : QFrame(parent), colour_(colour) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    // Reachable from the keyboard as well: Space or Enter opens the colour dialog.
    setFocusPolicy(Qt::TabFocus);
}

void ColourSwatch::SetColour(const QColor& colour) {
    // An equal colour does not trigger a repaint.
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), colour_);
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            // The 1-pixel pen draws one pixel beyond the rectangle's width and height, so
            // insetting by 1 and shrinking by 2 keeps the dotted focus ring inside the fill.
            painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
        }
    }
    QFrame::paintEvent(event);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the swatch before release emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void ColourSwatch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}
