#pragma once
#include <QByteArray>
#include <optional>

namespace docs {

// What a JPEG file's header says about its size: pixels, and the resolution
// from its JFIF or EXIF header (96 dpi when it states none).
struct JpegInfo {
    int width = 0, height = 0;
    double dpiX = 96, dpiY = 96;
};

// Empty when the bytes are not a JPEG with a frame header.
std::optional<JpegInfo> readJpegInfo(const QByteArray& bytes);

} // namespace docs
