/*
 * Walks the marker segments of a JPEG held in memory until the first frame header, which gives the
 * pixel size, and decodes no image data. Resolution blocks met on the way are parsed into local
 * values and copied into the result only once that frame is found. Both block parsers return false
 * for data they cannot use and write their output arguments only on success.
 */
#include "docs/jpeg_info.h"

#include <cstdint>
#include <cstring>

namespace docs {
namespace {

struct Reader {
    const unsigned char* p;
    std::size_t n;
    bool big;   // byte order of an EXIF block
    // Subtracting from n instead of adding to at keeps a huge offset from the file from wrapping
    // round. u16 and u32 do not check for themselves, so the range must be known to be good before
    // they are called.
    bool has(std::size_t at, std::size_t len) const { return at <= n && len <= n - at; }
    unsigned u16(std::size_t at) const {
        return big ? (unsigned(p[at]) << 8) | p[at + 1] : (unsigned(p[at + 1]) << 8) | p[at];
    }
    std::uint32_t u32(std::size_t at) const {
        return big ? (std::uint32_t(u16(at)) << 16) | u16(at + 2) : (std::uint32_t(u16(at + 2)) << 16) | u16(at);
    }
};

// Resolution from a JFIF block (after "JFIF\0"): units, x and y density.
bool jfifDpi(const unsigned char* s, std::size_t len, double& x, double& y) {
    if (len < 12 || std::memcmp(s, "JFIF\0", 5) != 0) return false;
    const int units = s[7];
    const unsigned dx = (unsigned(s[8]) << 8) | s[9], dy = (unsigned(s[10]) << 8) | s[11];
    if ((units != 1 && units != 2) || dx == 0 || dy == 0) return false;
    // Unit 2 is dots per centimetre: 118 becomes 118 * 2.54 = 299.72 dpi.
    const double f = units == 2 ? 2.54 : 1.0;
    x = dx * f;
    y = dy * f;
    return true;
}

// Resolution from the first directory of an EXIF block ("Exif\0\0" + TIFF).
bool exifDpi(const unsigned char* s, std::size_t len, double& x, double& y) {
    // Six bytes of signature plus the eight-byte TIFF header, so the read at offset 4 below is in
    // range.
    if (len < 14 || std::memcmp(s, "Exif\0\0", 6) != 0) return false;
    Reader t{s + 6, len - 6, false};
    if (t.p[0] == 'M' && t.p[1] == 'M') t.big = true;
    else if (!(t.p[0] == 'I' && t.p[1] == 'I')) return false;
    const std::uint32_t ifd = t.u32(4);
    if (!t.has(ifd, 2)) return false;
    const unsigned count = t.u16(ifd);
    double rx = 0, ry = 0;
    // Inches apply when the directory has no unit entry.
    unsigned unit = 2;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t e = ifd + 2 + std::size_t(i) * 12;
        if (!t.has(e, 12)) return false;
        const unsigned tag = t.u16(e), type = t.u16(e + 2);
        if ((tag == 0x011A || tag == 0x011B) && type == 5) {
            // A rational takes eight bytes and does not fit in the entry, which holds its offset
            // from the start of the TIFF header instead.
            const std::uint32_t off = t.u32(e + 8);
            if (!t.has(off, 8)) continue;
            const std::uint32_t num = t.u32(off), den = t.u32(off + 4);
            if (den == 0) continue;
            (tag == 0x011A ? rx : ry) = double(num) / den;
        } else if (tag == 0x0128 && type == 3) {
            unit = t.u16(e + 8);
        }
    }
    if (rx <= 0 || ry <= 0 || (unit != 2 && unit != 3)) return false;
    const double f = unit == 3 ? 2.54 : 1.0;
    x = rx * f;
    y = ry * f;
    return true;
}

} // namespace

std::optional<JpegInfo> readJpegInfo(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::size_t n = std::size_t(bytes.size());
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return std::nullopt;
    JpegInfo info;
    bool jfif = false, exif = false;
    double jx = 0, jy = 0, ex = 0, ey = 0;
    std::size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return std::nullopt;
        const unsigned marker = p[i + 1];
        if (marker == 0xFF) { ++i; continue; }   // fill byte
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { i += 2; continue; }
        const std::size_t len = (std::size_t(p[i + 2]) << 8) | p[i + 3];
        // The length counts its own two bytes but not the marker: 16 means 14 bytes of content and
        // a step of 18.
        if (len < 2 || i + 2 + len > n) return std::nullopt;
        const unsigned char* seg = p + i + 4;
        const std::size_t segLen = len - 2;
        if (marker == 0xE0 && !jfif) jfif = jfifDpi(seg, segLen, jx, jy);
        else if (marker == 0xE1 && !exif) exif = exifDpi(seg, segLen, ex, ey);
        // C4, C8 and CC lie in the frame range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (segLen < 5) return std::nullopt;
            info.height = (int(seg[1]) << 8) | seg[2];
            info.width = (int(seg[3]) << 8) | seg[4];
            if (info.width <= 0 || info.height <= 0) return std::nullopt;
            // JFIF wins over EXIF; with neither, the 96 dpi defaults stay.
            if (jfif) { info.dpiX = jx; info.dpiY = jy; }
            else if (exif) { info.dpiX = ex; info.dpiY = ey; }
            return info;
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;   // data before any frame
        i += 2 + len;
    }
    return std::nullopt;
}

} // namespace docs
