#include "members/frmChangeLbl.h"

#include "members/PanelFocus.h"
#include "platform/ui/Pictures.h"

#include "members/MemberList.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// A save of another office takes less; a longer wait shows its note.
constexpr int kFirstWaitMs = 200;

// Slots that are neither loaded nor written: their headings follow 3 and 6.
bool derived(int i) { return i == 4 || i == 7; }

// The main page: slot, box left, top and width; heading left.
struct Place {
    int slot, left, top, width, headingLeft;
};
const Place kMain[] = {
    {0, 1485, 420, 1335, 330},   {33, 1500, 900, 2325, 330},  {1, 1485, 1260, 2355, 330},
    {2, 5025, 1290, 2115, 3870}, {3, 1485, 1620, 5655, 330},  {5, 1485, 2340, 1335, 330},
    {9, 1485, 2700, 4545, 330},  {10, 1485, 3060, 2115, 330}, {11, 5025, 3060, 2115, 3795},
    {12, 1485, 3420, 2115, 330}, {13, 5025, 3420, 2115, 3795}, {14, 1485, 3780, 2115, 330},
    {15, 1485, 4140, 5655, 330}, {16, 1485, 4500, 5655, 330}, {17, 1485, 4860, 5655, 330},
    {18, 1485, 5220, 5655, 330}, {19, 1485, 5580, 2535, 330},
};
constexpr int kBoxHeight = 330;  // the font needs the room; rows stand 360 apart

}  // namespace

frmChangeLbl::frmChangeLbl(FieldCaptions::CaptionScreen& screen, const QString& dbFile, QWidget* parent)
    : QDialog(parent), screen_(screen), dbFile_(dbFile) {
    setObjectName(QStringLiteral("frmChangeLbl"));
    setWindowTitle(QStringLiteral("항목 이름 변경"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(9030, 6705));
    setFont(QFont(QStringLiteral("굴림체"), 11));

    for (int i = 0; i < FieldCaptions::kCount; ++i) {
        Label1[i] = new QLabel(this);
        txtData[i] = new QLineEdit(this);
        txtData[i]->setObjectName(QStringLiteral("txtData%1").arg(i));
        txtData[i]->setMaxLength(i == 33 ? 20 : 49);
        // Slots 4, 6, 7, 8 and 32 have no box of their own.
        Label1[i]->hide();
        txtData[i]->hide();
    }
    for (const Place& p : kMain) {
        setTwips(txtData[p.slot], p.left, p.top, p.width, kBoxHeight);
        setTwips(Label1[p.slot], p.headingLeft, p.top, p.left - p.headingLeft - 60, kBoxHeight);
        Label1[p.slot]->show();
        txtData[p.slot]->show();
    }
    FrameMain2 = new QFrame(this);
    FrameMain2->setObjectName(QStringLiteral("FrameMain2"));
    FrameMain2->setFrameShape(QFrame::StyledPanel);
    FrameMain2->setAutoFillBackground(true);
    // It covers the main page's boxes from slot 3 down whole: wide enough for
    // the wide boxes (they end at 7140), and starting under slot 2's box,
    // which the boxes' taller font makes reach down to 1620.
    setTwips(FrameMain2, 315, 1620, 6825, 4335);
    for (int i = 20; i <= 31; ++i) {
        const int top = (i - 20) * 360 + 30;
        Label1[i]->setParent(FrameMain2);
        txtData[i]->setParent(FrameMain2);
        setTwips(Label1[i], 15, top, 1100, kBoxHeight);
        setTwips(txtData[i], 1170, top, 5595, kBoxHeight);
        txtData[i]->setMaxLength(45);
        Label1[i]->show();
        txtData[i]->show();
    }
    FrameMain2->hide();

    const char* const captions[] = {"저장", "닫기", "적용"};
    const char* const pictures[] = {"document-save", "system-log-out", "go-jump"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(ui::picture(pictures[i]), QString::fromUtf8(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        setTwips(Command1[i], 7680, 150 + i * 540, 1245, 435);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    xCmdEtc = new QPushButton(ui::picture("go-next"), QString(), this);
    xCmdEtc->setObjectName(QStringLiteral("xCmdEtc"));
    xCmdEtc->setFont(QFont(QStringLiteral("굴림체"), 9));
    setTwips(xCmdEtc, 360, 30, 1935, 345);
    connect(xCmdEtc, &QPushButton::clicked, this, [this] { xCmdEtc_Click(); });
    Form_Load();
}

void frmChangeLbl::Form_Load() {
    trap("ChangLbl", "Form_Load", [&] {
        for (int i = 0; i < FieldCaptions::kCount; ++i) {
            if (derived(i)) continue;
            const QString text = screen_.Label1[i] ? screen_.Label1[i]->text() : QString();
            Label1[i]->setText(text);
            txtData[i]->setText(text);
            loaded_[i] = text;
        }
    });
}

// The other-fields panel covers the main boxes while it is open: Tab passes them over.
bool frmChangeLbl::focusNextPrevChild(bool next) {
    return PanelFocus::moveFocus(this, next, {FrameMain2}) || QDialog::focusNextPrevChild(next);
}

void frmChangeLbl::xCmdEtc_Click() {
    trap("ChangLbl", "xCmdEtc_Click", [&] {
        if (xCmdEtc->text() != u"메인항목바꾸기") {
            xCmdEtc->setText(QStringLiteral("메인항목바꾸기"));
            FrameMain2->raise();
            FrameMain2->show();
        } else {
            xCmdEtc->setText(QStringLiteral("기타항목바꾸기"));
            FrameMain2->hide();
        }
    });
}

bool frmChangeLbl::DefLabel() {
    FieldCaptions::Captions stored{};
    QList<int> renamedBehind;
    bool hasRow = false;
    // Read and written in one transaction on a connection of the window's
    // own: another office's rename between the two cannot be lost.
    const auto write = [&](int waitMs) {
        renamedBehind.clear();
        dao::Database db = dao::Database::Open(dbFile_, {false, {}, waitMs});
        dao::Transaction t(db);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 항목이름 ORDER BY 항목34"));
        hasRow = !rs.isEOF();
        if (!hasRow) return;  // nothing to write, nothing changes
        rs.MoveFirst();
        for (int i = 0; i < FieldCaptions::kCount; ++i) stored[i] = rs.Value(QStringLiteral("항목%1").arg(i)).toString();
        QList<int> changed;
        for (int i = 0; i < FieldCaptions::kCount; ++i) {
            if (derived(i) || txtData[i]->text() == loaded_[i]) continue;
            if (stored[i] != loaded_[i]) renamedBehind << i;
            changed << i;
        }
        if (!renamedBehind.isEmpty() || changed.isEmpty()) return;
        rs.Edit();
        for (int i : changed) rs.setValue(QStringLiteral("항목%1").arg(i), txtData[i]->text());
        rs.Update();
        t.commit();
        for (int i : changed) stored[i] = txtData[i]->text();
    };
    try {
        writeWithWaitNote([&](bool last) {
            try {
                write(last ? dao::OpenOptions{}.busyTimeoutMs : kFirstWaitMs);
                return true;
            } catch (const AppError& e) {
                if (last || e.number != dao::err::InUse) throw;
                return false;
            }
        });
    } catch (const std::exception& e) {
        // The screen keeps the captions the file still holds.
        ErrLog(QStringLiteral("ChangLbl"), QStringLiteral("DefLabel"), e);
        showError(errInfoOf(e));
        return false;
    }
    if (!hasRow) return true;
    if (!renamedBehind.isEmpty()) {
        // The headings show what the other office stored; the boxes keep
        // what was typed, so a second save writes it knowingly.
        for (int i : renamedBehind) {
            Label1[i]->setText(stored[i]);
            loaded_[i] = stored[i];
        }
        const ErrInfo conflict(dao::err::WriteConflict, dao::errorText(dao::err::WriteConflict));
        ErrLog(QStringLiteral("ChangLbl"), QStringLiteral("DefLabel"), conflict);
        showError(conflict);
        ui::message(QStringLiteral("저장되지 않았습니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return false;
    }
    // The main screen takes the row as stored, other offices' renames included.
    for (int i = 0; i < FieldCaptions::kCount; ++i) {
        if (derived(i)) continue;
        loaded_[i] = stored[i];
        if (screen_.Label1[i]) screen_.Label1[i]->setText(stored[i]);
    }
    std::array<int, 2> chosen{};
    for (int k = 0; k < 2; ++k) chosen[k] = screen_.xCboItem[k] ? screen_.xCboItem[k]->currentIndex() : 0;
    FieldCaptions::fillChoices(screen_, chosen[0], chosen[1]);
    return true;
}

void frmChangeLbl::Command1_Click(int index) {
    trap("ChangLbl", "Command1_Click", [&] {
        if (index == 1) {
            reject();
            return;
        }
        DefLabel();
        if (index == 0) {
            accept();
            return;
        }
        for (int i = 0; i < FieldCaptions::kCount; ++i)
            if (!derived(i)) Label1[i]->setText(txtData[i]->text());
    });
}
