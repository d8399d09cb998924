#include "print/engine/AddressBlock.h"

#include "platform/dao/Dao.h"
#include "shared/Account.h"
#include "shared/AccountLists.h"
#include "shared/PrintEnv.h"
#include "shared/UserInfo.h"

using AccountLists::Switch;

namespace {

// The member row as the block reads it: by position 0..33 or by name.
class Row {
public:
    explicit Row(dao::Recordset& rs) : rs_(rs) {}
    QString at(int position) const {
        if (position < 0 || position > 33) return {};
        try {
            return rs_.Fields(position).Value().toString();
        } catch (const std::exception&) {
            return {};
        }
    }
    // Names come as literals: a label run asks for them at every member.
    QVariant value(const QString& name) const {
        try {
            return rs_.Fields(name).Value();
        } catch (const std::exception&) {
            return {};
        }
    }
    QString named(const QString& name) const { return value(name).toString(); }

private:
    dao::Recordset& rs_;
};

}  // namespace

QString spacedName(const QString& name) {
    if (name.size() > 4) return name;
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (i > 0) out += u' ';
        out += name[i];
    }
    return out;
}

RecipientBlock composeAddressBlock(dao::Recordset& rs, const std::function<bool(int)>& telField) {
    const Row row(rs);
    const QVariant whereValue = row.value(QStringLiteral("배달장소"));
    const QString where = whereValue.toString();
    const bool home = where == u"1";
    const bool companyAllowed = !whereValue.isNull() && where == u"0" && row.named(QStringLiteral("인쇄추가")) != u"0";
    const QString organisation = gUserInfo[0];
    const auto isTel = [&](int c) {
        if (c < 0 || c > 19 || !telField) return false;
        try {
            return telField(c);
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto company = [&](bool suffix) {
        if (!companyAllowed) return QString();
        QString line = row.named(QStringLiteral("회사명"));
        if (suffix && AccountLists::on(Switch::CompanyMemberSuffix, gUserId, organisation)) line += QStringLiteral(" 회원");
        return line;
    };
    const auto addressLine = [&](int c) {
        switch (c) {
        case 3: case 6: return row.named(home ? QStringLiteral("주소21") : QStringLiteral("주소11"));
        case 4: case 7: return row.named(home ? QStringLiteral("주소22") : QStringLiteral("주소12"));
        case 9: return company(true);
        }
        return row.at(c);
    };

    RecipientBlock b;
    b[0] = addressLine(gLineItem[0]);
    b[1] = addressLine(gLineItem[1]);
    if (gAddrLines == 1 || gAddrLines == 2) b[2] = gLineItem[2] == 9 ? company(true) : row.at(gLineItem[2]);
    if (gAddrLines == 2) {
        const int c = gLineItem[3];
        if (c == 9) {
            b[3] = company(false);
        } else if (isTel(c)) {
            const QString value = row.at(c);
            if (!value.isEmpty()) b[3] = QStringLiteral("☎ ") + value;
            else if (c == 10 && isTel(14) && !row.at(14).isEmpty()) b[3] = QStringLiteral("☎ ") + row.at(14);
        } else {
            b[3] = row.at(c);
        }
    }
    if (gLineItem[4] == 1) {
        const QString n = spacedName(row.named(QStringLiteral("성명")));
        const QString t = row.named(QStringLiteral("직책"));
        const bool titled = (where == u"0" || AccountLists::on(Switch::TitleOnHomeAddress, gUserId, organisation)) &&
                            gNoTitle == 0;
        QString line = n;
        if (titled) {
            if (gTitleRight != 0) line = n.isEmpty() ? t : n + u' ' + t;
            else line = t.isEmpty() ? n : t + u' ' + n;
        }
        const QString honor = n.isEmpty() ? QString() : gHonor;
        b[4] = gNoTitle != 0 || t.isEmpty() ? line + u' ' + honor : line + honor;
    } else {
        b[4] = row.at(gLineItem[4]);
    }
    const int zip = gLineItem[5];
    b[5] = zip == 5 || zip == 8 ? row.named(home ? QStringLiteral("우편번호2") : QStringLiteral("우편번호1")) : row.at(zip);
    return b;
}
