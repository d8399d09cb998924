/*
 * Builds the list of entries that a layout row can hold, turns a picked entry into the text a row
 * stores, and writes the default layout to the table 지로. An entry's position carries meaning: 0 to
 * 32 are member columns and are stored with their number, the entries from 33 on as plain text.
 * Both build and content rely on that border.
 */
#include "print/giro/GiroCatalogue.h"

#include "platform/dao/Dao.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

namespace GiroCatalogue {

namespace {

// Rows store these texts and itemValue compares many of them literally, so a changed spelling or
// blank would stop an item from being recognised.
const char* const kFixed[] = {
    "인물메모", "기타메모", "미수금액", "미수금액원금", "고객코드", "고객코드(년월포함)", "전자납부번호", "금액",
    "금액(공급가액)", "금액(세액)", "금액당월(공급가액)", "금액당월(세액)", "가산금", "납기후 금액",
    "전월까지미납액", "전월까지연체료", "지로번호", "기간", "월분", "분기", "미납월분", "미납포함월분",
    "미납포함월분기간", "미납월수", "미납포함월수", "년", "월", "전체알림마당", "메모", "납입내역", "납입기한",
    "작성일자", "성명 & 존칭", "회사명(창봉투)", "주소1 & 주소2", "주소1", "주소2", "회사명", "우편번호",
    "전월누계액", "년누계액", "후원금 납부내역", "총금액", "총회차", "회차", "회차자동증가", "납입후잔액",
    "최종입금일&입금액", "집배코드", "집배코드(자택)", "집배코드(회사)",
};

void add(QStringList& list, std::initializer_list<const char*> items) {
    for (const char* s : items) list << QString::fromUtf8(s);
}

}  // namespace

QStringList build(const QStringList& captions, const QString& userId) {
    QStringList list;
    // A missing caption becomes an empty entry, which keeps the later positions in place.
    for (int i = 0; i < 33; ++i) list << captions.value(i);
    list << QStringLiteral("미수포함금액");
    for (const char* s : kFixed) list << QString::fromUtf8(s);
    if (userId == QLatin1String("yurak5530")) add(list, {"동호수", "헬스", "골프"});
    if (userId.left(6) == QLatin1String("sarnel")) add(list, {"인출일자", "청구년도", "청구한달", "영수금액"});
    if (userId == QLatin1String("dolmin") || userId == QLatin1String("hoewon2")) add(list, {"적요(월분)"});
    // Has to stay last, as directInputIndex takes the final entry.
    list << QStringLiteral("직접입력");
    return list;
}

QString content(const QStringList& catalogue, int index, bool directShown, const QString& directText) {
    if (directShown) return directText;
    if (index >= 33) return catalogue.value(index);
    // Index 3 gives "003 " and the caption, the form that GiroColumnItems::reference reads back.
    return QStringLiteral("%1 ").arg(index, 3, 10, QLatin1Char('0')) + Gm::xTrim(catalogue.value(index));
}

void UpDateData(dao::Database& db, const QStringList& catalogue) {
    try {
        db.Execute(QStringLiteral("DELETE FROM \"지로\""));
        const QString items[] = {QStringLiteral("지로번호"), content(catalogue, 1, false, {}),
                                 content(catalogue, 3, false, {}), content(catalogue, 9, false, {}),
                                 QStringLiteral("감사합니다"), QStringLiteral("금액"),
                                 QStringLiteral("납기후 금액")};
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("지로"), dao::RecordsetType::Dynaset);
        for (int x : {20, 100, 180}) {
            // Each column gets items[0] to items[6] at 20, 30 and so on to 80, 21 rows in all; the
            // bound must match the length of items.
            for (int r = 0; r < 7; ++r) {
                rs.AddNew();
                rs.setValue(0, QString::number(20 + 10 * r));
                rs.setValue(1, QString::number(x));
                rs.setValue(2, items[r]);
                rs.setValue(3, r == 1 ? QStringLiteral("13") : QStringLiteral("10"));
                rs.Update();
            }
        }
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Viri"), QStringLiteral("UpDateData"), e);
        throw;
    }
}

}  // namespace GiroCatalogue
