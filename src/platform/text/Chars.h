#pragma once
// Characters as the member file counts them.
#include <QString>

namespace text {

// A pair of UTF-16 units outside the basic plane (an emoji, a rare hanja)
// is one character; a lone surrogate is one as well.
qsizetype characterCount(QStringView text);

}  // namespace text
