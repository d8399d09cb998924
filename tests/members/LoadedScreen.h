#pragma once
// The frame with the main screen started over the default member database,
// for tests that drive the main screen.
#include "LayoutCheck.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "members/frmTop.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/UserInfo.h"
#include "shell/EndProgram.h"
#include "shell/MainForm.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <initializer_list>

// A program folder, the clock at a set day, and the frame with a main
// screen in it, started by load().
struct StartedFrame : ::testing::Test {
    TempHome home;
    ScriptedUi ui;
    FixedClock clock{QDateTime(QDate(2025, 7, 19), QTime(9, 30))};
    int ended = 0;
    std::unique_ptr<MainForm> frame;
    frmTop* top = nullptr;

    StartedFrame() {
        Gm::GetDir();
        gUserId = QStringLiteral("demo");
        gUserInfo = {};
        setProgramEndHook([this] { ++ended; });
    }
    ~StartedFrame() override {
        if (top && !ended) top->Form_Unload();
        frame.reset();
        setProgramEndHook({});
        gUserId.clear();
        gUserInfo = {};
        for (SqlCond& c : gFindCond) c = {};
        gBusy = false;
    }
    void load() {
        frame = std::make_unique<MainForm>();
        top = new frmTop;
        frame->setMainScreen(top);
        top->Form_Load();
    }
    QString defaultFile() const { return home.file(QStringLiteral("데이타/Member.mdb")); }
    // The layout check of the frame with the main screen's own declarations.
    std::vector<std::string> layoutProblems() const {
        std::vector<layout::Overlap> deliberate;
        for (const auto& [upper, lower] : top->overlapsByDesign()) deliberate.push_back({upper, lower});
        std::vector<const QWidget*> cut;
        for (QWidget* w : top->cutByDesign()) cut.push_back(w);
        std::vector<std::string> out;
        for (const QString& p : layout::problems(frame.get(), deliberate, cut)) out.push_back(p.toStdString());
        return out;
    }
    // The default member database, made from the template when missing.
    dao::Database openDefaultFile() {
        QDir().mkpath(home.file(QStringLiteral("데이타")));
        MemberDb::ensureTemplate();
        if (!QFile::exists(defaultFile())) MemberDb::copyTemplateTo(defaultFile());
        return dao::Database::Open(defaultFile());
    }
};

// The started screen over a few members, with the boxes of the start-up
// forgotten.
struct LoadedScreen : StartedFrame {
    // Members 회원0.. with record numbers 1000000.., customer codes 1000001..,
    // written before the start-up; the list orders them by record number.
    void members(int n) {
        dao::Database db = openDefaultFile();
        dao::Transaction t(db);
        for (int i = 0; i < n; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 그룹, 참고14, 전화1, codeman) VALUES (?, ?, ?, ?, ?)"),
                       {QStringLiteral("회원%1").arg(i), QStringLiteral("서울"), QString::number(1000001 + i),
                        QStringLiteral("02-555-000%1").arg(i), 1000000 + i});
        t.commit();
        home.write(QStringLiteral("옵션/Main65.opt"), " 0 \r\n 34 \r\n 1 \r\n 35 \r\n0\r\n");
        home.write(QStringLiteral("옵션/정순.opt"), "0\r\n");
    }
    void load() {
        StartedFrame::load();
        ui.shown.clear();
    }
    // Shows only the members the condition leaves, as a search does.
    void search(const QString& where, const QVariantList& values) {
        gFindCond[0] = {where, values};
        top->RefreshJuso();
    }
    qint64 memberCount(dao::Database& db) {
        return db.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toLongLong();
    }
    // The bookmarks of the list rows at the positions, in that order.
    QVector<dao::Bookmark> bookmarksAt(std::initializer_list<int> positions) {
        QVector<dao::Bookmark> marks;
        dao::Recordset& rs = top->Data1->Recordset;
        for (int p : positions) {
            rs.setAbsolutePosition(p);
            marks << rs.bookmark();
        }
        return marks;
    }
    QVariant column(dao::Database& db, qint64 codeman, const char* name) {
        return db.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(QString::fromUtf8(name)),
                         {codeman});
    }
};
