// Jet and dBASE files the user picks for the import: each read in this
// process (where the sanitizers see the readers) and through the reader
// process the program uses, then every table's columns and rows.
#include "FuzzInput.h"
#include "platform/tables/Tables.h"

namespace {
void readAll(tables::TableFile& file) {
    for (const tables::Table& t : file.tables()) {
        (void)file.columns(t.name);
        file.readRows(t.name, [](const tables::Row&) { return true; });
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    const fuzz::InputFile in(data, size, FUZZ_INPUT_NAME);
    try {
        readAll(*tables::openInProcess(in.path()));
    } catch (const AppError&) {
    }
    try {
        readAll(*tables::open(in.path()));
    } catch (const AppError& e) {
        fuzz::refused(e.description.toUtf8().constData());
    }
    return 0;
}
