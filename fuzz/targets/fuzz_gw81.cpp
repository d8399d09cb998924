/*
 * Passes each input to cmsfuzz::checkGw81 and its result to fuzzReport.
 */
#include "CmsFuzzChecks.h"
#include "FuzzReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReport(cmsfuzz::checkGw81(data, size));
    return 0;
}
