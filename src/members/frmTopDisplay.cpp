// The record display: filling the record form from the current row of the
// member list whenever the list moves, and emptying it.
#include "members/frmTop.h"

#include "dues/DuesRows.h"
#include "members/BusyWhile.h"
#include "members/MemberList.h"
#include "members/MemberListModel.h"
#include "shared/PhotoFiles.h"
#include "members/RecordFlags.h"
#include "members/SampleRecords.h"
#include "platform/sys/Sys.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/PassOver.h"
#include "shared/UserInfo.h"
#include "shell/MainForm.h"
#include "platform/ui/PictureFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include <cmath>
#include <optional>

namespace {

// Each step of the display stands alone: one that fails leaves its control
// as it was and the display goes on.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Each box's place in the display's fill (textFill_): the entry boxes by
// their number, then the months' amounts and dates, then the memos.
constexpr int kAmountSlot = 40, kPayDateSlot = 60, kMemoSlot = 80;

bool homeAddressFirst() {
    const QStringList keywords =
        installSetting(QStringLiteral("lists/homeAddressFirst"), QStringLiteral("녹색나눔")).split(u',', Qt::SkipEmptyParts);
    for (const QString& k : keywords)
        if (!k.trimmed().isEmpty() && gUserInfo[0].contains(k.trimmed())) return true;
    return false;
}

// Copies over an existing file, as the old file copy did.
void copyOver(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from)) throw vbError(53, QDir::toNativeSeparators(from));
    QFile::remove(to);
    if (!QFile::copy(from, to)) throw vbError(75, QDir::toNativeSeparators(to));
}

}  // namespace

QString frmTop::photoBaseName(qint64 codeman, int slot) const { return ::photoBaseName(codeman, slot); }

void frmTop::Data1_Reposition() {
    dao::Recordset& rs = Data1->Recordset;
    if (Data1->RecordCount() == 0 || Data1->AbsolutePosition() < 0) {
        // A member being typed stays on screen.
        if (!xCmdAddNew->isHidden()) {
            step([&] { txtClear(); });
            lblCount->setText(QStringLiteral("현위치/총인원 : 0/0"));
            lblSelCount->setText(QStringLiteral("선 택 : 0"));
        }
        return;
    }

    if (!gBusy) {
        // The row and its dues are read whole before any box changes: a move
        // that cannot read them leaves the form and the list on the member
        // shown before, so that no box holds another member's value.
        std::optional<dao::ReadTransaction> reading;
        QVariantList row;
        DuesRows::ShownDues::Member held;
        const int year = static_cast<int>(RecordFlags::numericValue(jobYearTag_));
        bool whole = false;
        try {
            whole = readThroughLock("Data1_Reposition", [&] {
                // One read transaction for the whole display: the file is locked and checked once.
                reading.emplace(gDbMember);
                // What the form shows from here on is the row as stored now: a save compares with it.
                rs.setBookmark(rs.bookmark());
                row = rs.Values();
                const int at = rs.FieldIndex(QStringLiteral("codeman"));
                const qint64 number = at >= 0 && at < row.size() ? row.at(at).toLongLong() : 0;
                held = duesAhead_.member(gDbMember, number, year, [this] { return membersAhead(); });
            });
        } catch (const std::exception& e) {
            reading.reset();
            const ErrInfo err = errInfoOf(e);
            ErrLog(QStringLiteral("Top"), QStringLiteral("Data1_Reposition"), err);
            showError(err);
        }
        if (!whole) {
            reading.reset();
            displayGivenUp_ = true;
            backToFormRow();
            return;
        }
        // Read through at(): the row shares the record set's copy, and a write access would copy it whole.
        const auto valueOf = [&](int i) { return i < row.size() && !row.at(i).isNull() ? row.at(i) : rs.Value(i); };
        // Whether the display wrote the row (a repair, a code filled in): it is then read again at the end.
        bool wrote = false;
        const auto repair = [&](int i) {
            if (i < row.size() && !row.at(i).isNull()) return;
            wrote = true;
            RecordFlags::repairNull(rs, i);
        };
        for (int i = 0; i <= 33; ++i) {
            step([&] { repair(i); });
            step([&] { textFill_.line(i, txtData[i], textOf(valueOf(i))); });
        }
        for (int i = 34; i < rs.FieldCount() - 1; ++i) step([&] { repair(i); });
        // A column by name from the row read above; each read of the set would look at the file's mark again.
        const auto named = [&](const QString& name) {
            const int i = rs.FieldIndex(name);
            return i < 0 ? rs.Value(name) : valueOf(i);
        };

        step([&] {
            // The setting is looked at only when the boxes would switch the address group.
            const bool toHome = txtData[3]->text().isEmpty() && !txtData[6]->text().isEmpty() && !cmdJuso->isHidden();
            const bool toCompany = !toHome && !txtData[3]->text().isEmpty() && cmdJuso->isHidden();
            if (!(toHome || toCompany) || !homeAddressFirst()) return;
            if (toHome) cmdJuso_Click();
            else cmdJuso2_Click();
        });
        step([&] {
            const int index = RecordFlags::kaeIndex(named(QStringLiteral("분기구분")));
            if (index < 0 || index >= xCboKae->count()) throw AppError(380, QStringLiteral("Invalid property value"));
            xCboKae->setCurrentIndex(index);
        });
        const QVariant codeman = named(QStringLiteral("codeman"));
        step([&] {
            if (!txtData[33]->text().isEmpty()) return;
            wrote = true;
            try {
                rs.Edit();
                rs.setValue(QStringLiteral("참고14"), QString::number(codeman.toLongLong()));
                txtData[33]->setText(QString::number(codeman.toLongLong()));
                rs.Update();
            } catch (...) {
                if (rs.editMode() != dao::EditMode::None) rs.CancelUpdate();
                throw;
            }
        });
        showMemberNo(textOf(codeman));
        step([&] { OptKum[RecordFlags::freeOfDues(named(QStringLiteral("납입유무"))) ? 1 : 0]->setChecked(true); });
        step([&] { xOptSunNap[RecordFlags::payLater(named(QStringLiteral("가입년월일"))) ? 1 : 0]->setChecked(true); });

        // The year's twelve months and the unpaid balance, read above for the
        // members around this one at once; a month without a row shows empty.
        shownDues = held.months;
        const auto& months = shownDues.months;
        for (int m = 0; m < 12; ++m) step([&] { showMonth(m, months[m]); });
        gSql = DuesRows::unpaidSql();
        // A sum that could not be made (logged where it was read) shows no balance.
        gLblMisu->setText(held.unpaid ? DuesRows::unpaidCaption(*held.unpaid) : QString());
        step([&] { textFill_.memo(kMemoSlot, RtxtData[0], textOf(named(QStringLiteral("메모1")))); });
        step([&] { textFill_.memo(kMemoSlot + 1, RtxtData[1], textOf(named(QStringLiteral("메모2")))); });
        showPrintFlags(named);
        step([&] {
            if (DBGrid1->SelBookmarks.size() <= 1) DBGrid1->SelBookmarks = {rs.bookmark()};
        });
        step([&] {
            if (textOf(named(QStringLiteral("전화1"))) != kSampleTel) return;
            const QString base = gBasePath.isEmpty() ? gAppPath : gBasePath;
            QDir(base).mkpath(QStringLiteral("사진"));
            const QString own = photoBaseName(codeman.toLongLong(), 0);
            if (!QFileInfo::exists(own) && textOf(named(QStringLiteral("성명"))) == kSampleName2) {
                copyOver(QDir(gAppPath).filePath(QStringLiteral("hoewon.jpg")), own);
                copyOver(QDir(gAppPath).filePath(QStringLiteral("sample.jpg")), photoBaseName(kSampleCodeman1, 0));
            }
        });
        // The row as the form now shows it, its own repairs and code included.
        step([&] { formRow_ = FormRow{rs.bookmark(), wrote ? rs.Values() : row}; });
        const PhotoFolderLook oneLook;
        for (int n = 0; n < 3; ++n) {
            step([&] {
                const QString file = findMemberPhoto(codeman.toLongLong(), n);
                const bool shown = !file.isEmpty();
                ui::PictureFault fault = ui::PictureFault::None;
                if (shown) gimgPhoto[n]->setPixmap(QPixmap::fromImage(ui::readPicture(file, fault)));
                // An empty slot stays as it is: clearing it again would lay it out anew.
                else if (!gimgPhoto[n]->pixmap().isNull() || !gimgPhoto[n]->text().isEmpty() || gimgPhoto[n]->movie())
                    gimgPhoto[n]->clear();
                glblPhoto[n]->setVisible(!shown);
                cmdPDel[n]->setVisible(shown);
            });
        }
        step([&] { xOptPic_Click(0); });
    }

    lblCount->setText(QStringLiteral("현위치/총인원 : ") + QString::number(Data1->AbsolutePosition() + 1) + u'/' +
                      QString::number(Data1->RecordCount()));
    lblSelCount->setText(QStringLiteral("선 택 : ") + QString::number(DBGrid1->SelBookmarks.size()));
}

void frmTop::showMemberNo(const QString& number) { gLblNo->setText(QStringLiteral("고유번호 ") + number); }

void frmTop::showMonth(int m, const QVariantList& row) {
    const bool found = !row.isEmpty();
    textFill_.line(kAmountSlot + m, xtxtDon[m], found ? DuesRows::amountText(row[1]) : QString());
    textFill_.line(kPayDateSlot + m, xTxtDate[m], found ? textOf(row[2]) : QString());
    const bool paid = found && RecordFlags::numericValue(row[3]) == 1;
    bSettingMonths = true;
    xCheckNap[m]->setChecked(paid);
    bSettingMonths = false;
}

void frmTop::showPrintFlags(const std::function<QVariant(const QString&)>& named) {
    // Shown, not changed: the flag's own handler would write it back.
    const QSignalBlocker quiet(xChkPrint);
    step([&] { xChkPrint->setChecked(RecordFlags::printExcluded(named(QStringLiteral("입력일시")))); });
    step([&] {
        const double mark = RecordFlags::numericValue(named(QStringLiteral("인쇄추가")));
        if (mark != 0 && mark != 1) throw AppError(380, QStringLiteral("Invalid property value"));
        ChkAdd->setChecked(mark == 1);
    });
    step([&] { OptWhere[RecordFlags::homeDelivery(named(QStringLiteral("배달장소"))) ? 1 : 0]->setChecked(true); });
}

void frmTop::backToFormRow() {
    dao::Recordset& rs = Data1->Recordset;
    if (formRow_) {
        try {
            {
                const BusyWhile quiet;
                Data1->setBookmark(formRow_->key);
            }
            // The form still shows what was read then: a save is compared with that.
            rs.keepShown(formRow_->values);
            return;
        } catch (const std::exception&) {
        }
    }
    // No member to go back to: the form shows none, and nothing can be saved from it.
    passOver([&] { txtClear(); });
    formRow_.reset();
}

void frmTop::DataRefresh(float pos) {
    logAndRethrow("Top.frm", "DataRefresh", [&] {
        // Halves go to the even position, as the old rounding did.
        if (Data1->RecordCount() > 0) Data1->setAbsolutePosition(static_cast<int>(std::nearbyint(pos)));
    });
}

void frmTop::rereadList(int pos) {
    if (Data1->Recordset.isOpen()) {
        Data1->Recordset.Requery();
        gridModel->reload();
    }
    DataRefresh(static_cast<float>(pos));
}

void frmTop::txtClear() {
    formRow_.reset();
    logAndRethrow("Top.frm", "txtClear", [&] {
        // The flag controls write nothing while the tag reads "Clear"; it is
        // set back also when clearing fails, or they would stay silent.
        txtData[0]->setProperty("Tag", QStringLiteral("Clear"));
        struct TagBack {
            QLineEdit* box;
            ~TagBack() { box->setProperty("Tag", QString()); }
        } tagBack{txtData[0]};
        for (int i = 0; i <= 33; ++i) txtData[i]->clear();
        bSettingMonths = true;
        for (int m = 0; m < 12; ++m) {
            xtxtDon[m]->clear();
            xTxtDate[m]->clear();
            xCheckNap[m]->setChecked(false);
        }
        gLblMisu->clear();
        gLblNo->clear();
        for (QCheckBox* c : CheckNap) c->setChecked(false);
        bSettingMonths = false;
        RtxtData[0]->clear();
        RtxtData[1]->clear();
        OptWhere[txtData[3]->isHidden() ? 1 : 0]->setChecked(true);
        ChkAdd->setChecked(true);
        OptKum[0]->setChecked(true);
        gimgPhoto[0]->clear();
        glblPhoto[0]->show();
        cmdPDel[0]->hide();
        xChkPrint->setChecked(false);
    });
}

QVector<qint64> frmTop::membersAhead() const {
    const dao::Recordset& rs = Data1->Recordset;
    const int at = rs.AbsolutePosition();
    const int field = rs.FieldIndex(QStringLiteral("codeman"));
    QVector<qint64> out;
    if (at < 0 || field < 0) return out;
    QVariant v;
    for (int p = at + 1; p < at + 100 && rs.heldValue(p, field, &v); ++p)
        if (!v.isNull()) out << v.toLongLong();
    for (int p = at - 1; p > at - 100 && rs.heldValue(p, field, &v); --p)
        if (!v.isNull()) out << v.toLongLong();
    return out;
}

void frmTop::psShowUnpaid(qint64 memberNo) {
    // A sum that cannot be made shows no balance, never the last member's.
    gLblMisu->clear();
    gSql = DuesRows::unpaidSql();
    gRsTemp = gDbMember.OpenRecordset(gSql, dao::RecordsetType::Snapshot, {memberNo});
    gLblMisu->setText(DuesRows::unpaidCaption(gRsTemp.Value(QStringLiteral("misu"))));
}

namespace {

// The company address group or the home one: they share one place on the form.
void showAddressGroup(frmTop& f, bool home) {
    QWidget* const company[] = {f.cmdJuso, f.Label1[3], f.txtData[3], f.txtData[4], f.Label1[5], f.txtData[5]};
    QWidget* const homeGroup[] = {f.cmdJuso2, f.Label1[6], f.txtData[6], f.txtData[7], f.Label1[8], f.txtData[8]};
    for (QWidget* w : company) w->setVisible(!home);
    for (QWidget* w : homeGroup) w->setVisible(home);
    f.lblDDD->clear();
}

}  // namespace

void frmTop::cmdJuso_Click() { showAddressGroup(*this, true); }

void frmTop::cmdJuso2_Click() { showAddressGroup(*this, false); }

void frmTop::OptKum_Click(int index) {
    FrameBan->setVisible(index == 0);
    FrameKum->setVisible(index == 0);
    for (QCheckBox* c : CheckNap) c->setChecked(false);
}

void frmTop::xDtJobYear_Change() {
    const QDate chosen = xDtJobYear->date();
    if (!ready) {
        xDtJobYear->setProperty("Tag", chosen.toString(QStringLiteral("yyyy")));
        return;
    }
    changeWorkYear([&] {
        xDtJobYear->setProperty("Tag", chosen.toString(QStringLiteral("yyyy")));
        {
            const QSignalBlocker quiet(xDtJobYear);
            xDtJobYear->setDate(QDate(chosen.year(), 1, 1));
        }
        Data1_Reposition();
    });
    // Given up, the picker shows the year the form still shows.
    const int year = static_cast<int>(RecordFlags::numericValue(jobYearTag_));
    if (year != chosen.year() && year > 0) {
        const QSignalBlocker quiet(xDtJobYear);
        xDtJobYear->setDate(QDate(year, 1, 1));
    }
}

void frmTop::xOptPic_Click(int index) {
    trap("Top.frm", "xOptPic_Click", [&] {
        for (int n = 0; n < 3; ++n) photoSlots[n]->setVisible(n == index);
        const bool has = !currentPhoto(index).isEmpty();
        cmdPDel[index]->setVisible(has);
        glblPhoto[index]->setVisible(!has);
        if (!has) glblPhoto[index]->raise();
    });
}
