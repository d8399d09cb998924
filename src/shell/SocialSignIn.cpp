#include "shell/SocialSignIn.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Api.h"
#include "shared/ApiOAuth.h"
#include "shared/AppTitle.h"
#include "shell/SignIn.h"

#include <QUrl>

QString OAuthProviderOf(int index) {
    switch (index) {
    case 0: return QStringLiteral("google");
    case 1: return QStringLiteral("kakao");
    case 2: return QStringLiteral("naver");
    default: return {};
    }
}

QString SocialExchange(const QString& provider, int waitSeconds, const std::function<bool()>& calledOff) {
    const QString state = Api::OAuthNewState();
    const quint16 port = Api::OAuthStartListener();
    if (port == 0) {
        ui::warn(QStringLiteral("소셜 로그인 준비에 실패했습니다. (로컬 포트 열기 실패)"), gAppTitle);
        return {};
    }
    sys::openUrl(QUrl(Api::OAuthStartUrl(provider, port, state)));
    const QString code = Api::OAuthWaitForCode(state, waitSeconds);
    Api::OAuthStopListener();
    if (calledOff && calledOff()) return {};
    if (code.isEmpty()) {
        ui::info(QStringLiteral("소셜 로그인이 취소되었거나 시간이 초과되었습니다."), gAppTitle);
        return {};
    }
    const QString reply = Api::OAuthExchange(code);
    if (reply.isEmpty()) {
        ui::warn(QStringLiteral("인증 서버 응답이 없습니다. 잠시 후 다시 시도해주세요."), gAppTitle);
        return {};
    }
    return reply;
}

void tellNotLinked(const QString& site, const QString& openUrl) {
    ui::info(QStringLiteral("소셜 계정에 연결된 회원 정보가 없습니다.\r\n홈페이지(") + site +
                 QStringLiteral(")에서 회원가입/연동을 먼저 완료해주세요."),
             gAppTitle);
    sys::openUrl(QUrl(openUrl));
}

QString SocialSignIn(const QString& provider, int waitSeconds) {
    const QString reply = SocialExchange(provider, waitSeconds);
    if (reply.isEmpty()) return {};
    const QString id = Api::JsonValue(reply, QStringLiteral("homepageId"));
    if (id.isEmpty()) {
        tellNotLinked(homePageHost(), Api::ServiceBase());
        return {};
    }
    return id;
}
