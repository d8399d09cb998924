#include "members/frmChangeLbl.h"

#include "platform/dao/Dao.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmChangeLbl::frmChangeLbl(FieldCaptions::CaptionScreen& screen, const QString& dbFile,
                           const QVector<QAction*>& mnuFindList, QWidget* parent)
    : QDialog(parent), screen_(screen), dbFile_(dbFile), mnuFindList_(mnuFindList) {
    setWindowTitle(QStringLiteral("항목 이름 변경"));
    auto* grid = new QGridLayout(this);
    const FieldCaptions::Captions shown = FieldCaptions::shown(screen_);
    for (int i = 0; i < FieldCaptions::kCount; ++i) {
        txtData[i] = new QLineEdit(shown[i], this);
        txtData[i]->setMaxLength(20);  // the size of the caption columns
        // The detail address lines take their captions from the main lines.
        if (i == 4 || i == 7) {
            txtData[i]->hide();
            continue;
        }
        grid->addWidget(txtData[i], i % 17, i / 17);
    }
    xCmdSave = new QPushButton(QStringLiteral("저장"), this);
    xCmdClose = new QPushButton(QStringLiteral("닫기"), this);
    grid->addWidget(xCmdSave, 17, 0);
    grid->addWidget(xCmdClose, 17, 1);
    connect(xCmdSave, &QPushButton::clicked, this, [this] { xCmdSave_Click(); });
    connect(xCmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmChangeLbl::xCmdSave_Click() {
    try {
        dao::Database db = dao::Database::Open(dbFile_);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 항목이름 ORDER BY 항목34"));
        if (!rs.isEOF()) {
            rs.MoveFirst();
            rs.Edit();
            for (int i = 0; i < FieldCaptions::kCount; ++i)
                rs.setValue(QStringLiteral("항목%1").arg(i), txtData[i]->text());
            rs.Update();
        }
        rs.Close();
        db.Close();
        FieldCaptions::Captions c;
        for (int i = 0; i < FieldCaptions::kCount; ++i) c[i] = txtData[i]->text();
        FieldCaptions::show(screen_, c);
        FieldCaptions::fillChoices(screen_, screen_.xCboItem[0]->currentIndex(),
                                   screen_.xCboItem[1]->currentIndex());
        for (int i = 0; i < mnuFindList_.size(); ++i) mnuFindList_[i]->setText(Gm::xTrim(c[i]));
    } catch (const std::exception& e) {
        showError(errInfoOf(e));
    }
}
