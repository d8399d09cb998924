#include "sms/SmsResults.h"

#include "shared/Api.h"
#include "sms/ApiSms.h"

#include <QHash>

namespace SmsResults {
namespace {

struct Reason {
    std::initializer_list<const char*> codes;
    const char* text;
};

const QHash<QString, QString>& reasons() {
    static const QHash<QString, QString> table = [] {
        const Reason rows[] = {
        {{"4400", "6603"}, "음영지역"},
        {{"4401", "6604"}, "단말기 전원 꺼짐"},
        {{"4402"}, "단말기 저장개수 초과"},
        {{"4403"}, "메시지 삭제됨"},
        {{"4404"}, "가입자 위치정보 없음"},
        {{"4405"}, "단말기 사용중"},
        {{"4410", "6606"}, "잘못된 번호"},
        {{"4411", "6625"}, "NPDB 에러"},
        {{"4412", "6609"}, "착신거절"},
        {{"4413"}, "SMSC 형식오류"},
        {{"4414"}, "비가입자/결번/서비스정지"},
        {{"4415", "6636"}, "식별코드 오류"},
        {{"4420", "6610", "9090"}, "기타에러"},
        {{"4421", "6601"}, "타임아웃"},
        {{"4422"}, "단말기 일시정지"},
        {{"4423"}, "단말기 착신거부"},
        {{"4424"}, "URL SMS 미지원폰"},
        {{"4425", "6602"}, "단말기 호 처리중"},
        {{"4426"}, "재시도 한도 초과"},
        {{"4427", "6608"}, "기타 단말기 문제"},
        {{"4428"}, "시스템 에러"},
        {{"4430"}, "스팸"},
        {{"4431", "6627"}, "발송제한 수신거부(스팸)"},
        {{"4432", "6628"}, "회신번호 차단(개인)"},
        {{"4433", "6629"}, "회신번호 차단(기업)"},
        {{"4434", "6631"}, "회신번호 사전등록 미등록 차단"},
        {{"4435", "6632"}, "KISA 신고 스팸번호 차단"},
        {{"4436", "6633"}, "회신번호 번호규칙 위반"},
        {{"4437", "6634"}, "중복 발신 제한"},
        {{"4438", "6635"}, "화이트리스트 문구 체크"},
        {{"4443", "6641"}, "KISA 스팸 차단"},
        {{"6605"}, "메시지 저장개수 초과"},
        {{"6607"}, "서비스 일시정지"},
        {{"6611"}, "통신사 SMC 형식오류"},
        {{"6612"}, "게이트웨이 형식오류"},
        {{"6613"}, "서비스 불가 단말기"},
        {{"6614"}, "단말기 호 불가상태"},
        {{"6615"}, "SMC 운영자 삭제"},
        {{"6616"}, "통신사 메시지큐 초과"},
        {{"6617"}, "통신사 스팸 처리"},
        {{"6618"}, "공정위 스팸 처리"},
        {{"6619"}, "게이트웨이 스팸 처리"},
        {{"6620"}, "발송건수 초과"},
        {{"6621"}, "메시지 길이 초과"},
        {{"6622"}, "잘못된 번호형식"},
        {{"6623"}, "잘못된 데이터형식"},
        {{"6624"}, "MMS 정보 없음"},
        {{"6626"}, "080 수신거부(스팸)"},
        {{"6630"}, "서비스 불가 번호"},
        {{"6670"}, "첨부파일 사이즈 초과(60KB)"},
        {{"9017"}, "존재하지 않는 첨부파일"},
        {{"9018"}, "0바이트 첨부파일"},
        {{"9019"}, "지원하지 않는 첨부파일"},
        {{"9020"}, "데이터 형식오류 / 24시간 경과"},
        {{"9022"}, "데이터 형식오류(특수문자·공백)"},
        {{"9023"}, "리포트 수신대기 시간초과"},
        {{"9024"}, "데이터 형식오류(본문 길이)"},
        {{"9026"}, "블랙리스트 차단"},
        {{"9027"}, "MMS 첨부 이미지 사이즈 초과"},
        {{"9034"}, "발송 유효시간 만료"},
        {{"9037"}, "클라이언트 시간초과"},
        {{"9070"}, "선불 잔액부족"},
        {{"9071"}, "후불 한도초과"},
        {{"9083"}, "IP 차단"},
        {{"9085"}, "사용금지 회신번호"},
        {{"9214"}, "잘못된 전화번호"},
        {{"9215"}, "잘못된 식별코드"},
        };
        QHash<QString, QString> t;
        for (const Reason& r : rows)
            for (const char* c : r.codes) t.insert(QString::fromLatin1(c), QString::fromUtf8(r.text));
        return t;
    }();
    return table;
}

bool success(const QString& code) { return code == QStringLiteral("4100") || code == QStringLiteral("6600"); }

}  // namespace

QString queryUrl(const QString& id, const QDate& from, const QDate& to, int kubun, int fail, int top) {
    return Api::ServiceBase() + QStringLiteral("/api/admin/sms/results?id=") + Api::ApiUrlEnc(id) +
           QStringLiteral("&startDate=") + from.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("&endDate=") +
           to.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("&kubun=") + QString::number(kubun) +
           QStringLiteral("&fail=") + QString::number(fail) + QStringLiteral("&top=") + QString::number(top);
}

std::vector<QStringList> lines(QString reply) {
    reply.remove(u'\r');
    while (reply.endsWith(u'\n')) reply.chop(1);
    std::vector<QStringList> out;
    if (reply.isEmpty()) return out;
    for (const QString& line : reply.split(u'\n')) out.push_back(line.split(u'\t'));
    return out;
}

QString statusText(const QString& code, const QString& requested, const QDateTime& now) {
    if (success(code)) return QStringLiteral("성공");
    if (!code.isEmpty()) return QStringLiteral("실패(") + code + u')';
    return requested > now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) ? QStringLiteral("예약") : QStringLiteral("전송중");
}

QString pfBizResult(const QString& code) {
    if (code.isEmpty() || success(code)) return {};
    const auto it = reasons().find(code);
    return it != reasons().end() ? *it : QStringLiteral("기타오류(") + code + u')';
}

bool movesFailedNumber(const QString& code) {
    static const QStringList moving = {"4410", "4411", "4412", "4430", "4432", "4433", "4435", "6606", "6609", "6617",
                                       "6618", "6619", "6622", "6625", "6626", "6627", "6628", "6629", "6630", "6632"};
    return moving.contains(code);
}

QStringList gridRow(const QStringList& f, int number, int kubun, const QDateTime& now) {
    const QString code = Api::ArrItemOrEmpty(f, 7);
    const QString requested = Api::ArrItemOrEmpty(f, 2);
    const bool waiting = code.isEmpty() && (kubun == 1 || kubun == 3);
    return {QString(),
            QString::number(number),
            waiting ? QStringLiteral("예약") : QString(),
            requested,
            Api::ArrItemOrEmpty(f, 3),
            Api::ArrItemOrEmpty(f, 6),
            Api::ArrItemOrEmpty(f, 1),
            statusText(code, requested, now),
            pfBizResult(code),
            Api::ArrItemOrEmpty(f, 8),
            Api::ArrItemOrEmpty(f, 0)};
}

}  // namespace SmsResults
