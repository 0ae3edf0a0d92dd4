// Draws the shell pictures the launcher shows when it starts, at device pixel ratios
// 1 and 2, and unites the club's outline, and writes them as a C++ source that defines
// shell_art::BakedPictures() and card_art::BakedClubOutline().
//   bake_art <output.cpp>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <array>
#include <cstdio>
#include <memory>

#include "cards/club_outline.h"
#include "shell/art/shell_artwork.h"

namespace {

// What the launcher's first paint shows (its jester, start picture and help button,
// and the requirements window's jester, made with it), and the window icon set just after.
constexpr std::array kBakedNames{"JESTER1", "STARTUP", "HELP", "APPICON"};
constexpr std::array kBakedRatios{1, 2};
constexpr int kBytesPerSourceLine = 24;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

void WriteArray(std::FILE* out, int index, const QImage& image) {
    std::fprintf(out, "alignas(4) const unsigned char kPicture%d[] = {\n", index);
    const auto* bytes = image.constBits();
    const auto size = static_cast<std::size_t>(image.sizeInBytes());
    for (std::size_t at = 0; at < size; ++at)
        std::fprintf(out, "0x%02x,%s", bytes[at], (at + 1) % kBytesPerSourceLine == 0 || at + 1 == size ? "\n" : "");
    std::fprintf(out, "};\n");
}

// The outline as QPainterPath lists it, every coordinate written so that it reads back
// exactly.
void WriteClubOutline(std::FILE* out) {
    const QPainterPath club = card_art::UnitedClubOutline();
    std::fprintf(out, "\nconst BakedPathElement kClub[] = {\n");
    for (int i = 0; i < club.elementCount(); ++i) {
        const QPainterPath::Element e = club.elementAt(i);
        std::fprintf(out, "    {%d, %.17g, %.17g},\n", static_cast<int>(e.type), e.x, e.y);
    }
    std::fprintf(out,
                 "};\n\n}  // namespace\n\nstd::span<const BakedPathElement> BakedClubOutline() { return kClub; }\n"
                 "Qt::FillRule BakedClubFillRule() { return Qt::FillRule(%d); }\n\n}  // namespace card_art\n",
                 static_cast<int>(club.fillRule()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_art <output.cpp>\n");
        return 2;
    }
    // Drawn into images only: no display is needed, nor wanted on a build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString partial = path + QStringLiteral(".part");
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(qPrintable(partial), "w"));
    if (!out) {
        std::fprintf(stderr, "bake_art: cannot write %s\n", qPrintable(partial));
        return 1;
    }
    std::fprintf(out.get(),
                 "// Written by bake_art while building: the shell's start pictures and the club.\n"
                 "#include \"cards/club_outline.h\"\n#include \"shell/art/baked_pictures.h\"\n\n"
                 "namespace shell_art {\nnamespace {\n\n");
    QString table;
    int index = 0;
    for (const char* name : kBakedNames) {
        for (const int ratio : kBakedRatios) {
            QImage image = RenderShellPicture(QLatin1String(name), ratio);
            if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied ||
                image.bytesPerLine() != image.width() * 4) {
                std::fprintf(stderr, "bake_art: %s at ratio %d is not a packed ARGB32 picture\n", name, ratio);
                return 1;
            }
            WriteArray(out.get(), index, image);
            table += QStringLiteral("    {\"%1\", %2, kPicture%3, sizeof kPicture%3},\n").arg(QLatin1String(name)).arg(ratio).arg(index);
            ++index;
        }
    }
    std::fprintf(out.get(),
                 "\nconst BakedPicture kBaked[] = {\n%s};\n\n}  // namespace\n\n"
                 "std::span<const BakedPicture> BakedPictures() { return kBaked; }\n\n}  // namespace shell_art\n\n"
                 "namespace card_art {\nnamespace {\n",
                 qPrintable(table));
    WriteClubOutline(out.get());
    if (std::fflush(out.get()) != 0) return 1;
    out.reset();
    if (std::rename(qPrintable(partial), qPrintable(path)) != 0) {
        std::fprintf(stderr, "bake_art: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
