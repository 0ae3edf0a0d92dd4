// The picture loader through every path it takes: the first input byte picks the
// file's name (bitmap reader, Qt's readers, the GraphicsMagick module for PCX and the
// other formats Qt lacks, the GIF refusal), the rest are the file's bytes. No crash,
// no hang, and nothing larger than the loader's own limit ever comes back.
#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/pictures/picture_loader.h"
#include "support/scratch_folder.h"

namespace {

// As the player names them; ".Bmp" goes to the decoder, not the bitmap reader.
constexpr std::array<const char*, 8> kNames = {"back.bmp", "back.BMP", "back.Bmp", "back.pcx",
                                               "back.png", "back.jpg", "back.gif", "back"};

const std::filesystem::path& Folder() {
    static const FuzzScratchFolder folder;
    return folder.Path();
}

}  // namespace

// The module loader finds the decoder relative to the program, which it learns from
// the application object, as in the program itself.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::filesystem::path file = Folder() / kNames[data[0] % kNames.size()];
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    const QString path = QString::fromStdString(file.string());

    // The preferences refuse a GIF by its name before anything reads it.
    if (!IsGifPath(path)) {
        const PictureResult result = LoadPicture(path);
        if (result && (result.picture.width() <= 0 || result.picture.height() <= 0 ||
                       HasTooManyPixels(result.picture.width(), result.picture.height())))
            std::abort();
        if (!result && result.refusal.isEmpty()) std::abort();
    }
    std::filesystem::remove(file);
    return 0;
}
