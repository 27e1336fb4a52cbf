#pragma once

// Enumerated property values that form descriptions name by their keys ("taCenter", "bkClose", ...).

#include <QObject>

namespace app_shell {
Q_NAMESPACE

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TBitBtnKind { bkCustom, bkClose };
Q_ENUM_NS(TBitBtnKind)

enum TScrollBarKind { sbHorizontal, sbVertical };
Q_ENUM_NS(TScrollBarKind)

}  // namespace app_shell
