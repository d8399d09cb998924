// Jet and dBASE files the user picks for the import: each read in the reader
// process, then every table's columns and rows through the interface.
#include "FuzzInput.h"
#include "platform/tables/Tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    const fuzz::InputFile in(data, size, FUZZ_INPUT_NAME);
    try {
        const auto file = tables::open(in.path());
        for (const tables::Table& t : file->tables()) {
            (void)file->columns(t.name);
            file->readRows(t.name, [](const tables::Row&) { return true; });
        }
    } catch (const AppError& e) {
        fuzz::refused(e.description.toUtf8().constData());
    }
    return 0;
}
