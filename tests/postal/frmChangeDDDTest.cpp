/*
 * Drives the window that changes one field of many register rows at once. It is opened from the
 * editor and works on its database and list: Option1 chooses the whole register or the selected
 * lines, Option2 the field, and Check1 shows the box for an old value to match. Command1_Click(1)
 * asks first, then writes and reports a count. The chosen field is kept in a small file between
 * openings, and the window goes when the editor closes.
 */
#include "postal/frmChangeDDD.h"

#include "LayoutCheck.h"
#include "ZipEditFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The rows are out of order on purpose. The editor's list and stored() begin with 700-010, so the
// expected codes are in the order 700, 712, 790.
const QList<QStringList> kRows = {{"712-010", "경북 경산시 중방동", "053", ""},
                                  {"700-010", "대구 중구", "053", ""},
                                  {"790-010", "경북 포항시", "054", ""}};

// The reference is good until the window is closed and its posted deletion is delivered.
frmChangeDDD& openChange(frmZipEdit& w) {
    w.cmdChange_Click();
    return *w.changeWindow();
}

QStringList codes(const ZipEditHome& h) {
    QStringList out;
    for (const QString& r : h.stored()) out << r.section(u'|', 2, 2);
    return out;
}

TEST(frmChangeDDD, TheWholeRegisterChangesWhereTheOldValueStands) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    frmChangeDDD& c = openChange(w);
    EXPECT_TRUE(c.Option1[1]->isChecked());
    EXPECT_TRUE(c.txtFind[0]->isHidden());
    c.Option1[0]->setChecked(true);
    c.Option2[2]->setChecked(true);
    c.Check1->click();
    c.txtFind[0]->setText(QStringLiteral("053"));
    c.txtFind[1]->setText(QStringLiteral("054"));
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    h.ui.then(ui::Answer::No);
    c.Command1_Click(1);
    EXPECT_EQ(codes(h), (QStringList{"053", "053", "054"}));
    h.ui.then(ui::Answer::Yes);
    c.Command1_Click(1);
    EXPECT_EQ(codes(h), (QStringList{"054", "054", "054"}));
    // shown[0] is the question answered with No. Index 1 is the second question and index 2 its
    // result.
    EXPECT_EQ(h.ui.shown[1].title, QStringLiteral("데이타 변경"));
    EXPECT_EQ(h.ui.shown[1].text, QStringLiteral("정말로 변경하시겠습니까?"));
    EXPECT_EQ(h.ui.shown[2].text, QStringLiteral("DDD의 2개 데이타를 '053'에서\r\n'054'로 변경하였습니다"));
    EXPECT_EQ(lines(w)[0], QStringLiteral("700-010 053 대구 중구")) << "the editor's lines keep their text";

    // Both 053 rows became 054 in the last change, so the same search now matches nothing. The
    // question still comes first and needs its answer.
    h.ui.then(ui::Answer::Yes);
    c.Command1_Click(1);
    EXPECT_EQ(h.ui.texts().last(), QStringLiteral("해당되는 단어를 찾을 수 없습니다!!!"));

    // Taking the tick off clears the old value as well as hiding it. Without one every row is
    // changed, and the first line of the message has no old value to name.
    c.Check1->click();
    EXPECT_TRUE(c.txtFind[0]->isHidden());
    EXPECT_EQ(c.txtFind[0]->text(), QString());
    c.txtFind[1]->setText(QStringLiteral("055"));
    h.ui.then(ui::Answer::Yes);
    c.Command1_Click(1);
    EXPECT_EQ(h.ui.texts().last(), QStringLiteral("DDD의 3개 데이타를 \r\n'055'로 변경하였습니다"));
    EXPECT_EQ(codes(h), (QStringList{"055", "055", "055"}));
}

TEST(frmChangeDDD, SelectedRowsChangeOnlyWhereTheyDiffer) {
    ZipEditHome h(kRows);
    gDbZip.Execute(QStringLiteral("INSERT INTO addr (zipcode, Address) VALUES ('799-000', '경북 울릉군')"));
    frmZipEdit& w = frmZipEdit::instance();
    frmChangeDDD& c = openChange(w);
    c.Option2[2]->setChecked(true);
    c.txtFind[1]->setText(QStringLiteral("054"));
    w.List1->clearSelection();
    h.ui.then(ui::Answer::Yes);
    c.Command1_Click(1);
    // With no line selected the change is still asked for and reported, with a count of zero.
    EXPECT_EQ(h.ui.texts().last(), QStringLiteral("DDD의 0개 데이타를 \r\n'054'로 변경하였습니다"));

    gDbZip.Execute(QStringLiteral("UPDATE addr SET ddd = NULL WHERE zipcode = '799-000'"));
    w.List1->selectAll();
    h.ui.then(ui::Answer::Yes);
    c.Command1_Click(1);
    // Four lines are selected and two counted: 700-010 and 712-010 go from 053 to 054. 790-010 has
    // 054 already, and the null row is passed over.
    EXPECT_EQ(h.ui.texts().last(), QStringLiteral("DDD의 2개 데이타를 \r\n'054'로 변경하였습니다"));
    EXPECT_EQ(h.stored().last(), QStringLiteral("799-000|경북 울릉군|<null>|<null>")) << "a field without value is left alone";
}

TEST(frmChangeDDD, TheChosenItemIsRememberedAndAWrongFileFallsBackToTheAreaCode) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    {
        // The block ends the reference's scope, since the window it names is deleted at the end of
        // it.
        frmChangeDDD& c = openChange(w);
        EXPECT_EQ(h.home.read(QStringLiteral("옵션/ZipFind.mse")), QByteArray("0\r\n"));
        EXPECT_TRUE(c.Option2[0]->isChecked());
        c.Option2[2]->setChecked(true);
        c.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(h.home.read(QStringLiteral("옵션/ZipFind.mse")), QByteArray("2\r\n"));
    EXPECT_TRUE(openChange(w).Option2[2]->isChecked());
    openChange(w).close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // There is no option button with this index. The message is shown, and the change below still
    // reaches the area codes without a field being picked.
    h.home.write(QStringLiteral("옵션/ZipFind.mse"), "5\r\n");
    frmChangeDDD& c = openChange(w);
    EXPECT_EQ(h.ui.texts().last(), QStringLiteral("컨트롤 배열 요소가 없습니다"));
    c.Option1[0]->setChecked(true);
    c.txtFind[1]->setText(QStringLiteral("01"));
    h.ui.then(ui::Answer::Yes);
    c.Command1_Click(1);
    EXPECT_EQ(codes(h), (QStringList{"01", "01", "01"}));
}

TEST(frmChangeDDD, ClosingTheEditorClosesTheChange) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    // QPointer turns null when its object is deleted, so the check proves the window is gone and
    // not merely hidden.
    QPointer<frmChangeDDD> c = &openChange(w);
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c.isNull());
}

TEST(frmChangeDDD, NothingIsClippedHiddenOrOverlapping) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    frmChangeDDD& c = openChange(w);
    // The old value box is hidden until this is ticked, so it takes part in the layout check just
    // in this state.
    c.Check1->click();
    layout::show(c);
    // The tick box sits inside the header it belongs to.
    EXPECT_THAT(layout::problems(&c, {layout::Overlap{c.Check1, c.Label1}}), ::testing::IsEmpty());
}

}  // namespace
