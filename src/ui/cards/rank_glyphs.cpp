#include "cards/rank_glyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTransform>
#include <array>
#include <mutex>
#include <span>

namespace card_art {

namespace {

// Outlines are taken from a big rendering and scaled down, so hinting never skews them.
constexpr int kSourcePixelSize = 200;
// Share of a glyph's advance the two digits of "10" give up, so the ten is as narrow
// as the other ranks in the index column.
constexpr qreal kTenTightening = 0.16;

QFont IndexFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kSourcePixelSize);
    font.setWeight(QFont::Bold);
    return font;
}

// The ranks as the build outlined them, keyed by their text. Their bounds are settled
// here, once: a path works them out when first asked and keeps them in the data its
// copies share, which two threads must not both be writing.
const QHash<QString, QPainterPath>& BakedRanks() {
    static const QHash<QString, QPainterPath> ranks = [] {
        QHash<QString, QPainterPath> made;
        const std::span<const BakedPath> baked = BakedRankOutlines();
        for (std::size_t rank = 0; rank < baked.size(); ++rank) {
            QPainterPath path = FromBaked(baked[rank]);
            static_cast<void>(path.boundingRect());
            static_cast<void>(path.controlPointRect());
            made.insert(RankText(static_cast<int>(rank)), path);
        }
        return made;
    }();
    return ranks;
}

}  // namespace

QPainterPath OutlinedText(const QString& text) {
    const QFont font = IndexFont();
    const QFontMetricsF metrics(font);
    QPainterPath path;
    qreal x = 0;
    for (const QChar ch : text) {
        path.addText(QPointF(x, 0), font, QString(ch));
        x += metrics.horizontalAdvance(ch) * (1.0 - (text.size() > 1 ? kTenTightening : 0.0));
    }
    const qreal capHeight = metrics.capHeight();
    const QRectF ink = path.boundingRect();
    QTransform norm;
    norm.scale(1.0 / capHeight, 1.0 / capHeight);
    norm.translate(-ink.center().x(), capHeight);
    return norm.map(path);
}

QPainterPath IndexText(const QString& text) {
    const auto baked = BakedRanks().constFind(text);
    if (baked != BakedRanks().constEnd()) return baked.value();
    // Card pictures may be rendered on two threads at once: any other text is outlined
    // by one thread at a time, once.
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    static QHash<QString, QPainterPath> outlined;
    auto found = outlined.find(text);
    if (found == outlined.end()) found = outlined.insert(text, OutlinedText(text));
    return found.value();
}

QString RankText(int rank) {
    static const std::array<const char*, kRankCount> names{"A", "2", "3", "4", "5", "6", "7",
                                                   "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(names[static_cast<std::size_t>(rank % kRankCount)]);
}

}  // namespace card_art
