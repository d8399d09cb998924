#pragma once
// The pictures of the picture buttons: Tango icons (public domain) that the
// build takes from Debian's tango-icon-theme into the program itself, so that
// a printer shows on the print button whatever theme the desktop has.
#include <QIcon>

namespace ui {

// The icon of the set with the theme name given ("document-print"), in the
// sizes 16, 22 and 32; a null icon for a name the set does not carry.
QIcon picture(const char* name);

}  // namespace ui
