#pragma once
// The fixed accounts and organisation names that switch parts of the main
// screen on: one table of data, asked by what it switches.
#include <QString>

namespace AccountLists {

enum class Switch {
    BunJae,     // 번호재정렬 button
    JaBank,     // 은행계좌 입금처리 button
    Frame6,     // the frame of the automatic-transfer buttons
    Ma,         // 납입증명서인쇄 button
    CheongSol,  // 청솔유통자료 menu
    TextOrderedCustomerCode,  // the customer code sorts as text, not as a number
    DuesUntickAsks,     // unticking a paid month asks before it is written
    DuesAmountProduct,  // double-clicking an amount box fills it from boxes 12 and 17
    FindFollowsFocus,  // the quick-search field follows the entry box in focus
    FlatLateFee,       // the automatic-transfer late fee is a fixed sum, rounded to tens
    SmsGroupSender,    // the SMS window sends from the account group's fixed number
    SmsFailedNumbers,  // the send results move failed mobile numbers to 전화4
    AllHistoryMulbit,      // "전체내역" in its other layout (the organisation name begins with the word)
    AllHistoryMoreColumns, // "전체내역" adds 일자, 이메일, 그룹 and 주소11
    ByteSearch,        // text searches run through the byte-wise instrb
    AddressOwnColumn,  // the address fields 3 and 6 are searched in their own column only
    TitleOnHomeAddress,    // the recipient's title is printed for home addresses too
    CompanyMemberSuffix,   // the recipient's company line ends in " 회원"
    RegularDeliveryCode,   // the delivery code prints in regular weight, not bold
    ZipCountOnly,          // the postal-code batch fill offers its count-only mode
    GiroBill,              // the giro window's subscription bills ("청구서 인쇄", "바로인쇄")
    GiroAssociation,       // the giro window's association workbook ("가온협회엑셀")
    PayFileFlatArrears,    // the giro pay file counts 400 a month for "미수금액"
    GiroDueFromWorkingDate,  // a giro's due date is a week after the working date
    GiroDueWeekLater,        // the carry-over giro's due day is a week later
    GiroCompanyOrName,       // the giro's company line falls back to the member's name
};

// The publisher's member groups on the giro slips: the first publication,
// the second, and both.
struct PublicationGroups {
    QString first, second, both;
};
const PublicationGroups& publicationGroups();

// Whether the switch is on for the signed-in account id (compared exactly)
// and the organisation name (searched for keywords, or where a rule says so,
// matched at its start).
bool on(Switch s, const QString& userId, const QString& organisation);

// Whether the open member file is one of the customer's whose name carries
// the data-file keyword "푸른들" (an exact, case-sensitive substring).
bool customerDataFile(const QString& dbName);

// The one further fixed account id of the renumbering button (and of the giro
// print's target filter): hoewon.ini "accounts/renumbering"; "" for none.
QString renumberingAccount();

// The fixed sender number of the SMS account group (hoewon.ini
// "sms/groupSender"); "" leaves the sender box as it is.
QString smsGroupSender();

}  // namespace AccountLists
