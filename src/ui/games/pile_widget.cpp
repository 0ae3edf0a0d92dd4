#include "games/pile_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "cards/card_imagery.h"
#include "piles/pile_description.h"
#include "games/game_window.h"
#include "games/keyboard_play.h"
#include "games/table_colour.h"

namespace {

const QColor kEtchShadow(0, 0, 0);
const QColor kEtchLight(128, 128, 128);
// The dotted frame round the keyboard's cursor.
const QColor kFocusMark(255, 255, 160);

}  // namespace

PileWidget::PileWidget(TCardPileView& view, GameWindow& window) : QWidget(&window), view_(view), window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keyboard's cursor is the focus, so that a screen reader follows it; the menu
    // key opens the menu at it.
    setFocusPolicy(Qt::TabFocus);
    setObjectName(QString::fromStdString(view.Name));
    view_.SetObserver([this](TCardPileView&, RedrawKind kind) { Refresh(kind); });
    FollowView();
}

PileWidget::~PileWidget() = default;

void PileWidget::FollowView() {
    setGeometry(view_.Left, view_.Top, view_.Width, view_.Height);
    // A view put away while its cards are dragged keeps the mouse, which a hidden widget
    // would lose, and the drag would never end. It goes under every other pile instead,
    // where, emptied by the lift, it shows only the table.
    if (!view_.Visible && window_.Game().DragSource() == &view_)
        lower();
    else
        setVisible(view_.Visible);
    setToolTip(view_.ShowHint ? QString::fromStdString(view_.Hint) : QString());
    // Every change of the pile passes here, so a screen reader's name for it keeps up.
    const QString name = QString::fromStdString(PileDescription(view_));
    if (name != accessibleName()) setAccessibleName(name);
}

void PileWidget::Refresh(RedrawKind kind) {
    if (kind == RedrawKind::ToFront || kind == RedrawKind::ToBack) {
        kind == RedrawKind::ToFront ? raise() : lower();
        return;
    }
    FollowView();
    if (kind == RedrawKind::Now && isVisible())
        repaint();
    else
        update();
}

void PaintCards(QPainter& painter, const TCardPile& pile, const TCardPileView& view) {
    for (int i = 0; i < pile.GetCardCount(); ++i)
        CardImagery::DrawCardOnCanvas(painter, QPoint(view.CardLeft(i), view.CardTop(i)), *pile.CardAt(i));
}

void PileWidget::PaintPile(QPainter& painter) {
    const QPixmap* table = window_.TableBitmap();
    if (view_.BackgroundMode == FS_BITMAP && table != nullptr && !view_.HasOwnColor) {
        // The source rectangle is in the table's device pixels.
        const qreal tableRatio = table->devicePixelRatio();
        painter.drawPixmap(QRectF(rect()), *table,
                           QRectF(QPointF(view_.Left, view_.Top) * tableRatio, QSizeF(size()) * tableRatio));
    } else {
        painter.fillRect(rect(), view_.HasOwnColor ? ColorFromTableValue(view_.Color) : window_.TableColor());
    }
    if (view_.IsBordered) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kEtchShadow);
        painter.drawRect(0, 0, width() - 2, height() - 2);
        painter.setPen(kEtchLight);
        painter.drawRect(1, 1, width() - 2, height() - 2);
    }
    if (lifted_ > 0 && lifted_ < view_.Pile.GetCardCount()) {
        TCardPile staying;
        staying.Cards.assign(view_.Pile.Cards.begin(), view_.Pile.Cards.end() - lifted_);
        PaintCards(painter, staying, view_);
    } else if (!view_.Pile.IsEmpty() && lifted_ == 0) {
        PaintCards(painter, view_.Pile, view_);
    } else if (view_.State == FS_RECYCLE) {
        CardImagery::DrawPileMark(painter, QPoint(0, 0), CardImagery::kRecycleMarkIndex);
    } else if (view_.State == FS_EMPTY) {
        CardImagery::DrawPileMark(painter, QPoint(0, 0), CardImagery::kCrossMarkIndex);
    }
}

void PileWidget::SetLifted(int cardCount) {
    lifted_ = cardCount;
    update();
}

void PileWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPile(painter);
    if (window_.Keyboard().CursorOn(*this)) {
        painter.setPen(QPen(kFocusMark, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(CursorFrame().adjusted(0, 0, -1, -1));
    }
}

QRect PileWidget::CursorFrame() const {
    const int depth = window_.Keyboard().Depth(*this);
    const int count = view_.Pile.GetCardCount();
    if (depth <= 1 || depth > count) return rect();
    const PileRect from = view_.CardRect(count - depth);
    const PileRect top = view_.CardRect(count - 1);
    return QRect(QPoint(from.left, from.top), QPoint(top.right - 1, top.bottom - 1)).intersected(rect());
}

// Tab and Shift+Tab would move Qt's focus before the window heard them.
bool PileWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && window_.PlayKey(static_cast<QKeyEvent&>(*event))) return true;
    return QWidget::event(event);
}

void PileWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PileWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PileWidget::mousePressEvent(QMouseEvent* event) { window_.PilePressed(*this, *event, false); }

void PileWidget::mouseMoveEvent(QMouseEvent* event) { window_.PileMoved(*this, *event); }

void PileWidget::mouseReleaseEvent(QMouseEvent* event) { window_.PileReleased(*this, *event); }

void PileWidget::mouseDoubleClickEvent(QMouseEvent* event) { window_.PilePressed(*this, *event, true); }
