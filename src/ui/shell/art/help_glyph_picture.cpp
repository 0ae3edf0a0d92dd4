#include "shell/art/shell_pictures.h"

#include <QFont>
#include <QPainter>
#include <QRadialGradient>

// The face of the launcher's help button: a white question mark on a small blue disc,
// lit from the upper left.
namespace shell_art {
namespace {

const QColor kDiscLight(0x6F, 0x9C, 0xE8);
const QColor kDisc(0x2A, 0x4F, 0x9A);
const QColor kDiscEdge(0x1A, 0x2F, 0x66);
constexpr int kMarkPixels = 14;

}  // namespace

void PaintHelpGlyph(QPainter& p) {
    const qreal side = kHelpGlyphSize.width();
    const QRectF disc(0.5, 0.5, side - 1.0, side - 1.0);
    QRadialGradient shade(disc.center() - QPointF(3.0, 3.0), side * 0.75);
    shade.setColorAt(0.0, kDiscLight);
    shade.setColorAt(1.0, kDisc);
    p.setBrush(shade);
    p.setPen(QPen(kDiscEdge, 1.0));
    p.drawEllipse(disc);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kMarkPixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(disc.translated(0.0, 0.5), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace shell_art
