#include "LoadedScreen.h"

#include "maintenance/frmFindKyung.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"

#include <QListWidget>
#include <QPushButton>
#include <QUrl>

namespace {

struct Renumbered : LoadedScreen {
    QList<QUrl> opened;
    Renumbered() {
        sys::setUrlOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
    }
    ~Renumbered() override {
        sys::setUrlOpener({});
        ui::setModalHook({});
    }
};

}  // namespace

TEST_F(Renumbered, TheButtonNumbersTheFileWritesTheReportAndOffersTheWindow) {
    members(3);
    {
        dao::Database db = openDefaultFile();
        const char* names[] = {"푸른 101-502", "푸른 101-301", "햇살 7"};
        for (int i = 0; i < 3; ++i)
            db.Execute(QStringLiteral("UPDATE 회원명부 SET 회사명 = ? WHERE codeman = ?"),
                       {QString::fromUtf8(names[i]), 1000000 + i});
    }
    gUserId = QStringLiteral("hoewon");
    load();
    top->Form_Activate();
    ASSERT_FALSE(top->xCmdBunJae->isHidden());
    QStringList groups;
    ui::setModalHook([&](QDialog& d) {
        auto* w = dynamic_cast<frmFindKyung*>(&d);
        if (!w) return 0;
        for (int i = 0; i < w->List1->count(); ++i) groups << w->List1->item(i)->text();
        return 0;
    });
    ui.then(ui::Answer::Yes);
    top->xCmdBunJae->click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("순번재정렬 되었습니다. 순번 변경작업을 하시겠습니까?")});
    EXPECT_EQ(ui.shown.at(0).title, QStringLiteral("순번변경"));
    EXPECT_EQ(groups, (QStringList{QStringLiteral("푸른 (1 ~ 2)"), QStringLiteral("햇살 (3 ~ 3)")}));
    const QString report = QDir(sys::programFolder()).filePath(QStringLiteral("bu.txt"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), report);
    QFile f(report);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Cp949::encode(QStringLiteral("푸른  : 1 ~ 2\r\n햇살  : 3 ~ 3\r\n")));
    dao::Database db = openDefaultFile();
    EXPECT_EQ(column(db, 1000001, "이메일").toString(), QStringLiteral("1"));
    EXPECT_EQ(column(db, 1000000, "이메일").toString(), QStringLiteral("2"));
}
