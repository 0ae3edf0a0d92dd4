/*
 * Builds the pictures for the player's own card back and for showing cards on the dialog. A back
 * is made by BackOnBlankCard, which stretches the picked picture into the blank card resource,
 * then passed to MaskedCardBack, which needs it at the outline mask's exact size and turns
 * everything outside the card into card_art::kMaskKey. OnDialogFace repaints that same key colour
 * in a given colour for display, and RoundCorners paints corner pixels over a finished picture.
 * All four work on QImage values and share only the key colours and resource names.
 */
#include "shell/preferences/custom_back.h"

#include <QPainter>

#include "cards/card_imagery.h"
#include "cards/card_metrics.h"

namespace {

// Where the picture goes on the blank card, as left, top, right and bottom edges.
const QRect kLargePictureArea(QPoint(5, 5), QPoint(75, 120));
const QRect kSmallPictureArea(QPoint(4, 4), QPoint(57, 91));

// Width and height are right minus left and bottom minus top, one less than QRect's own size. For
// the large area (5,5) to (75,120) this gives 70 by 115 at (5,5), where QRect itself would say 71
// by 116.
QRect Spanning(const QRect& edges) {
    return {edges.topLeft(), QSize(edges.right() - edges.left(), edges.bottom() - edges.top())};
}

QString BlankCardName(_CardSize size) {
    return size == CZ_SMALL ? QStringLiteral("sBORDER") : QStringLiteral("BORDER");
}
QString OutlineMaskName(_CardSize size) {
    return size == CZ_SMALL ? QStringLiteral("sBORDERMASK") : QStringLiteral("BORDERMASK");
}

// Pixels outside the card are white in the outline mask.
bool OutsideTheCard(QRgb maskPixel) {
    // Mid grey and lighter count as outside: a grey level of 128 is outside, 127 inside, so
    // antialiased edge pixels split at the middle.
    return qGray(maskPixel) >= 128;
}

}  // namespace

QImage BackOnBlankCard(const QImage& picture, _CardSize size) {
    QImage back = CardImagery::ResourceImage(BlankCardName(size));
    // The blank card is loaded before the check, so a missing picture and a missing resource both
    // give the same null result.
    if (back.isNull() || picture.isNull()) return {};
    back = back.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The small area from (4,4) to (57,91) spans 53 by 87 logical pixels.
    const QRect area = Spanning(size == CZ_SMALL ? kSmallPictureArea : kLargePictureArea);
    // Scaled once to the device pixels it will cover: drawing a large photograph
    // straight into a small rectangle would sample it coarsely.
    const QSize devicePixels = area.size() * back.devicePixelRatio();
    const QImage fitted =
        picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Scaling can yield a null image, for example when memory runs out; the caller then gets null
    // rather than a blank card with nothing drawn on it.
    if (fitted.isNull()) return {};
    QPainter painter(&back);
    painter.drawImage(QRectF(area), fitted);
    // The painter is ended before back is returned, so all drawing has finished on the image that
    // leaves the function.
    painter.end();
    return back;
}

QImage MaskedCardBack(const QImage& back, _CardSize size) {
    const QImage mask =
        CardImagery::ResourceImage(OutlineMaskName(size)).convertToFormat(QImage::Format_RGB32);
    // The loop walks the back and the mask pixel by pixel with the same coordinates, so a size
    // mismatch returns null instead of reading past the mask's rows.
    if (back.isNull() || mask.isNull() || mask.size() != back.size()) return {};
    // RGB32 holds each pixel as one QRgb, which is what lets the scan lines be treated as QRgb
    // arrays.
    QImage masked = back.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        const auto* outline = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            // Colours are compared on RGB alone, ignoring alpha. A picture pixel that happens to
            // equal the key is moved to kNearMaskKey, so it is not later read as transparent.
            if (OutsideTheCard(outline[x])) {
                line[x] = card_art::kMaskKey;
            } else if ((line[x] & RGB_MASK) == (card_art::kMaskKey & RGB_MASK)) {
                line[x] = card_art::kNearMaskKey;
            }
        }
    }
    return masked;
}

QImage OnDialogFace(const QImage& card, const QColor& face) {
    // Unlike MaskedCardBack, this takes a card of any size and never fails on one. Every pixel
    // whose RGB equals the key becomes the face colour.
    QImage shown = card.convertToFormat(QImage::Format_RGB32);
    const QRgb key = card_art::kMaskKey & RGB_MASK;
    const QRgb ground = face.rgb();
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if ((line[x] & RGB_MASK) == key) line[x] = ground;
    }
    return shown;
}

// Corners are worked out in logical pixels. For example, 160 by 250 device pixels at a ratio of 2
// give right 79 and bottom 124, and each 1 by 1 fill then covers 2 by 2 device pixels.
void RoundCorners(QImage& picture, const QColor& face) {
    // A null image has nothing to paint on, so it is left as it is.
    if (picture.isNull()) return;
    const qreal ratio = picture.devicePixelRatio();
    const int right = qRound(picture.width() / ratio) - 1;
    const int bottom = qRound(picture.height() / ratio) - 1;
    const QPoint corners[] = {
        {0, 0},
        {1, 0},
        {0, 1},  // top left
        {right, 0},
        {right - 1, 0},
        {right, 1},  // top right
        {right, bottom},
        {right - 1, bottom},
        {right, bottom - 1},  // bottom right
        {0, bottom},
        {1, bottom},
        {0, bottom - 1},  // bottom left
    };
    QPainter painter(&picture);
    // Source mode writes the face colour as given instead of blending it with the pixel beneath.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QPoint& corner : corners) painter.fillRect(QRect(corner, QSize(1, 1)), face);
}
