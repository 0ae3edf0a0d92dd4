#pragma once

#include <cstddef>
#include <span>

// Shell pictures drawn while the program was built, by the same painters and at the
// device pixel ratios most screens have, so that the launcher's first paint neither
// draws them nor loads the fonts they are lettered with. The build writes the
// definition of BakedPictures(); the tool that draws them links an empty one.
namespace shell_art {

struct BakedPicture {
    const char* name;             // as RenderShellPicture knows it
    int ratio;                    // the device pixel ratio it was drawn at
    const unsigned char* pixels;  // premultiplied ARGB32 in the machine's byte order, rows packed
    std::size_t size;             // in bytes
};

std::span<const BakedPicture> BakedPictures();

}  // namespace shell_art
