/*
 * Passes each input to cmsfuzz::checkLike and its result to fuzzReport.
 */
#include "CmsFuzzChecks.h"
#include "FuzzReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReport(cmsfuzz::checkLike(data, size));
    return 0;
}
