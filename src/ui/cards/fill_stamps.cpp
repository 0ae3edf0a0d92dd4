#include "cards/fill_stamps.h"

#include <QImage>
#include <QPaintDevice>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace card_art {

namespace {

// A fill is the same wherever it lands as long as the placement's scale, turn and
// position within a device pixel are the same: whole pixels only move it.
struct StampKey {
    int kind;
    int variant;
    QRgb ink;
    qreal m11, m12, m21, m22;
    qreal fractionX, fractionY;

    auto Tied() const { return std::tie(kind, variant, ink, m11, m12, m21, m22, fractionX, fractionY); }
    bool operator<(const StampKey& other) const { return Tied() < other.Tied(); }
};

struct Stamp {
    QImage fill;
    QPoint offset;  // of the fill's top-left corner from the placement's whole pixel
};

// A pixel round the outline's bounds, so that no edge pixel is cut off.
constexpr int kStampMargin = 1;

// The outline is placed on the card first and the painter moves it by whole pixels,
// as a fill straight onto the card would: curves are flattened where they are placed.
Stamp MakeStamp(const QPainterPath& placed, const QTransform& toStamp, QRgb ink) {
    const QRectF bounds = toStamp.mapRect(placed.controlPointRect());
    const QPoint topLeft(static_cast<int>(std::floor(bounds.left())) - kStampMargin,
                         static_cast<int>(std::floor(bounds.top())) - kStampMargin);
    const QPoint bottomRight(static_cast<int>(std::ceil(bounds.right())) + kStampMargin,
                             static_cast<int>(std::ceil(bounds.bottom())) + kStampMargin);
    Stamp stamp{QImage(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y(),
                       QImage::Format_ARGB32_Premultiplied),
                topLeft};
    stamp.fill.fill(Qt::transparent);
    QPainter painter(&stamp.fill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toStamp * QTransform::fromTranslate(-topLeft.x(), -topLeft.y()));
    painter.fillPath(placed, QColor(ink));
    return stamp;
}

}  // namespace

void StampFill(QPainter& painter, StampShape shape, const std::function<QPainterPath()>& outline,
               const QTransform& place, QRgb ink) {
    const qreal ratio = painter.device()->devicePixelRatio();
    // Copies land on whole device pixels only where logical and device pixels line up.
    if (painter.hasClipping() || ratio != std::floor(ratio)) {
        painter.fillPath(place.map(outline()), QColor(ink));
        return;
    }
    const QTransform toDevice = place * painter.deviceTransform();
    const qreal wholeX = std::floor(toDevice.dx());
    const qreal wholeY = std::floor(toDevice.dy());
    const StampKey key{shape.kind,      shape.variant,   ink,
                       toDevice.m11(),  toDevice.m12(),  toDevice.m21(),
                       toDevice.m22(),  toDevice.dx() - wholeX, toDevice.dy() - wholeY};

    // Cards are rendered on two threads at once; a stamp, once made, never changes.
    // It is made outside the lock, so that one thread's new stamp does not hold the
    // other up; should both make the same one, the first kept serves.
    static std::mutex guard;
    static std::map<StampKey, Stamp> stamps;
    const Stamp* stamp = nullptr;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (auto found = stamps.find(key); found != stamps.end()) stamp = &found->second;
    }
    if (stamp == nullptr) {
        const QTransform toStamp = painter.deviceTransform() * QTransform::fromTranslate(-wholeX, -wholeY);
        Stamp made = MakeStamp(place.map(outline()), toStamp, ink);
        const std::lock_guard<std::mutex> lock(guard);
        stamp = &stamps.emplace(key, std::move(made)).first->second;
    }
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(QPoint(static_cast<int>(wholeX) + stamp->offset.x(), static_cast<int>(wholeY) + stamp->offset.y()),
                      stamp->fill);
    painter.restore();
}

}  // namespace card_art
