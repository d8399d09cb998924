// Workbooks the user picks: the .xls reader, which reads in its own process,
// and the program's side of what that process hands back.
#include "FuzzInput.h"
#include "platform/xl/SheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    const fuzz::InputFile in(data, size, "book.xls");
    try {
        (void)xl::readXls(in.path());
    } catch (const AppError&) {
    }
    try {
        (void)xl::SheetReader::fromBytes(fuzz::bytes(data, size));
    } catch (const AppError&) {
    }
    return 0;
}
