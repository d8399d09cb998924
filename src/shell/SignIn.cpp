#include "shell/SignIn.h"

#include "shared/Gm.h"
#include "platform/text/Val.h"
#include "platform/AppError.h"
#include "platform/sys/Screen.h"
#include "shared/Account.h"
#include "shared/Api.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"

#include <QOperatingSystemVersion>
#include <QSettings>
#include <QUrl>
#include <cmath>
#include <limits>

namespace {

constexpr const char* kSource = "xfrmLoginAPI";
constexpr int kLoginTimeoutMs = 8000;
constexpr int kProbeTimeoutMs = 3000;

QString crlf(std::initializer_list<QString> lines) {
    QStringList l(lines);
    return l.join(QStringLiteral("\r\n"));
}

// The login mark lives in the per-user application settings.
QSettings loginMarkStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ServiceAuth"));
}
QString loginMarkKey() { return QStringLiteral("LoginOK/") + gAppTitle; }

std::function<void()>& mainScreenStarter() {
    static std::function<void()> starter;
    return starter;
}

}  // namespace

// --- screen ------------------------------------------------------------------

QSizeF screenTwips() {
    const QSizeF px = sys::screenSize();
    return {pxToTwips(px.width()), pxToTwips(px.height())};
}

bool screenTooSmall(QSizeF twips) { return twips.width() < 12000 || twips.height() < 9000; }

QString screenTooSmallMessage() {
    return crlf({QStringLiteral("이 프로그램은 해상도 800*600(작은글꼴)이상에서 작동됩니다"),
                 QStringLiteral("시작-설정-제어판-디스플레이에서 해상도를 조정하시기 바랍니다"),
                 QString(10, u' ') + QStringLiteral("문의 : ") + supportPhone() + QStringLiteral(" 운영사")});
}

// --- settings of the operator ----------------------------------------------------

QString supportPhone() { return installSetting(QStringLiteral("operator/supportPhone")); }

QString homePageHost() {
    const QString host = installSetting(QStringLiteral("operator/homeHost"));
    return host.isEmpty() ? QUrl(Api::ServiceBase()).host() : host;
}

// --- the login request -------------------------------------------------------------

QString loginBody(const QString& id, const QString& password) {
    return QStringLiteral("{\"homepageId\":\"") + Api::pfJsonEsc(id) + QStringLiteral("\",\"password\":\"") +
           Api::pfJsonEsc(password) + QStringLiteral("\"}");
}

int TryLoginStatus(const QString& id, const QString& password) {
    return logAndRethrow(kSource, "TryLoginStatus", [&] {
        int status = 0;
        QString text;
        if (!Api::HttpSend(QStringLiteral("POST"), Api::ServiceBase() + QStringLiteral("/api/auth/login"),
                           loginBody(id, password), QStringLiteral("Content-Type"),
                           QStringLiteral("application/json"), kLoginTimeoutMs, status, text))
            return 0;
        return status;
    });
}

bool InternetIsUp() {
    return logAndRethrow(kSource, "InternetIsUp", [&] {
        const auto answers = [](const QString& url, int wanted) {
            int status = 0;
            QString text;
            return Api::HttpSend(QStringLiteral("GET"), url, {}, {}, {}, kProbeTimeoutMs, status, text) &&
                   status == wanted;
        };
        return answers(installSetting(QStringLiteral("network/probeHttp"),
                                      QStringLiteral("http://connectivitycheck.gstatic.com/generate_204")),
                       204) ||
               answers(installSetting(QStringLiteral("network/probeHttps"), QStringLiteral("https://www.naver.com/")),
                       200);
    });
}

bool isWrongPassword(int status) { return status == 400 || status == 401 || status == 403; }

LoginFailure wrongPasswordFailure() {
    return {crlf({QStringLiteral("아이디 또는 비밀번호가 맞지 않습니다."), QString(),
                  QStringLiteral("※ 아이디/비밀번호는 홈페이지(") + homePageHost() + QStringLiteral(") 로그인과 같습니다.")}),
            QStringLiteral("암호오류")};
}

LoginFailure unreachableFailure(bool internetUp) {
    if (!internetUp) return {QStringLiteral("인터넷 연결을 확인해주세요."), gAppTitle};
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    if (os.type() == QOperatingSystemVersion::Windows && os < QOperatingSystemVersion::Windows8)
        return {crlf({QStringLiteral("윈도우7 이하버젼에서는 Microsoft사에서 지원이 안되어 로그인 기능이 안됩니다."), QString(),
                      QStringLiteral("윈도우 11이상으로 운영체제 전환하셔서 프로그램을 재설치 하셔야 합니다.")}),
                gAppTitle};
    return {crlf({QStringLiteral("서버에 연결하지 못했습니다."), QString(),
                  QStringLiteral("인터넷은 되는데 계속 이러시면 백신·방화벽이 막고 있거나"),
                  QStringLiteral("윈도우 인증서가 오래되어 그렇습니다."),
                  QStringLiteral("운영사(") + supportPhone() + QStringLiteral(")로 연락 주시면 도와드리겠습니다.")}),
            gAppTitle};
}

QString loginErrorMessage(int number, const QString& description, const QString& source) {
    return crlf({QStringLiteral("로그인 처리 중 오류가 발생했습니다."), QString(),
                 QStringLiteral("오류번호: ") + QString::number(number), description,
                 QStringLiteral("위치: ") + source, QString(),
                 QStringLiteral("이 화면을 운영사(") + supportPhone() + QStringLiteral(")로 알려주세요.")});
}

// --- account data ------------------------------------------------------------------

void applyUserInfo(const QString& reply) {
    // CInt: halves to the even neighbour, and a value beyond 16 bits is an overflow.
    const double level = std::nearbyint(text::Val(Api::JsonValue(reply, QStringLiteral("lgHoewon"))));
    if (!(level >= std::numeric_limits<qint16>::min() && level <= std::numeric_limits<qint16>::max()))
        throw AppError(6, QStringLiteral("Overflow"));
    const QString serviceId = Api::JsonValue(reply, QStringLiteral("serviceId")).left(8);
    const QString company = Api::JsonValue(reply, QStringLiteral("company"));
    gOptLevel = static_cast<qint16>(level);
    gServiceId = serviceId;
    gCompany = company;
}

void GetUserInfo(const QString& id) {
    logAndRethrow(kSource, "GetUserInfo", [&] {
        gUserId = id;
        const QString reply =
            Api::HttpGet(Api::ServiceBase() + QStringLiteral("/api/auth/userinfo?id=") + Api::UrlEncU8(id));
        if (reply.isEmpty()) return;
        applyUserInfo(reply);
    });
}

QString GetVersion(const QString& id) {
    return logAndRethrow(kSource, "GetVersion", [&] {
        return Gm::Trim(
            Api::HttpGet(Api::ServiceBase() + QStringLiteral("/api/auth/version?id=") + Api::UrlEncU8(id)));
    });
}

// --- login mark ----------------------------------------------------------------------

QString CurVer() {
    return logAndRethrow(kSource, "CurVer", [] {
        return QStringLiteral("%1.%2.%3").arg(HOEWON_VERSION_MAJOR).arg(HOEWON_VERSION_MINOR).arg(HOEWON_VERSION_PATCH);
    });
}

void SaveLoginMark() {
    try {
        QSettings store = loginMarkStore();
        store.setValue(loginMarkKey(), CurVer());
        store.sync();
    } catch (...) {
    }
}

bool HasLoginMark() {
    try {
        const QSettings store = loginMarkStore();
        const QVariant mark = store.value(loginMarkKey());
        return mark.isValid() && mark.toString() == CurVer();
    } catch (...) {
        return false;
    }
}

// --- main screen -----------------------------------------------------------------------

void setMainScreenStarter(std::function<void()> starter) { mainScreenStarter() = std::move(starter); }

void startMainScreen() {
    if (mainScreenStarter()) mainScreenStarter()();
}
