/*
 * Maps picture names to painters and logical sizes, and turns a painter into a QImage at a device
 * pixel ratio. RenderShellPicture always draws. ShellPicture first looks for pixels baked with a
 * matching name and ratio, and draws only when none fit. RenderWinAnimation draws every win frame
 * in turn. Name lookup ignores letter case. Baked and drawn images share the same size arithmetic,
 * so they come out equally large.
 */
#include "shell/art/shell_artwork.h"

#include "shell/art/baked_pictures.h"
#include "shell/art/shell_pictures.h"

#include <QPainter>

#include <array>
#include <functional>

namespace {

// One nameable picture: the name that lookups match, its size in logical pixels, and the painter
// that fills a canvas of that size.
struct PictureEntry {
    const char* name;
    QSize logicalSize;
    std::function<void(QPainter&)> paint;
};

const std::array<PictureEntry, 8>& PictureTable() {
    // Built on first use and kept for the run. The jester poses and the win frame bind their
    // argument in a lambda, so every entry has one painter signature; "WIN_AVI" here is frame 0
    // only.
    static const std::array<PictureEntry, 8> table{{
        {"JESTER1", shell_art::kJesterSize, [](QPainter& p) { shell_art::PaintJesterPicture(p, 1); }},
        {"JESTER2", shell_art::kJesterSize, [](QPainter& p) { shell_art::PaintJesterPicture(p, 2); }},
        {"JESTER3", shell_art::kJesterSize, [](QPainter& p) { shell_art::PaintJesterPicture(p, 3); }},
        {"STARTUP", shell_art::kStartupSize, shell_art::PaintStartupPicture},
        {"ABOUT", shell_art::kAboutSize, shell_art::PaintAboutPicture},
        {"APPICON", shell_art::kAppIconSize, shell_art::PaintAppIcon},
        {"WIN_AVI", shell_art::kWinFrameSize, [](QPainter& p) { shell_art::PaintWinFrame(p, 0); }},
        {"HELP", shell_art::kHelpGlyphSize, shell_art::PaintHelpGlyph},
    }};
    return table;
}

// A ratio of zero or less would give an empty canvas; such callers mean "plain pixels".
qreal UsableRatio(qreal devicePixelRatio) { return devicePixelRatio > 0.0 ? devicePixelRatio : 1.0; }

QImage RenderOnCanvas(QSize logicalSize, qreal devicePixelRatio, const std::function<void(QPainter&)>& paint) {
    const qreal ratio = UsableRatio(devicePixelRatio);
    // Pixel size is the logical size scaled and rounded; the 19 x 19 help glyph at ratio 1.5 gives
    // 28.5, rounded to 29 pixels a side.
    QImage image(qRound(logicalSize.width() * ratio), qRound(logicalSize.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in logical pixels, so the painters never scale
    // themselves.
    image.setDevicePixelRatio(ratio);
    // A fresh QImage holds undefined pixels; clearing to transparent keeps the corners of discs
    // and icons empty.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The QPainter ends painting when it is destroyed at return, before the image is handed back.
    paint(painter);
    return image;
}

// Linear scan of the table in which the first case-insensitive match wins; null for an unknown
// name, which callers turn into a null image.
const PictureEntry* EntryNamed(const QString& name) {
    for (const PictureEntry& entry : PictureTable())
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}

// The baked pixels of a picture at this ratio, shared rather than copied; null when
// none were baked for it (or they do not fit its size).
QImage Baked(const PictureEntry& entry, qreal ratio) {
    for (const shell_art::BakedPicture& baked : shell_art::BakedPictures()) {
        // Baked ratios are whole numbers, so a ratio such as 1.25 never matches and falls through
        // to drawing.
        if (qstrcmp(baked.name, entry.name) != 0 || baked.ratio != ratio) continue;
        const int width = qRound(entry.logicalSize.width() * ratio);
        const int height = qRound(entry.logicalSize.height() * ratio);
        const int bytesPerLine = width * 4;
        // A block whose byte count differs from width x height x 4 is refused rather than read
        // past its end; APPICON at ratio 2 needs 128 x 128 x 4 = 65536 bytes.
        if (baked.size != static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height)) return {};
        // Wraps the static bytes without copying; the image is read-only over them, and any write
        // makes Qt detach a copy.
        QImage image(baked.pixels, width, height, bytesPerLine, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        return image;
    }
    return {};
}

}  // namespace

QImage RenderShellPicture(const QString& name, qreal devicePixelRatio) {
    const PictureEntry* entry = EntryNamed(name);
    return entry != nullptr ? RenderOnCanvas(entry->logicalSize, devicePixelRatio, entry->paint) : QImage();
}

QImage ShellPicture(const QString& name, qreal devicePixelRatio) {
    const PictureEntry* entry = EntryNamed(name);
    if (entry == nullptr) return {};
    // The ratio is made usable before matching, so a zero or negative ratio looks for the ratio-1
    // bake.
    QImage baked = Baked(*entry, UsableRatio(devicePixelRatio));
    return baked.isNull() ? RenderOnCanvas(entry->logicalSize, devicePixelRatio, entry->paint) : baked;
}

std::vector<QImage> RenderWinAnimation(qreal devicePixelRatio) {
    std::vector<QImage> frames;
    frames.reserve(shell_art::kWinFrameCount);
    for (int frame = 0; frame < shell_art::kWinFrameCount; ++frame) {
        // Each frame has its own canvas with its index bound in, so the vector holds
        // kWinFrameCount separate images in play order.
        frames.push_back(RenderOnCanvas(shell_art::kWinFrameSize, devicePixelRatio,
                                        [frame](QPainter& p) { shell_art::PaintWinFrame(p, frame); }));
    }
    return frames;
}
