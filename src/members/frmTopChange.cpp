// The maintenance jobs wired to the main screen: find and replace
// ("전체 내용 바꾸기" under "찾  기"; ChangeTools is what its window sees of
// the screen) and the clean-up jobs of "파  일" and "옵  션".
#include "members/frmTop.h"

#include "maintenance/ChangeHost.h"
#include "maintenance/CleanupJobs.h"
#include "maintenance/Renumbering.h"
#include "platform/sys/Sys.h"
#include "shared/BulkResult.h"
#include "platform/ui/Ui.h"
#include "postal/ZipDb.h"
#include "shared/AccountLists.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "maintenance/frmChange.h"
#include "maintenance/frmFindKyung.h"
#include "members/MemberList.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QUrl>
#include <QLabel>
#include <QMenu>

class ChangeTools : public QObject, public ChangeHost {
public:
    explicit ChangeTools(frmTop& top) : QObject(&top), top_(top) {}
    QWidget* window() override { return &top_; }
    dao::Database& memberDb() override { return gDbMember; }
    QStringList fieldCaptions() override {
        QStringList out;
        for (int n = 0; n < 34; ++n) out << top_.listedCaption(n);
        return out;
    }
    QVector<qint64> selectedRows() override { return top_.selectedRows(); }
    void setBusy(bool busy) override { gBusy = busy; }
    std::function<void()> keepPosition() override {
        const int pos = top_.Data1->AbsolutePosition();
        // The change wrote past the list's record set.
        return [this, pos] { top_.rereadList(pos); };
    }

private:
    frmTop& top_;
};

void frmTop::buildChangeTools() {
    changeTools = new ChangeTools(*this);
    mnuAllChange = mnuFind->addAction(QStringLiteral("전체 내용 바꾸기"));
    mnuAllChange->setObjectName(QStringLiteral("mnuAllChange"));
    connect(mnuAllChange, &QAction::triggered, this, [this] { frmChange::mnuAllChange_Click(*changeTools); });
}

namespace {
// The jobs give no closing message unless some members could not be written.
void reportFailed(int failed) {
    if (failed > 0) ui::info(failureLine(failed), gAppTitle);
}
}  // namespace

void frmTop::buildCleanupMenus() {
    mnuNull = mnuFile->addAction(QStringLiteral("Null 데이타 제거"));
    mnuNull->setObjectName(QStringLiteral("mnuNull"));
    connect(mnuNull, &QAction::triggered, this, [this] { mnuNull_Click(); });
    mnuTelChange = mnuFind->addAction(QStringLiteral("DDD업그레이드(세자리)"));
    mnuTelChange->setObjectName(QStringLiteral("mnuTelChange"));
    connect(mnuTelChange, &QAction::triggered, this, [this] { mnuTelChange_Click(); });
    mnuNewJuso = mnuFile->addAction(QStringLiteral("주소 자동입력(우편번호만 있을때)"));
    mnuNewJuso->setObjectName(QStringLiteral("mnuNewJuso"));
    connect(mnuNewJuso, &QAction::triggered, this, [this] { mnuNewJuso_Click(); });
    mnuSpace = mnuOption->addAction(QStringLiteral("모든 필드의 좌우스페이스 지우기"));
    mnuSpace->setObjectName(QStringLiteral("mnuSpace"));
    connect(mnuSpace, &QAction::triggered, this, [this] { mnuSpace_Click(); });
    connect(xCmdBunJae, &QPushButton::clicked, this, [this] { xCmdBunJae_Click(); });
}

void frmTop::mnuTelChange_Click() {
    trap("Top", "mnuTelChange_Click", [&] {
        // The list shows the saved numbers; its query stays as it is.
        reportFailed(Maintenance::UpgradeAreaCodes(gDbMember, Data1->Recordset, gBusy, [this] {
            Data1->Recordset.Requery();
            if (Data1->RecordCount() > 0) Data1->setAbsolutePosition(0);
        }));
    });
}

void frmTop::mnuNewJuso_Click() {
    trap("Top", "mnuNewJuso_Click", [&] {
        reportFailed(Maintenance::FillAddresses(gDbMember, Data1->Recordset, gBusy, ZipDb::path(), [this] { RefreshJuso(); }));
    });
}

void frmTop::mnuNull_Click() {
    trap("Top", "mnuNull_Click", [&] {
        reportFailed(Maintenance::ClearNulls(gDbMember, Data1->Recordset, gBusy, AccountLists::customerDataFile(gDbName),
                                             [this] { RefreshJuso(); }));
    });
}

void frmTop::mnuSpace_Click() {
    trap("Top", "mnuSpace_Click", [&] {
        reportFailed(Maintenance::TrimFields(gDbMember, Data1->Recordset, gBusy, [this] { RefreshJuso(); }));
    });
}

void frmTop::xCmdBunJae_Click() {
    trap("Top", "xCmdBunJae_Click", [&] {
        const QString report = QDir(sys::programFolder()).filePath(QStringLiteral("bu.txt"));
        groupsRead();
        listGroup->clear();
        const int failed = Renumbering::Renumber(gDbMember, gBusy, report, Renumbering::installedSettings());
        sys::openUrl(QUrl::fromLocalFile(report));
        reportFailed(failed);
        if (ui::askYesNo(QStringLiteral("순번재정렬 되었습니다. 순번 변경작업을 하시겠습니까?"), QStringLiteral("순번변경"))) {
            frmFindKyung window(gDbMember, this);
            ui::showModal(window);
        }
        RefreshJuso();
    });
}
