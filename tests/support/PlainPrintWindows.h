/*
 * Lets print code run without real windows: each struct implements one of the interfaces the print
 * code asks, and its overrides answer from public fields that a test sets beforehand. The window
 * structs only give answers, while the two hosts also keep what the print code sends back, such as
 * a new selection or a moved list position. CountHost knows just a number of selected rows;
 * SelectionHost builds on it with real bookmarks and a record set lent by the test. Option buttons
 * are derived from one field, so the choices of a group cannot contradict each other.
 */
#pragma once
// The settings windows and the main screen as plain values, for the print
// engine and renderer tests.
#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "shared/PrintEnv.h"

#include <QStringList>
#include <array>

// The print environment of a new installation: honorific, address lines,
// line items and titles as a first start writes them.
inline void useNewPrintEnv() {
    // These are globals, so the values stay in force after the call until something else assigns
    // them.
    gHonor = PrintEnvDefaults::honor;
    gAddrLines = PrintEnvDefaults::addrLines;
    gLineItem = PrintEnvDefaults::lineItem;
    gNoTitle = PrintEnvDefaults::noTitle;
    gTitleRight = PrintEnvDefaults::titleRight;
}

// Text1 gives the height for whatever index is asked. OptPos is true for index 3 alone, and only
// while across is set.
struct PlainEnvelope : CardWindow {
    QString height = QStringLiteral("114.3"), man = QStringLiteral("1");
    bool across = false;  // frmCard's "가로"
    QString Text1(int) const override { return height; }
    QString txtMan() const override { return man; }
    bool OptPos(int index) const override { return index == 3 && across; }
};

// One flag drives the option pair: with two set, optDan(0) is true and optDan(1) false; cleared,
// they swap.
struct PlainNews : NewsWindow {
    QString height = QStringLiteral("93.13");
    bool two = true;
    QString Text1(int) const override { return height; }
    bool optDan(int index) const override { return index == 0 ? two : !two; }
};

// Some fields are named differently from the accessor they feed: rows answers txtHeight3() and
// start answers txtName(). The numbers are held as text because the interface hands them over as
// text.
struct PlainSheet : ContLabelWindow {
    QString height = QStringLiteral("280"), rows = QStringLiteral("6"), jang = QStringLiteral("1"),
            start = QStringLiteral("1");
    bool one = false;
    QString txtHeight() const override { return height; }
    QString txtHeight3() const override { return rows; }
    bool ChkOne() const override { return one; }
    QString txtJang() const override { return jang; }
    QString txtName() const override { return start; }
};

struct PlainLabelA4 : LabelA4Window {
    int sheet = 1;
    bool one = false;
    QString jang = QStringLiteral("1"), first = QStringLiteral("0");
    int xCboKindLabel() const override { return sheet; }
    bool ChkOne() const override { return one; }
    QString txtJang() const override { return jang; }
    QString xTxtFirst() const override { return first; }
    // Indexed without a range check, so PicJulFontSize takes 0 to 6.
    std::array<double, 7> jul{10, 10, 10, 10, 10, 10, 10};
    double PicJulFontSize(int index) const override { return jul[index]; }
};

struct PlainTak : FreeFormWindow {
    QString height = QStringLiteral("297");
    QString txtHeight() const override { return height; }
};

// Two option pairs, each driven by one flag: index 0 follows the flag and any other index its
// opposite. txtPos takes 0 to 3, unchecked.
struct PlainDiary : DiaryWindow {
    bool single = true;
    bool OptTwo(int index) const override { return index == 0 ? single : !single; }
    bool odd = true;
    bool OptOdd(int index) const override { return index == 0 ? odd : !odd; }
    std::array<QString, 4> pos{"20", "25", "18", "90"};
    QString txtPos(int index) const override { return pos[index]; }
};

// Index 0 is ticked whatever memo says; the other boxes all follow memo together.
struct PlainMemberSheet : MemberSheetWindow {
    bool memo = false;
    bool chkCustTicked(int index) const override { return index == 0 || memo; }
};

struct PlainPrnOpt : PrnOptWindow {
    // The braces start all 20 boxes unticked; chkPrint2 takes 0 to 19, unchecked.
    std::array<bool, 20> ticks{};
    bool line = false;
    bool chkPrint2(int index) const override { return ticks[index]; }
    bool chkLine() const override { return line; }
};

// The paper options compare with one number, so at most one of them is on. xOptOcr answers true
// for index 1 alone, and only while ocr is set.
struct PlainViri : ViriWindow {
    int paper = 0;
    QString height = QStringLiteral("89");
    bool old = false;
    bool optPaper(int index) const override { return index == paper; }
    QString txtHeight() const override { return height; }
    bool xChkOld() const override { return old; }
    bool ocr = false;
    bool xOptOcr(int index) const override { return index == 1 && ocr; }
};

// A main screen of a selection count and nothing else.
struct CountHost : PrintHost {
    // Set directly by a test and independent of selection(), which stays empty: with count at 5
    // the print code sees five selected rows but gets no bookmarks.
    long count = 0;
    dao::Recordset none;
    QString tag;
    long selectedCount() const override { return count; }
    QVector<dao::Bookmark> selection() const override { return {}; }
    // setSelection also moves count to the number of rows, but selection() does not return them; a
    // test looks here instead.
    QVector<dao::Bookmark> written;  // what setSelection left
    void setSelection(const QVector<dao::Bookmark>& rows) override {
        written = rows;
        count = rows.size();
    }
    dao::Recordset& listRecordset() override { return none; }
    int listPosition() const override { return -1; }
    void moveList(int) override {}
    SqlCond listQuery() const override { return {}; }
    bool selectAllForPrint() const override { return false; }
    QString printTag() const override { return tag; }
    void setPrintTag(const QString& t) override { tag = t; }
    void showListViews(bool) override {}
    void hideGroupList() override {}
    QList<int> telFields;
    bool isTelField(int box) const override { return telFields.contains(box); }
    QStringList captions;  // Label1(0..)
    bool companyGroup = true;
    // An index below 0 or past the captions given yields an empty string, so a test fills in only
    // the captions it needs.
    QString fieldCaption(int k) const override { return k >= 0 && k < captions.size() ? captions[k] : QString(); }
    bool companyGroupShown() const override { return companyGroup; }
    RecordSample record;  // the record screen's entry boxes
    RecordSample currentRecord() const override { return record; }
};

// The grid's selection over a real member list; moves of the list are kept.
struct SelectionHost : CountHost {
    // Borrowed, not owned: the record set must outlive its use here. While null, the host answers
    // with the empty record set and position -1, as CountHost does.
    dao::Recordset* list = nullptr;
    QVector<dao::Bookmark> selected;
    int moved = -1;
    long selectedCount() const override { return selected.size(); }
    QVector<dao::Bookmark> selection() const override { return selected; }
    // Replaces the base version, so count and written stay untouched here; selected holds the
    // result.
    void setSelection(const QVector<dao::Bookmark>& rows) override { selected = rows; }
    dao::Recordset& listRecordset() override { return list ? *list : none; }
    int listPosition() const override { return list ? list->AbsolutePosition() : -1; }
    // The position is noted even without a list, so a test can check the request alone; -1 means
    // no move was asked for yet.
    void moveList(int position) override {
        moved = position;
        if (list) list->setAbsolutePosition(position);
    }
    bool listsShown = true;  // the grid and the content frame
    void showListViews(bool shown) override { listsShown = shown; }
};
