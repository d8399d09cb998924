// The option files: one line of every kind, read and then asked in every form.
#include "FuzzInput.h"
#include "platform/AppError.h"
#include "shared/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    static const SettingsLayout layout = {
        {"whole", " 귀 하", WholeLine}, {"item", "1", ItemLine}, {"gap", 6.5},
        {"number", -1}, {"state", "2", NumberLine}, {"on", true},
    };
    const fuzz::InputFile in(data, size, "Env70.opt");
    SettingsValues v(layout);
    try {
        SettingsFile::load(in.path(), layout, v);
    } catch (const AppError&) {
        // A refused file is a valid outcome, and the values are not queried after it.
        return 0;
    }
    // Each entry is asked in all four forms whatever its kind, so text such as " 귀 하" is also
    // requested as a number, an integer and a switch.
    for (const SettingsLine& line : layout) {
        (void)v.text(line.name);
        (void)v.number(line.name);
        (void)v.integer(line.name);
        (void)v.isOn(line.name);
    }
    return 0;
}
