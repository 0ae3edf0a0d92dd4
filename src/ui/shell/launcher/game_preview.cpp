/*
 * Draws the launcher's 320 x 125 preview of a game in three layers: felt with a light spot, then
 * either a scaled-down opening table from RenderOpeningTable or, when that comes back null, the
 * game's list name in gold over a "Coming soon" caption, and last a gold rounded frame. The
 * picture is made at the device pixel ratio so it stays sharp on dense screens, while every
 * constant here is in logical pixels of the 320 x 125 picture.
 */
#include "shell/launcher/game_preview.h"

#include <QFontMetricsF>
#include <QPainter>

#include "games/registry.h"
#include "shell/art/art_lettering.h"
#include "shell/art/art_palette.h"
#include "shell/art/art_table.h"

namespace {

const QSize kPreviewSize(320, 125);
// Room between the miniature and the picture's gold frame.
constexpr int kTableInset = 9;
const QPointF kLightCentre(160.0, 38.0);
constexpr qreal kLightRadius = 210.0;
constexpr qreal kTitlePixels = 34.0;
constexpr qreal kTitleBaseline = 66.0;
constexpr qreal kTitleWidth = 272.0;
constexpr qreal kNoteCentreY = 92.0;
constexpr qreal kNotePixels = 11.5;
const QColor kNoteColour(0xF6, 0xEB, 0xCF);

void PaintFrame(QPainter& p, const QRectF& area) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shell_art::palette::kMotleyGold, 1.2));
    // Inset by 3.5 so the 1.2-pixel line lies wholly inside the picture instead of being cut at
    // its edges.
    p.drawRoundedRect(area.adjusted(3.5, 3.5, -3.5, -3.5), 6.0, 6.0);
    p.restore();
}

// Where the miniature may go: inside the frame.
QRectF TableRoom(const QRectF& area) { return area.adjusted(kTableInset, kTableInset, -kTableInset, -kTableInset); }

// The table scaled down smoothly to fit inside the frame, centred, its shape kept.
void PaintMiniature(QPainter& p, const QImage& table, const QRectF& area, qreal ratio) {
    const QRectF room = TableRoom(area);
    const QSizeF logical = table.deviceIndependentSize();
    // The smaller of the two ratios makes both sides fit. For example, the room is 302 x 107, and
    // a 700 x 500 table gives 0.431 across and 0.214 down, so the scale is 0.214: the miniature is
    // 149.8 x 107, with about 76 pixels of felt on each side.
    const qreal scale = qMin(room.width() / logical.width(), room.height() / logical.height());
    const QSizeF fitted = logical * scale;
    // Scaled to device pixels and then told its ratio, so drawImage places it at its logical size.
    // IgnoreAspectRatio does no harm because fitted already keeps the table's shape.
    QImage small = table.scaled((fitted * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(ratio);
    const QPointF at(room.center().x() - fitted.width() / 2.0, room.center().y() - fitted.height() / 2.0);
    p.drawImage(at, small);
}

// Long names are lettered smaller, so that they keep clear of the frame.
qreal TitlePixels(const QString& name) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(qRound(kTitlePixels));
    font.setBold(true);
    font.setItalic(true);
    const qreal width = QFontMetricsF(font).horizontalAdvance(name);
    // A name measuring 340 pixels at 34 is lettered at 34 * 272 / 340 = 27.2 pixels, so it spans
    // exactly 272 pixels.
    return width > kTitleWidth ? kTitlePixels * kTitleWidth / width : kTitlePixels;
}

void PaintTitle(QPainter& p, const QString& name, const QRectF& area) {
    shell_art::PaintGoldLettering(p, {name, TitlePixels(name), true}, area.center().x(), kTitleBaseline);
    shell_art::PaintCaption(p, QStringLiteral("Coming soon"), kNotePixels, QPointF(area.center().x(), kNoteCentreY),
                            kNoteColour);
}

}  // namespace

QImage RenderGamePreview(const GameEntry& game, qreal devicePixelRatio) {
    // A zero or negative ratio is treated as 1, so the image size never comes out empty or
    // negative.
    const qreal ratio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    QImage picture(kPreviewSize * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0.0, 0.0), QSizeF(kPreviewSize));
    shell_art::PaintFelt(p, area, kLightCentre, kLightRadius);
    // The table is told the room inside the frame so that it paints no more pixels than the
    // miniature can show.
    const QImage table = RenderOpeningTable(game, ratio, TableRoom(area).size());
    if (table.isNull()) {
        PaintTitle(p, QString::fromStdString(game.listText), area);
    } else {
        PaintMiniature(p, table, area, ratio);
    }
    // Painted last, so the frame lies over the edges of the miniature or the felt.
    PaintFrame(p, area);
    return picture;
}
