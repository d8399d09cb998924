#pragma once
// What the fuzz targets hold of the CMS record layer and the list search's
// Like matcher, one check per target.
// Each returns "" when the input was handled soundly, else what went wrong;
// the libFuzzer targets abort on it, and the replay test of the normal build
// runs the same checks over the kept inputs.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace cmsfuzz {

QString checkGw81(const uint8_t* data, size_t size);
QString checkGw83(const uint8_t* data, size_t size);
QString checkGw84(const uint8_t* data, size_t size);
QString checkFieldCut(const uint8_t* data, size_t size);
QString checkGw83RoundTrip(const uint8_t* data, size_t size);
// The Like matcher: text and pattern split at the first NUL.
QString checkLike(const uint8_t* data, size_t size);

}  // namespace cmsfuzz
