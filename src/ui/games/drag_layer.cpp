/*
 * Shows the lifted cards as a single pixmap on a child widget over the window. Begin and Show
 * paint the picture and set the hotspot. Follow moves the widget so that the hotspot stays on the
 * given point, and End hides it and drops the picture.
 */
#include "games/drag_layer.h"

#include <QPainter>

#include "cards/card_imagery.h"
#include "games/pile_widget.h"

DragLayer::DragLayer(QWidget& window) : QWidget(&window) {
    // Clicks and moves pass through to the piles below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DragLayer::Begin(const TCardPileView& source, QPoint pointerInWindow) {
    TakePicture(source.DragPile, source);
    // The grab offset keeps the card under the pointer where it was taken.
    hotspot_ = QPoint(source.GrabX, source.GrabY);
    Follow(pointerInWindow);
    raise();
    show();
}

void DragLayer::Show(const TCardPile& cards, const TCardPileView& like, QPoint topLeftInWindow) {
    TakePicture(cards, like);
    // With no offset, the point given to Follow is the picture's top left.
    hotspot_ = QPoint(0, 0);
    Follow(topLeftInWindow);
    raise();
    show();
}

void DragLayer::TakePicture(const TCardPile& cards, const TCardPileView& like) {
    // One offset step larger than the cards need; the spare strip stays clear.
    const CardDimensions image = like.ImageSizeOf(cards.GetCardCount());
    const QSize size(image.width, image.height);
    const qreal ratio = CardImagery::DevicePixelRatio();
    // Sized in device pixels: 71×96 at a ratio of 2 makes 142×192, drawn back at 71×96.
    picture_ = QPixmap(size * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    {
        // The painter must end before the picture is shown.
        QPainter painter(&picture_);
        PaintCards(painter, cards, like);
    }
    resize(size);
}

void DragLayer::Follow(QPoint pointerInWindow) { move(pointerInWindow - hotspot_); }

void DragLayer::End() {
    hide();
    picture_ = QPixmap();
}

void DragLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture_);
}
