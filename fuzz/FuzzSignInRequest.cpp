// What a browser (or anything else on the machine) sends the sign-in listener.
#include "FuzzInput.h"
#include "shared/ApiOAuth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    const QString request = QString::fromLatin1(fuzz::bytes(data, size));
    (void)Api::GetQueryParam(request, QStringLiteral("code"));
    (void)Api::GetQueryParam(request, QStringLiteral("state"));
    return 0;
}
