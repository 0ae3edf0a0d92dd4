// Draws the shell pictures the launcher shows when it starts, at device pixel ratios
// 1 and 2, unites the club's outline and outlines the ranks' letters, and writes them as
// a C++ source that defines shell_art::BakedPictures(), card_art::BakedClubOutline() and
// card_art::BakedRankOutlines().
//   bake_art <output.cpp>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "cards/club_outline.h"
#include "cards/rank_glyphs.h"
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

// Writes the path's elements as the array `name`, every coordinate so that it reads
// back exactly, and returns the BakedPath that lists them.
std::string WritePath(std::FILE* out, const std::string& name, const QPainterPath& path) {
    std::fprintf(out, "\nconst BakedPathElement %s[] = {\n", name.c_str());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        std::fprintf(out, "    {%d, %.17g, %.17g},\n", static_cast<int>(e.type), e.x, e.y);
    }
    std::fprintf(out, "};\n");
    return "{" + name + ", Qt::FillRule(" + std::to_string(static_cast<int>(path.fillRule())) + ")}";
}

// The club's union and the thirteen ranks' letters.
void WriteOutlines(std::FILE* out) {
    std::fprintf(out, "\nnamespace card_art {\nnamespace {\n");
    const std::string club = WritePath(out, "kClub", card_art::UnitedClubOutline());
    std::string ranks;
    for (int rank = 0; rank < card_art::kRankCount; ++rank)
        ranks += "    " + WritePath(out, "kRank" + std::to_string(rank), card_art::OutlinedText(card_art::RankText(rank))) + ",\n";
    std::fprintf(out,
                 "\nconst BakedPath kRanks[] = {\n%s};\n\n}  // namespace\n\n"
                 "BakedPath BakedClubOutline() { return %s; }\n"
                 "std::span<const BakedPath> BakedRankOutlines() { return kRanks; }\n\n}  // namespace card_art\n",
                 ranks.c_str(), club.c_str());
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
                 "// Written by bake_art while building: the shell's start pictures, the club and the ranks.\n"
                 "#include \"cards/club_outline.h\"\n#include \"cards/rank_glyphs.h\"\n"
                 "#include \"shell/art/baked_pictures.h\"\n\n"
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
                 "std::span<const BakedPicture> BakedPictures() { return kBaked; }\n\n}  // namespace shell_art\n",
                 qPrintable(table));
    WriteOutlines(out.get());
    if (std::fflush(out.get()) != 0) return 1;
    out.reset();
    if (std::rename(qPrintable(partial), qPrintable(path)) != 0) {
        std::fprintf(stderr, "bake_art: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
