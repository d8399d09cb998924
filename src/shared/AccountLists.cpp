/*
 * Decides which special features are on for an account by looking them up in one fixed table. Each
 * row ties a switch to exact account ids, id beginnings and words in the organisation name, and
 * on() lets the first row for the asked switch decide. Two further values, an extra account id and
 * a sender number, come from the installation's settings, so they can change without touching the
 * table.
 */
#include "shared/AccountLists.h"

#include "shared/InstallSettings.h"

#include <QStringList>
#include <vector>

namespace AccountLists {

namespace {

// The table fills these fields by position, so their order is the order in each row. A new field
// belongs at the end with a default value, or the existing rows shift.
struct Rule {
    Switch what;
    QStringList accounts;
    bool renumberingAccount;  // the setting's account belongs to the list too
    QStringList anyWord;      // the organisation name holds one of these
    QStringList noWord;       // ... and none of these
    QStringList prefixes = {};  // ids that begin with one of these
    bool wordAtStart = false; // the name begins with the word, not merely holds it
};

const std::vector<Rule>& rules() {
    // Built once, on the first call, and shared by all later ones.
    static const std::vector<Rule> all = {
        {Switch::BunJae, {"hoewon", "hoewon2"}, true, {}, {}},
        {Switch::JaBank, {"dalmaji", "hoewon2", "hoewon"}, false, {}, {}},
        {Switch::Frame6, {"lomu", "lomu2", "hoewon2", "hoewon"}, false, {}, {}},
        {Switch::Ma, {}, false, {QStringLiteral("녹색나눔")}, {}},
        {Switch::CheongSol, {}, false, {QStringLiteral("청솔유통")}, {QStringLiteral("녹색나눔")}},
        {Switch::TextOrderedCustomerCode, {"pwn8130"}, false,
         {QStringLiteral("별무리"), QStringLiteral("소담영상")}, {}},
        {Switch::DuesUntickAsks, {}, false, {QStringLiteral("들녘일보")}, {}},
        {Switch::DuesAmountProduct, {"hoewon2", "dolmin"}, false, {}, {}},
        {Switch::TitleOnHomeAddress, {"harbor5811"}, false, {}, {}},
        {Switch::CompanyMemberSuffix, {}, false, {QStringLiteral("별무리")}, {}},
        {Switch::RegularDeliveryCode, {"pinetv2284"}, false, {}, {}},
        {Switch::FindFollowsFocus, {}, false, {QStringLiteral("보미")}, {}},
        {Switch::FlatLateFee, {"hoewon2"}, false, {}, {}, {"sarnel"}},
        {Switch::SmsGroupSender, {"sorack52", "ku486ku"}, false, {}, {}, {"xcpine"}},
        {Switch::SmsFailedNumbers,
         {"hwasan2731", "hwasan6042", "hwasan9158", "hwasan3367", "hwasan3366", "hwasan3365"}, false, {}, {}},
        {Switch::AllHistoryMulbit, {}, false, {QStringLiteral("물빛소식")}, {}, {}, true},
        {Switch::AllHistoryMoreColumns, {"kgh3920416", "hoewon"}, false, {}, {}},
        {Switch::ByteSearch,
         {"chief8080", "hobi", "miryu47", "wtd5150", "zetka", QStringLiteral("다래울")}, false, {}, {},
         {"quoz", "vekt"}},
        {Switch::AddressOwnColumn, {"qf5121"}, false, {}, {}},
        {Switch::ZipCountOnly, {"hoewon2"}, false, {}, {}},
        {Switch::GiroBill, {"hoewon", "kelvapress", "hoewon2"}, false, {}, {}},
        {Switch::GiroAssociation, {"hoewon"}, false, {}, {}},
        {Switch::PayFileFlatArrears, {}, false, {}, {}, {"sarnel"}},
        {Switch::GiroDueFromWorkingDate, {}, false, {QStringLiteral("다온교육")}, {}},
        {Switch::GiroDueWeekLater, {"gomrae"}, false, {QStringLiteral("다온교육")}, {}},
        {Switch::GiroCompanyOrName, {}, false, {QStringLiteral("가람신문")}, {}},
    };
    return all;
}

// An empty list matches nothing, so a rule without words is never switched on by name and one
// without excluded words excludes nothing. An empty string as a word would match every name.
bool holdsAny(const QString& text, const QStringList& words, bool atStart = false) {
    for (const QString& w : words)
        if (atStart ? text.startsWith(w) : text.contains(w)) return true;
    return false;
}

}  // namespace

QString renumberingAccount() { return installSetting(QStringLiteral("accounts/renumbering")); }

QString smsGroupSender() { return installSetting(QStringLiteral("sms/groupSender")); }

// The id is tried first, and a match there wins at once: the excluded words count only against a
// match by name.
bool on(Switch s, const QString& userId, const QString& organisation) {
    for (const Rule& r : rules()) {
        if (r.what != s) continue;
        if (r.accounts.contains(userId)) return true;
        for (const QString& p : r.prefixes)
            if (userId.startsWith(p)) return true;
        // The setting is "" when no account is named, and the user id is "" before sign-in.
        // Without the isEmpty test the two would match and switch the feature on for nobody.
        if (r.renumberingAccount && !userId.isEmpty() && userId == renumberingAccount()) return true;
        // Returns in either case, so a second row for the same switch would never be read. For
        // CheongSol a name that holds both its word and the excluded one gives false, while Ma is
        // on for that name.
        return holdsAny(organisation, r.anyWord, r.wordAtStart) && !holdsAny(organisation, r.noWord);
    }
    return false;
}

const PublicationGroups& publicationGroups() {
    static const PublicationGroups groups{QStringLiteral("가람"), QStringLiteral("벼리"), QStringLiteral("가람벼리")};
    return groups;
}

bool customerDataFile(const QString& dbName) { return dbName.contains(QStringLiteral("푸른들")); }

}  // namespace AccountLists
