// Every road that reads an amount, with the same hostile texts: what each
// stores or writes, or that it refuses and leaves everything as it was.
#include "members/frmTop.h"

#include "MemberFixture.h"
#include "TopScreen.h"
#include "cms/UnpaidMarking.h"
#include "dues/BulkAmounts.h"
#include "dues/DuesPanel.h"
#include "dues/DuesRows.h"
#include "dues/GiroDues.h"
#include "dues/ResultSheets.h"
#include "maintenance/LedgerImport.h"
#include "members/MemberDb.h"
#include "platform/xl/SheetReader.h"
#include "print/giro/GiroPayFile.h"
#include "print/giro/GiroWorkbooks.h"
#include "shared/AmountText.h"
#include "transfer/MergeRules.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr const char* kFormulaError = "#DIV/0!";

// What one hostile text becomes: none where it is refused.
struct Case {
    const char* text;
    std::optional<qint64> month;  // a month's box where an empty box is 0 (the save, a tick, the month write)
    std::optional<qint64> typed;  // a bulk box, where an empty one is refused
    std::optional<qint64> fee;    // a member's fee 비고1 for the OCR line: above 0, ten digits
    std::optional<qint64> stored; // a stored field read back (the bill, the electronic file)
    bool ledgerUsed;              // the ledger stores the row (else refused, or unused when empty)
};

const Case kCases[] = {
    {"1O,000", {}, {}, {}, {}, false},
    {"12500.5", {}, {}, {}, {}, false},
    {"1E+20", {}, {}, {}, {}, false},
    {"1.5만", {}, {}, {}, {}, false},
    {"-", {}, {}, {}, {}, false},
    {"원", {}, {}, {}, {}, false},
    {"", 0, {}, 0, 0, false},
    {"30,000", 30000, 30000, 30000, 30000, true},
    {"3,000,000,000", {}, {}, 3000000000LL, 3000000000LL, false},
    {"2147483648", {}, {}, 2147483648LL, 2147483648LL, false},
    {"99999999999", {}, {}, {}, 99999999999LL, false},
    {"１０,０００", {}, {}, {}, {}, false},
    {kFormulaError, {}, {}, {}, {}, false},
};

QString q(const char* s) { return QString::fromUtf8(s); }

struct Roads : TopScreen {
    ScriptedUi boxes;
    Roads() {
        add(1, {{QStringLiteral("성명"), QStringLiteral("가나")}, {QStringLiteral("참고14"), QStringLiteral("1001")},
                {QStringLiteral("그룹"), QStringLiteral("자동이체")}});
    }
    // Each road starts from the same stored month: March of 2024 holding 10,000.
    void reset() {
        gDbMember.Execute(QStringLiteral("DELETE FROM 금액"));
        fixture::addDues(gDbMember, 1, 2024, 2, 10000, 0);
    }
    QVariant march() {
        return gDbMember.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 회원번호 = 1 AND 년도 = 2024 AND 월 = 2"));
    }
    qint64 rows() { return gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 금액")).toLongLong(); }
};

}  // namespace

TEST(AmountRoads, EveryRoadThatReadsAnAmountStoresTheWholeAmountOrRefusesAndWritesNothing) {
    Roads s;
    s.reset();
    s.open();
    for (const Case& c : kCases) {
        const QString text = q(c.text);
        SCOPED_TRACE(c.text);
        const auto monthStored = [&](const std::optional<qint64>& expected, const char* road) {
            if (expected) EXPECT_EQ(s.march().toLongLong(), *expected) << road;
            else EXPECT_EQ(s.march().toLongLong(), 10000) << road;
            EXPECT_EQ(s.rows(), 1) << road;
        };

        // The dues panel's save: refused with the box's reason before anything is written.
        s.reset();
        s.top->Data1_Reposition();
        s.top->xtxtDon[2]->setText(text);
        s.boxes.shown.clear();
        s.top->xCmdSave->click();
        EXPECT_EQ(s.boxes.shown.empty(), c.month.has_value()) << "save";
        if (!c.month) EXPECT_EQ(s.boxes.shown[0].text, monthAmountRefusal(text, Blank::Zero)) << "save";
        // A month left empty, with no date, is not one the save writes.
        monthStored(text.isEmpty() ? std::optional<qint64>(10000) : c.month, "save");

        // A month's tick writes the box too.
        s.reset();
        s.top->Data1_Reposition();
        s.top->xtxtDon[2]->setText(text);
        s.boxes.shown.clear();
        s.top->xCheckNap[2]->click();
        EXPECT_EQ(s.boxes.shown.empty(), c.month.has_value()) << "tick";
        if (!c.month) EXPECT_TRUE(s.boxes.shown[0].text.contains(monthAmountRefusal(text, Blank::Zero))) << "tick";
        monthStored(c.month, "tick");
        if (s.top->xCheckNap[2]->isChecked()) s.top->xCheckNap[2]->setChecked(false);

        // The month write the boxes feed.
        s.reset();
        {
            dao::Recordset rs = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
            rs.setIndex(QStringLiteral("PrimaryKey"));
            try {
                psWriteDuesMonth(rs, 1, 2024, 2, 0, text, QString());
                EXPECT_TRUE(c.month) << "month write";
            } catch (const AppError& e) {
                EXPECT_FALSE(c.month) << "month write";
                EXPECT_FALSE(e.description.contains(QStringLiteral("Overflow")));
            }
        }
        monthStored(c.month, "month write");

        // The bulk panel and 월별 금액 모두바꾸기: their boxes say why, and the
        // runs behind them write nothing for a text they refuse.
        EXPECT_EQ(BulkAmounts::amountBoxRefusal(QStringLiteral("월금액"), text).isEmpty(), c.typed.has_value()) << "panel";
        EXPECT_EQ(monthAmountRefusal(text, Blank::Refused).isEmpty(), c.typed.has_value()) << "월별";
        const qint64 row = gDbMember.Scalar(QStringLiteral("SELECT rowid FROM 회원명부 WHERE codeman = 1")).toLongLong();
        s.reset();
        BulkAmounts::BulkRun run;
        run.startMonth = QDate(2024, 3, 1);
        run.monthCount = QStringLiteral("1");
        run.mode = BulkAmounts::AmountMode::Monthly;
        run.amount = text;
        run.keepFilled = false;
        const BulkAmounts::BulkOutcome bulk = BulkAmounts::applyBulk(gDbMember, {row}, run);
        EXPECT_EQ(bulk.failed, c.typed ? 0 : 1) << "panel";
        monthStored(c.typed, "panel");
        s.reset();
        BulkAmounts::MonthChange change;
        change.year = 2024;
        change.month = 2;
        change.newAmount = text;
        const BulkAmounts::Outcome each = BulkAmounts::changeMonth(gDbMember, {row}, change);
        EXPECT_EQ(each.failed, c.typed ? 0 : 1) << "월별";
        monthStored(c.typed, "월별");

        // The ledger import, the cell as a workbook gives it.
        {
            xl::SheetReader sheet;
            sheet.set(2, 1, QStringLiteral("2024.03"));
            if (text == q(kFormulaError)) sheet.setError(2, 5);
            else sheet.set(2, 5, text);
            try {
                const auto d = LedgerImport::duesRow(sheet, 2);
                EXPECT_EQ(d.has_value(), c.ledgerUsed) << "ledger";
                if (d) EXPECT_EQ(d->amount, *c.month) << "ledger";
                if (!d) EXPECT_TRUE(text.isEmpty()) << "ledger: only an empty cell is passed over uncounted";
            } catch (const AppError& e) {
                EXPECT_FALSE(c.ledgerUsed) << "ledger";
                EXPECT_TRUE(e.description.startsWith(QStringLiteral("2행: "))) << "ledger";
            }
        }

        // The Excel import into the fee column 비고1: kept as typed, or the row refused.
        {
            MergeRules::Settings set;
            set.window = MergeRules::Window::Sheet;
            int fee = 0;
            const auto& fields = MemberDb::memberFields();
            for (int i = 0; i < fields.size(); ++i)
                if (fields[i].name == QStringLiteral("비고1")) fee = i;
            set.positions = {fee + 1};
            set.texts = {QStringLiteral("비고1")};
            set.workingDate = QDate(2024, 3, 5);
            const MergeRules::RecordBuilder builder(set, fields);
            // A workbook gives a formula error as an empty text marked as an error.
            const bool error = text == q(kFormulaError);
            const QString cell = error ? QString() : text;
            const QVector<bool> errors{error};
            const bool amount = !error && (isBlankAmount(text) || amountRefusal(text).isEmpty());
            try {
                const QVector<QVariant> built = builder.build({cell}, [] { return QString(); }, nullptr, &errors);
                EXPECT_TRUE(amount) << "import";
                EXPECT_EQ(built[fee].toString(), cell) << "import";
            } catch (const AppError&) {
                EXPECT_FALSE(amount) << "import";
            }
        }

        // The association workbook's OCR line from the fee.
        {
            gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 비고1 = ? WHERE codeman = 1"), {text});
            dao::Recordset list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부"), dao::RecordsetType::Dynaset);
            const GiroOcrLine::Context ocr{QStringLiteral("6029158"), 2, QStringLiteral("2024"), QStringLiteral("모임"), {}};
            const QString path = s.home.file(QStringLiteral("assoc.xlsx"));
            QFile::remove(path);
            try {
                const auto cells = GiroWorkbooks::associationRow(list, ocr);
                ASSERT_TRUE(c.fee) << "association";
                EXPECT_EQ(cells[7], GiroOcrLine::pfOCR(QStringLiteral("1001"), QString::number(*c.fee), ocr));
            } catch (const AppError& e) {
                EXPECT_FALSE(c.fee) << "association";
                EXPECT_TRUE(e.description.startsWith(QStringLiteral("가나 (1001): "))) << "association";
            }
            try {
                GiroWorkbooks::writeAssociation(path, list, ocr);
                EXPECT_TRUE(c.fee) << "association";
            } catch (const AppError& e) {
                EXPECT_FALSE(c.fee) << "association";
                EXPECT_TRUE(e.description.contains(QStringLiteral("가나 (1001)"))) << "association";
            }
            EXPECT_EQ(QFile::exists(path), c.fee.has_value()) << "association";
        }

        // The giro bill and the giro electronic file read the stored month.
        {
            GiroDues::Row stored;
            stored.year = 2024;
            stored.month = 2;
            stored.amount = text;
            try {
                const GiroWorkbooks::BillCells bill = GiroWorkbooks::billCells(QStringLiteral("가나"), {}, stored, 2024, 2);
                ASSERT_TRUE(c.stored) << "bill";
                EXPECT_EQ(bill.D7.value_or(0), *c.stored) << "bill";
            } catch (const AppError& e) {
                EXPECT_FALSE(c.stored) << "bill";
                EXPECT_TRUE(e.description.startsWith(QStringLiteral("가나: "))) << "bill";
            }
            gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = ? WHERE 회원번호 = 1"), {text});
            GiroPayFile::Context ctx;
            ctx.workYear = 2024;
            ctx.month = 2;
            ctx.contents = {QStringLiteral("금액")};
            try {
                const GiroPayFile::Amounts a = GiroPayFile::resolve(gDbMember, 1, ctx);
                ASSERT_TRUE(c.stored) << "electronic file";
                EXPECT_EQ(a.amount, *c.stored) << "electronic file";
            } catch (const AppError&) {
                EXPECT_FALSE(c.stored) << "electronic file";
            }
        }

        // The CMS deposit sheet: a paying row takes a whole amount, or fails with its reason.
        {
            xl::SheetReader sheet;
            const std::pair<int, const char*> cells[] = {{2, "CMS"}, {3, "2024-06-25"}, {17, "출금성공"}, {18, "1001"}};
            for (const auto& [column, value] : cells) sheet.set(2, column, q(value));
            if (text == q(kFormulaError)) sheet.setError(2, 15);
            else sheet.set(2, 15, text);
            const ResultSheets::DepositRow r = ResultSheets::readRow(ResultSheets::Variant::Cms, sheet, 2);
            const std::optional<qint64> whole = amountValue(text);
            EXPECT_EQ(r.amountRefused, !whole && !text.isEmpty()) << "deposit sheet";
            EXPECT_EQ(r.amount, whole.value_or(0)) << "deposit sheet";
            EXPECT_EQ(r.payment, !text.isEmpty()) << "deposit sheet";
        }

        // CMS: a payer booked unpaid again takes the listed amount into the month.
        s.reset();
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1 WHERE 회원번호 = 1"));
        const cms::MarkOutcome marked =
            cms::markUnpaid(gDbMember, QStringLiteral("202403"), QStringLiteral("2024.03.25"),
                            {{QStringLiteral("미입금"), QStringLiteral("1001"), text}}, cms::MarkScreen::Transfer, 0,
                            false, "xfrmCMS", "xCmdIPCheck_Click");
        EXPECT_EQ(marked.failed, c.month ? 0 : 1) << "CMS";
        monthStored(c.month, "CMS");
    }
}

TEST(AmountRoads, AStoredAmountShowsWithItsExactDigitsAndASaveNeverWritesAnother) {
    Roads s;
    fixture::addDues(gDbMember, 1, 2024, 0, 9223372036854775000LL, 0);
    s.open();
    QLineEdit* box = s.top->xtxtDon[0];
    EXPECT_EQ(box->text(), QStringLiteral("9,223,372,036,854,775,000"));
    // Focus in and out: the editing digits stay whole, longer than the eleven typed ones.
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason), out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(box, &in);
    EXPECT_EQ(box->text(), QStringLiteral("9223372036854775000"));
    QCoreApplication::sendEvent(box, &out);
    EXPECT_EQ(box->text(), QStringLiteral("9,223,372,036,854,775,000"));
    s.top->xCmdSave->click();
    ASSERT_FALSE(s.boxes.shown.empty());
    EXPECT_EQ(s.boxes.shown[0].text, monthRangeMessage(QStringLiteral("9,223,372,036,854,775,000")));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 월 = 0")).toLongLong(), 9223372036854775000LL);
    // Twenty digits typed show as typed, and a tick says why in Korean.
    s.boxes.shown.clear();
    s.top->xtxtDon[3]->setText(QStringLiteral("99999999999999999999"));
    QCoreApplication::sendEvent(s.top->xtxtDon[3], &out);
    EXPECT_EQ(s.top->xtxtDon[3]->text(), QStringLiteral("99,999,999,999,999,999,999"));
    s.top->xCheckNap[3]->click();
    ASSERT_FALSE(s.boxes.shown.empty());
    EXPECT_TRUE(s.boxes.shown[0].text.contains(monthRangeMessage(QStringLiteral("99,999,999,999,999,999,999"))));
    EXPECT_EQ(s.rows(), 1);
}
