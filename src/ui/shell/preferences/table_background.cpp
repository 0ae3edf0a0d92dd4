/*
 * Turns the background preferences into a TzBackground and paints a game window's table from it. A
 * plain colour goes into the window's palette with no table bitmap. A gradient or a tiled picture
 * is rendered into a bitmap at the window's device pixel ratio. ApplyBackground stores a text
 * describing what it painted, and the painted bitmap's cache key, as window properties, and skips
 * repainting while both still match the window.
 */
#include "shell/preferences/table_background.h"

#include <QImage>
#include <QPainter>
#include <QVariant>

#include "games/game_window.h"
#include "games/table_colour.h"

namespace {

constexpr int kBandCount = TzBackground::Bands + 1;
// Values of BackgroundIndex and GradientIndex. Any other BackgroundIndex, or a tiled choice
// without a picture, gives the plain colour.
constexpr int kTiledPicture = 2;
constexpr int kGradient = 1;
constexpr int kHorizontalGradient = 1;

// What the window's table bitmap was last painted from, so that a resize to the same
// size or a preferences dialog closed without changes does not paint it again.
const char* const kPaintedLookProperty = "tablewisePaintedLook";
// The bitmap's cache key is kept too, so a table bitmap replaced elsewhere is repainted even when
// the look text still matches.
const char* const kPaintedBitmapProperty = "tablewisePaintedBitmap";

// Band 0 is exactly the start colour and the last band exactly the end colour.
QColor BandColor(const QColor& start, const QColor& end, int band) {
    // Integer interpolation that truncates toward zero. For red from 0 to 255, band 128 gives 0 +
    // 255*128/255 = 128. For red from 255 to 0, band 1 gives 255 - 255/255 = 254.
    const auto step = [band](int from, int to) { return from + (to - from) * band / TzBackground::Bands; };
    return QColor(step(start.red(), end.red()), step(start.green(), end.green()), step(start.blue(), end.blue()));
}

// Bands of equal share of the span, in device pixels so that the edges stay sharp.
void PaintGradient(QPainter& painter, QSize deviceSize, const TzBackground& background) {
    const bool topToBottom = background.FillType == gVert;
    const int span = topToBottom ? deviceSize.height() : deviceSize.width();
    for (int band = 0; band < kBandCount; ++band) {
        // Integer edges tile the span exactly. For a span of 600, band 0 covers 0 to 2 and band 1
        // covers 2 to 4. A span under 256 pixels has empty bands, which are skipped, so those
        // colours do not appear.
        const int from = span * band / kBandCount;
        const int to = span * (band + 1) / kBandCount;
        if (to == from) continue;
        const QRect strip = topToBottom ? QRect(0, from, deviceSize.width(), to - from)
                                        : QRect(from, 0, to - from, deviceSize.height());
        painter.fillRect(strip, BandColor(background.Color, background.EndColor, band));
    }
}

QString LookOf(const TzBackground& background, QSize clientSize, qreal ratio) {
    // Size and ratio are part of the look, so a resize or a screen of another density repaints. A
    // tile is identified by its pixmap's cache key.
    const QString where = QStringLiteral("%1x%2@%3").arg(clientSize.width()).arg(clientSize.height()).arg(ratio);
    if (background.BackType == btBitmap)
        return QStringLiteral("tile:%1:").arg(background.BitMap.cacheKey()) + where;
    return QStringLiteral("blend:%1:%2:%3:")
               .arg(background.FillType == gVert ? "v" : "h", background.Color.name(), background.EndColor.name()) +
           where;
}

bool AlreadyPainted(const GameWindow& window, const QString& look) {
    // No table bitmap always means painting again.
    const QPixmap* table = window.TableBitmap();
    return table != nullptr && window.property(kPaintedLookProperty).toString() == look &&
           window.property(kPaintedBitmapProperty).toLongLong() == table->cacheKey();
}

void ShowPlainColour(GameWindow& window, const QColor& colour) {
    // Nothing is done when the table is already plain in this colour. The palette is replaced only
    // when the colour differs.
    if (window.TableBitmap() == nullptr && window.TableColor() == colour) return;
    if (window.TableColor() != colour) {
        QPalette table = window.palette();
        table.setColor(QPalette::Window, colour);
        window.setPalette(table);
    }
    window.SetTableBitmap(QPixmap());
    window.update();
}

}  // namespace

QPixmap PaintTableBitmap(const TzBackground& background, QSize clientSize, qreal devicePixelRatio) {
    const bool hasTile = !background.BitMap.isNull();
    // Nothing to paint gives a null pixmap.
    if (background.BackType == btNormal || (background.BackType == btBitmap && !hasTile)) return {};
    // A zero-size client area still gets a valid 1x1 image.
    const QSize logicalSize = clientSize.expandedTo(QSize(1, 1));
    // The image is in device pixels: 800x600 at ratio 1.5 becomes 1200x900. RGB32 has no
    // transparency.
    QImage table(logicalSize * devicePixelRatio, QImage::Format_RGB32);
    {
        QPainter painter(&table);
        if (background.BackType == btBlend) {
            PaintGradient(painter, table.size(), background);
        } else {
            // The picture keeps its own pixel size; on a dense screen each of its pixels
            // covers several of the table's.
            painter.scale(devicePixelRatio, devicePixelRatio);
            painter.drawTiledPixmap(QRectF(QPointF(0, 0), QSizeF(logicalSize)), background.BitMap);
        }
    }
    // With the ratio set, the pixmap draws at the logical size.
    table.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(table));
}

TzBackground BackgroundFor(const PreferenceValues& preferences, const QPixmap* backgroundPicture) {
    TzBackground background;
    const bool hasPicture = backgroundPicture != nullptr && !backgroundPicture->isNull();
    if (preferences.BackgroundIndex == kGradient) {
        background.BackType = btBlend;
        background.Color = ColorFromTableValue(preferences.GradientStartColor);
        background.EndColor = ColorFromTableValue(preferences.GradientEndColor);
        // GradientIndex 1 is horizontal; any other value runs top to bottom.
        background.FillType = preferences.GradientIndex == kHorizontalGradient ? gHorz : gVert;
    } else if (preferences.BackgroundIndex == kTiledPicture && hasPicture) {
        background.BitMap = *backgroundPicture;
        background.BackType = btBitmap;
    }
    return background;
}

void ApplyBackground(GameWindow& window, const PreferenceValues& preferences, const QPixmap* backgroundPicture) {
    const TzBackground background = BackgroundFor(preferences, backgroundPicture);
    if (background.BackType == btNormal) {
        ShowPlainColour(window, ColorFromTableValue(preferences.BackgroundColor));
        return;
    }
    const qreal ratio = window.devicePixelRatioF();
    const QString look = LookOf(background, window.size(), ratio);
    if (AlreadyPainted(window, look)) return;
    const QPixmap table = PaintTableBitmap(background, window.size(), ratio);
    // The properties are recorded before the bitmap is set, matching what AlreadyPainted compares
    // next time.
    window.setProperty(kPaintedLookProperty, look);
    window.setProperty(kPaintedBitmapProperty, table.cacheKey());
    window.SetTableBitmap(table);
    window.update();
}
