/*
 * Checks whether a BMP or JPEG file holds the data its own structure promises, reading
 * little-endian fields at fixed offsets. BitmapDataComplete reads either the 12-byte core header
 * or the longer info layout. It works out how many bytes the pixel rows need and compares that
 * with what lies after the pixel offset. JpegReachesItsEnd walks the segments from the
 * start-of-image marker until it meets the end marker or runs out of bytes. Bytes that do not open
 * with a format's signature pass that format's check.
 */
#include "shell/pictures/picture_integrity.h"

#include <cstdint>
#include <cstdlib>

namespace {

unsigned Byte(QByteArrayView bytes, qsizetype at) { return static_cast<unsigned char>(bytes[at]); }

// Little-endian: the byte at the given offset is the low one.
std::uint32_t Little16(QByteArrayView bytes, qsizetype at) { return Byte(bytes, at) | Byte(bytes, at + 1) << 8; }

std::uint32_t Little32(QByteArrayView bytes, qsizetype at) {
    return Little16(bytes, at) | Little16(bytes, at + 2) << 16;
}

// --- BMP ---

constexpr qsizetype kBitmapFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the old OS/2 header, 16-bit sizes
constexpr qsizetype kInfoHeaderEnd = kBitmapFileHeaderSize + 24;
constexpr std::int64_t kLargestBitsPerPixel = 64;
enum BitmapCompression : std::uint32_t { kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

struct BitmapHeader {
    std::int64_t pixelsAt = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t bitsPerPixel = 0;
    std::uint32_t compression = kUncompressed;
    std::int64_t compressedSize = 0;
};

// --- JPEG ---

constexpr unsigned kMarkerPrefix = 0xFF;
constexpr unsigned kStartOfImage = 0xD8;
constexpr unsigned kEndOfImage = 0xD9;
constexpr unsigned kStuffedZero = 0x00;
constexpr unsigned kTemporary = 0x01;
constexpr unsigned kFirstRestart = 0xD0;
constexpr unsigned kLastRestart = 0xD7;

// Markers without a length field; a stuffed zero only ever follows 0xFF in scan data.
bool StandsAlone(unsigned marker) {
    return marker == kStuffedZero || marker == kTemporary || marker == kStartOfImage ||
           (marker >= kFirstRestart && marker <= kLastRestart);
}

}  // namespace

bool BitmapDataComplete(QByteArrayView bytes) {
    // Eighteen bytes cover the file header and the header-size field read next.
    if (bytes.size() < kBitmapFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M') return true;
    BitmapHeader header;
    header.pixelsAt = Little32(bytes, 10);
    if (Little32(bytes, kBitmapFileHeaderSize) == kCoreHeaderSize) {
        if (bytes.size() < kBitmapFileHeaderSize + kCoreHeaderSize) return false;
        header.width = Little16(bytes, 18);
        header.height = Little16(bytes, 20);
        header.bitsPerPixel = Little16(bytes, 24);
    } else {
        if (bytes.size() < kInfoHeaderEnd) return false;
        header.width = static_cast<std::int32_t>(Little32(bytes, 18));
        // A negative height marks rows stored top-down; only its size counts here.
        header.height = std::llabs(static_cast<std::int32_t>(Little32(bytes, 22)));
        header.bitsPerPixel = Little16(bytes, 28);
        header.compression = Little32(bytes, 30);
        header.compressedSize = Little32(bytes, 34);
    }
    // Nonsense sizes are the reader's to refuse.
    if (header.width <= 0 || header.height <= 0 || header.bitsPerPixel <= 0 ||
        header.bitsPerPixel > kLargestBitsPerPixel)
        return true;
    // This is negative when the pixel offset lies past the end of the file, and then the checks
    // below fail.
    const std::int64_t available = bytes.size() - header.pixelsAt;
    switch (header.compression) {
    case kUncompressed:
    case kBitFields:
    case kAlphaBitFields: {
        // Rows are padded to four bytes; some writers leave the last row's padding out.
        const std::int64_t rowBits = header.width * header.bitsPerPixel;
        const std::int64_t stride = (rowBits + 31) / 32 * 4;
        const std::int64_t lastRow = (rowBits + 7) / 8;
        // Example: a width of 10 at 24 bits gives 240 bits a row, a 32-byte stride and a 30-byte
        // last row. Three rows then need at least 30 + 2 × 32 = 94 bytes.
        return available >= lastRow && (available - lastRow) / stride >= header.height - 1;
    }
    case kRle8:
    case kRle4:
        // Run-length data is judged by the compressed size the header states.
        return available >= header.compressedSize;
    default:
        return true;
    }
}

bool JpegReachesItsEnd(QByteArrayView bytes) {
    if (bytes.size() < 2 || Byte(bytes, 0) != kMarkerPrefix || Byte(bytes, 1) != kStartOfImage) return true;
    qsizetype at = 2;
    // Segments carry their length; scan data is skipped byte by byte up to the next
    // real marker, since inside it 0xFF is always followed by a zero or a restart.
    for (;;) {
        while (at < bytes.size() && Byte(bytes, at) != kMarkerPrefix) ++at;
        while (at < bytes.size() && Byte(bytes, at) == kMarkerPrefix) ++at;
        // The bytes ran out before a marker, so the file is cut short.
        if (at >= bytes.size()) return false;
        const unsigned marker = Byte(bytes, at++);
        if (marker == kEndOfImage) return true;
        // No length follows these markers, so the walk goes on from the next byte.
        if (StandsAlone(marker)) continue;
        if (at + 2 > bytes.size()) return false;
        const qsizetype length = Byte(bytes, at) << 8 | Byte(bytes, at + 1);
        // The length counts its own two bytes; below 2, the walk could not move forward.
        if (length < 2) return false;
        // The length field starts at this position, so adding the length lands just past the
        // segment. A segment running past the end is caught on the next turn.
        at += length;
    }
}
