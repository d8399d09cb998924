/*
 * Lets the import run without the main screen or a person at the dialog. FakeImportHost answers
 * the screen's questions from fields a test can change and counts the commands it gets, but hands
 * code numbering, file opening and file checks to the real member functions. TargetAnswer installs
 * a modal hook that clicks through frmAddOk for as long as it lives.
 */
#pragma once
// A stand-in for the main screen as the import sees it, counting what it was
// asked, and an answerer of the target-file question.
#include "members/BlockSave.h"
#include "members/DbChoice.h"
#include "members/DbOpen.h"
#include "members/MemberDb.h"
#include "members/NewRecord.h"
#include "platform/ui/Ui.h"
#include "transfer/ImportHost.h"
#include "transfer/frmAddOk.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

// A test must point db at an open database before the import uses memberDb(), chkDb() or
// isOpenDatabase(), which dereference it unchecked.
struct FakeImportHost : ImportHost {
    QWidget parent;
    QStringList captions;
    QStringList groups{QStringLiteral("가족"), QStringLiteral("친구")};
    int pointed = 0, reloaded = 0, opened = 0;

    FakeImportHost() {
        // Captions run from 항목0 to 항목33; two are then replaced by address captions, one with a
        // space before the bracket and one without.
        for (int n = 0; n < 34; ++n) captions << QStringLiteral("항목%1").arg(n);
        captions[3] = QStringLiteral("주소(회사)");
        captions[6] = QStringLiteral("주소 (자택)");
    }
    QWidget* window() override { return &parent; }
    QStringList fieldCaptions() override { return captions; }
    QStringList groupList() override { return groups; }
    void pointWorkAtList() override { ++pointed; }
    void reloadList() override { ++reloaded; }
    void openFileCommand() override { ++opened; }

    // The record screen's rules, as the main screen gives them.
    dao::Database* db = nullptr;
    bool autoCode = false;
    QString prefix = QStringLiteral("100"), width = QStringLiteral("4");
    QSet<int> dateColumns;
    QStringList templatesMade;
    dao::Database& memberDb() override { return *db; }
    qint64 nextCodeman(dao::Database& d) override { return MemberDb::NextCodeman(d); }
    QString nextCustomerCode(dao::Database& d, const QString& p, const QString& w) override {
        return NewRecord::nextCustomerCode(d, p, w);
    }
    QString padCounter(qint64 c, const QString& w) override { return NewRecord::padCounter(c, w); }
    bool autoCustomerCode() override { return autoCode; }
    QString codePrefix() override { return prefix; }
    QString codeWidth() override { return width; }
    bool isDateColumn(int column) override { return dateColumns.contains(column); }
    // Fixed, so that results do not depend on the day of the run.
    QDate workingDate() override { return QDate(2024, 3, 5); }
    void copyTemplate(const QString& file) override {
        // Noted before the real copy, so an attempt that throws is listed too.
        templatesMade << file;
        DbOpen::copyTemplate(file);
    }
    dao::Database openMemberFile(const QString& file) override { return MemberDb::openMemberFile(file); }
    bool existsAnyCase(const QString& path) override { return DbOpen::existsAnyCase(path); }

    bool companyShown = true;
    int refreshed = 0;
    bool chkDb(const QString& path) override { return DbChoice::ChkDb(path, *db); }
    int memberColumnCount() override { return static_cast<int>(MemberDb::memberFields().size()); }
    bool isOpenDatabase(const QString& path) override { return BlockSave::isOpenDatabase(path, db->Name()); }
    bool companyAddressShown() override { return companyShown; }
    void refreshList() override { ++refreshed; }
};


// Answers frmAddOk while it lives: "0", "1" or "" (cancel).
struct TargetAnswer {
    // The hook holds this object's address, so the object must stay in place while it lives.
    explicit TargetAnswer(const char* answer) {
        const QString a = QString::fromUtf8(answer);
        ui::setModalHook([a, this](QDialog& d) {
            auto* w = dynamic_cast<frmAddOk*>(&d);
            // Other dialogs are neither counted nor clicked.
            if (!w) return 0;
            ++asked;
            // Read before a button is clicked, while the form still stands as it was offered.
            offered = w->Tag;
            if (a.isEmpty()) w->Command1[1]->click();
            else {
                // "1" picks the second option and any other non-empty answer the first; the choice
                // must be set before Command1[0] confirms it.
                w->xOptFile[a == u"1" ? 1 : 0]->setChecked(true);
                w->Command1[0]->click();
            }
            return 0;
        });
    }
    ~TargetAnswer() { ui::setModalHook({}); }
    int asked = 0;
    QString offered;
};
