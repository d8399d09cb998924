// Workbooks the user picks: the .xls reader, in this process (where the
// sanitizers see it) and through the reader process the program uses, and
// the program's side of what that process hands back.
#include "FuzzInput.h"
#include "platform/xl/SheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    const fuzz::InputFile in(data, size, "book.xls");
    try {
        const xl::SheetReader sheet = xl::readXlsHere(in.path());
        (void)xl::SheetReader::fromBytes(sheet.toBytes());
    } catch (const AppError&) {
    }
    try {
        (void)xl::readXls(in.path());
    } catch (const AppError& e) {
        fuzz::refused(e.description.toUtf8().constData());
    }
    try {
        (void)xl::SheetReader::fromBytes(fuzz::bytes(data, size));
    } catch (const AppError&) {
    }
    return 0;
}
