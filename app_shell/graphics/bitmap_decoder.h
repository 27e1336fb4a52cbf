#pragma once

#include <QByteArray>
#include <QImage>

namespace app_shell {

// A bitmap larger than this many megabytes of pixels is refused before it is allocated.
inline constexpr int kBitmapAllocationLimitMegabytes = 256;

// The picture in the bytes of a Windows bitmap file; a null image when they are not a valid bitmap. Our
// header check comes first: Qt's reader alone takes a file that ends early for a good one.
QImage DecodeBitmap(const QByteArray& file);

}  // namespace app_shell
