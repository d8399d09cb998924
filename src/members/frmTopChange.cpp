// Find and replace wired to the main screen: "전체 내용 바꾸기" under
// "찾  기". ChangeTools is what the window sees of the screen.
#include "members/frmTop.h"

#include "maintenance/ChangeHost.h"
#include "maintenance/frmChange.h"
#include "members/MemberList.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

class ChangeTools : public QObject, public ChangeHost {
public:
    explicit ChangeTools(frmTop& top) : QObject(&top), top_(top) {}
    QWidget* window() override { return &top_; }
    dao::Database& memberDb() override { return gDbMember; }
    QStringList fieldCaptions() override {
        QStringList out;
        for (int n = 0; n < 34; ++n) out << (top_.Label1[n] ? top_.Label1[n]->text() : QString());
        return out;
    }
    QVector<qint64> selectedMembers() override { return top_.selectedMembers(); }
    void setBusy(bool busy) override { gBusy = busy; }
    std::function<void()> keepPosition() override {
        const int pos = top_.Data1->AbsolutePosition();
        return [this, pos] { top_.DataRefresh(static_cast<float>(pos)); };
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
