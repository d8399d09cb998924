// The service's replies: the first line is the key looked up, the rest the reply.
#include "FuzzInput.h"
#include "shared/Api.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    // The reader logs what it refuses; keep that out of the user's folders.
    static QTemporaryDir home;
    qputenv("HOEWON_HOME", home.path().toUtf8());
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const qsizetype line = text.indexOf(u'\n');
    const QString key = line < 0 ? QStringLiteral("ok") : text.left(line).trimmed();
    Api::JsonValue(line < 0 ? text : text.mid(line + 1), key);
    return 0;
}
