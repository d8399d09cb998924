/*
 * Copies 중복테이블 into a grid on the first show and hands back one answer through the global
 * gFindFrom. The constructor clears that answer, so closing the window by any way other than the
 * pick button leaves it empty. Grid rows and codemans_ are filled side by side in Form_Activate,
 * and cmdGet_Click uses the current row number to find the member.
 */
#include "members/frmDoubleInput.h"
#include "platform/ui/Pictures.h"

#include "shared/FindState.h"
#include "members/MemberList.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"
#include "shell/frmMyFile.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace {

// The member columns the grid shows, with their widths in twips; the second
// address line is shown twice, as the list always showed it.
struct GridColumn {
    // Zero-based column number in 중복테이블.
    int field;
    double width;
};
constexpr GridColumn kColumns[] = {{1, 1000}, {2, 1500}, {9, 2000}, {10, 1500}, {3, 1500},
                                   {4, 1500}, {6, 1500}, {7, 1500}, {4, 1500}, {17, 1500}};

}  // namespace

frmDoubleInput::frmDoubleInput(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDoubleInput"));
    setWindowTitle(QStringLiteral("중복데이타 리스트"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(10065, 5595));
    QFont font(QStringLiteral("굴림체"));
    font.setPointSizeF(9.75);
    setFont(font);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    setTwips(Image1, 210, 90, 480, 480);
    Image1->setPixmap(ui::picture("dialog-information").pixmap(Image1->size()));

    Label1 = new QLabel(
        QStringLiteral("같은 성명이 존재합니다. 이름만 다른사람이라면 <입력 계속>을 누르시고 입력을 계속하십시요."),
        this);
    Label1->setWordWrap(true);
    setTwips(Label1, 810, 150, 7965, 375);

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTwips(DBGrid1, 60, 630, 9945, 4455);
    // Connected before the Data1 label exists, which works because the grid is still empty and no
    // cell can become current until Form_Activate fills it.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { Data1_Reposition(); });

    Data1 = new QLabel(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->setFrameShape(QFrame::Panel);
    setTwips(Data1, 60, 5160, 5655, 345);

    cmdGet[2] = new QPushButton(QStringLiteral("선택 회원 보기"), this);
    setTwips(cmdGet[2], 6720, 5160, 1875, 375);
    cmdGet[1] = new QPushButton(QStringLiteral("입력 계속"), this);
    setTwips(cmdGet[1], 8670, 5160, 1335, 375);
    // Slot 0 of cmdGet stays null, so loops over the buttons must name 1 and 2.
    for (int i : {1, 2}) {
        cmdGet[i]->setObjectName(QStringLiteral("cmdGet_%1").arg(i));
        connect(cmdGet[i], &QPushButton::clicked, this, [this, i] { cmdGet_Click(i); });
    }
    cmdGet[1]->setDefault(true);
    // The close box goes on with the entry, whatever gFindFrom held before.
    gFindFrom.clear();
    Gm::CenterForm(*this);
}

// Form_Activate adds rows below those already there, so a second show must not run it again.
void frmDoubleInput::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!activated_) Form_Activate();
}

void frmDoubleInput::Form_Activate() {
    activated_ = true;
    // A snapshot is enough, as the values are copied into grid items and the recordset ends with
    // this function.
    dao::Recordset rs = gDbMember.OpenRecordset(QStringLiteral("Select * from [중복테이블]"), dao::RecordsetType::Snapshot);
    const QVector<dao::FieldDef>& fields = rs.FieldDefs();
    const int codeman = rs.FieldIndex(QStringLiteral("codeman"));
    DBGrid1->setColumnCount(int(std::size(kColumns)));
    QStringList headers;
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        // A column number past the end of the table gives an empty heading here and empty cells
        // below, instead of an index out of range.
        headers << (kColumns[c].field < fields.size() ? fields[kColumns[c].field].name : QString());
        DBGrid1->setColumnWidth(c, twipsToPx(kColumns[c].width));
    }
    DBGrid1->setHorizontalHeaderLabels(headers);
    codemans_.clear();
    for (; !rs.isEOF(); rs.MoveNext()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int c = 0; c < int(std::size(kColumns)); ++c)
            if (kColumns[c].field < rs.FieldCount())
                DBGrid1->setItem(r, c, new QTableWidgetItem(rs.Value(kColumns[c].field).toString()));
        // One entry for each grid row, in the same order, so sorting the grid would break the
        // link. A table without codeman gives 0 for each row.
        codemans_ << (codeman >= 0 ? rs.Value(codeman).toLongLong() : 0);
    }
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(0, 0);
    // Needed for an empty table, where no cell becomes current and the signal does not fire; the
    // label then ends in (0/0).
    Data1_Reposition();
    cmdGet[1]->setFocus();
}

void frmDoubleInput::Data1_Reposition() {
    Data1->setText(QStringLiteral("%1(%2/%3)").arg(gFileName).arg(DBGrid1->currentRow() + 1).arg(DBGrid1->rowCount()));
}

// The answer is cleared first, so button 1, or button 2 without a current row, returns "". If the
// second row is current and its codeman is 57, button 2 returns "57".
void frmDoubleInput::cmdGet_Click(int index) {
    gFindFrom.clear();
    if (index == 2) {
        const int row = DBGrid1->currentRow();
        if (row >= 0 && row < codemans_.size()) gFindFrom = QString::number(codemans_[row]);
    }
    close();
}
