/*
 * Turns a resource name into a freshly rendered card picture. ParseName reads the name into a card
 * size, a kind and a number, and RenderCardResource picks how to draw it. A border is the blank
 * face keyed outside its outline, and a border mask is the outline alone. Numbered resources are
 * card faces, the joker, backs or the two empty-pile marks. An unknown name gives a null image.
 */
#include "cards/card_artwork.h"

#include <QPainter>
#include <optional>

#include "cards/back_painter.h"
#include "cards/card_outline.h"
#include "cards/court_painter.h"
#include "cards/face_painter.h"
#include "cards/mark_painter.h"

namespace {

using namespace card_art;

// The numbers are 100–151 for the 52 faces, 152 for the joker, 153–155 for the backs and 156–157
// for the two marks; ParseName refuses anything outside 100–157.
constexpr int kFirstFace = 100;
constexpr int kJoker = 152;
constexpr int kFirstBack = 153;
constexpr int kRecycleMark = 156;
constexpr int kCrossMark = 157;
constexpr int kLastNumber = kCrossMark;
constexpr int kRanksPerSuit = 13;

enum class Kind { Numbered, Border, BorderMask };

struct ResourceId {
    _CardSize size;
    Kind kind;
    int number;
};

std::optional<ResourceId> ParseName(const QString& name) {
    // Upper-casing first means "sfscard100" and "SFSCARD100" are read alike.
    QString rest = name.toUpper();
    _CardSize size = CZ_LARGE;
    // Small-card names carry a leading "s"; "SBORDER" and "SFSCARD" cannot be read
    // any other way, since no large-card name begins with an S.
    if (rest.startsWith(QLatin1Char('S'))) {
        size = CZ_SMALL;
        rest.remove(0, 1);
    }
    if (rest == QLatin1String("BORDER")) return ResourceId{size, Kind::Border, 0};
    if (rest == QLatin1String("BORDERMASK")) return ResourceId{size, Kind::BorderMask, 0};
    const QLatin1String prefix("FSCARD");
    if (!rest.startsWith(prefix)) return std::nullopt;
    const QString digits = rest.mid(prefix.size());
    bool ok = false;
    // toInt also accepts forms such as "0127"; the check below refuses them because 127 prints
    // back as "127", not "0127".
    const int number = digits.toInt(&ok);
    // Only the spelling "%d" produces: no sign, no leading zeros, no spaces.
    if (!ok || QString::number(number) != digits || number < kFirstFace || number > kLastNumber) {
        return std::nullopt;
    }
    return ResourceId{size, Kind::Numbered, number};
}

// Draws on a blank face, then keys everything outside the outline.
template <typename Draw>
QImage RenderKeyedCard(const CardMetrics& m, qreal ratio, Draw draw) {
    // A copy of a cached blank face, already painted in the edge and face colours.
    QImage canvas = BlankFaceCanvas(m, ratio);
    {
        // The painter stays in its own block so it has finished with the canvas before the outside
        // is keyed.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    KeyOutsideOutline(m, canvas);
    return canvas;
}

QImage RenderNumberedCard(const CardMetrics& m, qreal ratio, int number) {
    return RenderKeyedCard(m, ratio, [&](QPainter& painter) {
        if (number < kJoker) {
            // For example, 127 gives index 27, which is suit 27 / 13 = 2 and rank 27 % 13 = 1.
            const int index = number - kFirstFace;
            PaintFace(painter, m, index / kRanksPerSuit, index % kRanksPerSuit);
        } else if (number == kJoker) {
            PaintJoker(painter, m);
        } else {
            // 153–155 become backs 0–2.
            PaintBack(painter, m, number - kFirstBack);
        }
    });
}

QImage RenderMark(const CardMetrics& m, qreal ratio, int number) {
    // Marks are not keyed: they start on a canvas filled with the face colour, not on the blank
    // card face.
    QImage canvas = NewCardCanvas(m, ratio, kCardFace);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        // Only 156 and 157 reach here, so any number other than the recycle mark draws the cross.
        if (number == kRecycleMark) PaintRecycleMark(painter, m); else PaintCrossMark(painter, m);
    }
    return canvas;
}

}  // namespace

QImage RenderCardResource(const QString& name, qreal devicePixelRatio) {
    const std::optional<ResourceId> id = ParseName(name);
    if (!id) return {};
    // A ratio below 1, or NaN, fails the test and becomes 1, so no picture renders smaller than
    // its logical size.
    const qreal ratio = devicePixelRatio >= 1.0 ? devicePixelRatio : 1.0;
    const CardMetrics m = MetricsFor(id->size);
    switch (id->kind) {
    // A border is the blank face with nothing drawn on it, then keyed like any card.
    case Kind::Border: return RenderKeyedCard(m, ratio, [](QPainter&) {});
    case Kind::BorderMask: return OutlineMask(m, ratio);
    case Kind::Numbered: break;
    }
    // 156 and above are the marks; 100–155 are faces, the joker and the backs.
    if (id->number >= kRecycleMark) return RenderMark(m, ratio, id->number);
    return RenderNumberedCard(m, ratio, id->number);
}
