#pragma once
// The program-wide helper module: byte-width text, cleaners and checks,
// address helpers.
#include <QString>

namespace Gm {

}  // namespace Gm
