#pragma once
// The main screen over a member file in a temporary program folder, without
// the start-up: the list, the keyed record sets and a delivery-code table
// opened as the start-up leaves them.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/frmTop.h"
#include "postal/ZipDb.h"
#include "shared/UserInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <memory>

namespace fixture {

struct RecordScreen {
    TempHome home;
    ScriptedUi ui;
    std::unique_ptr<frmTop> top;

    RecordScreen() {
        openMemberFolder(home.file(QString()));
        gDbZip = dao::Database::Create(home.file(QStringLiteral("zipcode.mdb")));
        gDbZip.Append(ZipDb::jbCodeTable());
        gDbZip.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('47011', '600', '부산', '614', '부산진', '12', '0345')"));
        gRsJbCode = gDbZip.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
        gRsJbCode.setIndex(QStringLiteral("PrimaryKey"));
        newScreen();
    }
    ~RecordScreen() {
        closeScreen();
        gRsJbCode.Close();
        gDbZip.Close();
        gDbMember.Close();
        gBusy = false;
    }

    void newScreen() {
        top = std::make_unique<frmTop>();
        top->xDtJobYear->setProperty("Tag", QStringLiteral("2024"));
        top->ready = true;
    }
    void closeScreen() {
        top.reset();
        gRsAmount.Close();
        gRsAmount2.Close();
        gRsMemberTbl.Close();
        gRsTemp.Close();
    }

    // A member row; the columns not given hold "".
    void add(qint64 codeman, const QVariantMap& columns = {}) {
        QVariantList values;
        for (const dao::FieldDef& f : MemberDb::memberFields()) {
            if (f.name == u"codeman") values << codeman;
            else values << (columns.contains(f.name) ? columns.value(f.name) : QVariant(QString()));
        }
        gDbMember.Execute(memberInsertSql(), values);
    }
    // Opens the list as the refresh does, ordered by record number.
    void open() {
        top->sSort = QStringLiteral("order by codeman");
        top->RefreshJuso();
    }
    // The screen shown with the list in the grid: the grid's two columns
    // chosen from the field captions (first the name), in ascending order.
    void showGrid() {
        for (QComboBox* c : top->xCboItem) {
            for (int i = 0; i < 34; ++i) c->addItem(top->Label1[i]->text());
            c->addItem(QStringLiteral("고객코드순"));
            c->addItem(QStringLiteral("고유번호순"));
        }
        top->OptSort[0]->setChecked(true);
        top->resize(1200, 800);
        top->show();
        open();
        top->xCboItem[0]->setCurrentIndex(1);
        top->xCboItem[1]->setCurrentIndex(0);
        top->xCboItem_Click(0);
    }
    // A mouse click on a row of the grid, with Ctrl or Shift held as given.
    void clickRow(int row, Qt::KeyboardModifiers mods) {
        const QPoint at = top->DBGrid1->visualRect(top->DBGrid1->model()->index(row, 0)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, top->DBGrid1->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, mods);
            QApplication::sendEvent(top->DBGrid1->viewport(), &e);
        }
    }
    QVariant stored(qint64 codeman, const QString& column) {
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(dao::quoteName(column)),
                                {codeman});
    }
    qint64 members() { return gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toLongLong(); }
};

}  // namespace fixture
