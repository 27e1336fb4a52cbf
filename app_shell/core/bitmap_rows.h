#pragma once

// What the header of a Windows bitmap file implies of its pixel rows: plain C++, works on the file's bytes.

#include <string_view>

namespace app_shell {

// Whether the file ends before the uncompressed pixel rows that its header implies. Qt's reader would show
// the missing rows blank instead of failing. False wherever the header does not tell that size (too short
// to hold it, an unknown header, run-length coded rows): the decoder judges those files.
bool BitmapRowsMissing(std::string_view file);

}  // namespace app_shell
