#include "shared/OAuthProvider.h"

#include "shared/ErrLog.h"

namespace Api {

QString OAuthProvKo(const QString& code) {
    return logAndRethrow("Api", "OAuthProvKo", [&] {
        QString c = code;
        while (c.startsWith(u' ')) c.remove(0, 1);
        while (c.endsWith(u' ')) c.chop(1);
        c = c.toLower();
        if (c == u"google") return QStringLiteral("구글");
        if (c == u"kakao") return QStringLiteral("카카오");
        if (c == u"naver") return QStringLiteral("네이버");
        return QStringLiteral("소셜");
    });
}

}  // namespace Api
