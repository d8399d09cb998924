/*
 * Moves the 34 column captions between a member file, the screen's labels, and the lists and menus
 * that name columns. The labels are the working copy: DefLabel fills them from the file, or fills
 * an empty file from them, and fillChoices then rebuilds the choices from what they show, so it
 * must come after. The functions that take or return Captions alone do the text work and touch no
 * control.
 */
#include "members/FieldCaptions.h"

#include "members/MemberDb.h"
#include "platform/dao/Dao.h"
#include "platform/sys/Sys.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace FieldCaptions {

namespace {
const QString kDetail = QStringLiteral("상세주소 ");
const QString kDeliveryCode = QStringLiteral("집배코드");
}  // namespace

Captions defaults() {
    Captions c;
    const char* const fixed[] = {"가입 일자", "성명", "직책", "주소(회사)", "", "우편(회사)",
                                 "주소(자택)", "", "우편(자택)", "회사/부서", "전화(회사)",
                                 "전화(자택)", "팩스", "전화(기타)", "휴대폰", "홈페이지",
                                 "E-Mail", "회비", "소속", "구분"};
    for (int i = 0; i < 20; ++i) c[i] = QString::fromUtf8(fixed[i]);
    for (int i = 20; i <= 30; ++i) c[i] = QStringLiteral("정의%1").arg(i - 19);
    c[31] = kDeliveryCode;
    c[33] = QStringLiteral("고객코드");
    return c;
}

Captions fromStored(const QStringList& stored) {
    const auto at = [&](int i) { return i < stored.size() ? stored[i] : QString(); };
    Captions c;
    for (int i = 0; i < kCount; ++i) {
        // The stored values of 4 and 7 are not used, so a new name for 3 or 6 carries over to its
        // detail line, and the prefix is not added twice after toStore has written it out.
        if (i == 4 || i == 7)
            c[i] = kDetail + at(i - 1);
        else if (i == 31)
            c[i] = kDeliveryCode;
        else
            c[i] = at(i);
    }
    return c;
}

QStringList toStore(const Captions& shown) {
    QStringList row;
    for (int i = 0; i < kCount; ++i) row << (i == 31 ? kDeliveryCode : shown[i]);
    // This 35th value lands in 항목34, the column DefLabel sorts by.
    row << QStringLiteral("가");
    return row;
}

QString listed(int i, const QString& caption) {
    // The range test guards at(i); an index outside 0..33 gets its caption back even when that is
    // blank.
    if (!caption.trimmed().isEmpty() || i < 0 || i >= kCount) return caption;
    return MemberDb::memberFields().at(i).name;
}

QString choiceCaption(const Captions& c, int i) {
    if (i == 4 || i == 7) return listed(i - 1, c[i - 1]) + QStringLiteral("2");
    return listed(i, c[i]);
}

QStringList listChoices(const Captions& c) {
    QStringList list;
    for (int i = 0; i < kCount; ++i) list << choiceCaption(c, i);
    list << QStringLiteral("고객코드순") << QStringLiteral("고유번호순");
    return list;
}

QStringList findChoices(const Captions& c) {
    QStringList list{QStringLiteral("전체")};
    // Column i stands at position i + 1 here, because "전체" takes 0, but at position i in
    // listChoices.
    for (int i = 0; i < kCount; ++i) list << choiceCaption(c, i);
    return list;
}

QString envMenuCaption(const Captions& c) {
    return QStringLiteral("존칭/인쇄크기/") + Gm::xTrim(c[2]) + QStringLiteral(" 인쇄여부 변경");
}

QString roleItemCaption(const Captions& c, int i) { return Gm::xTrim(c[i]); }

QString sameListCaption(const Captions& c, int i) {
    const QString name = Gm::xTrim(c[1]);
    return i == 1 ? name : name + QStringLiteral("+") + Gm::xTrim(c[i]);
}

// Each label pointer must be set here and in show, while fillChoices skips null menus and choice
// boxes.
Captions shown(const CaptionScreen& s) {
    Captions c;
    for (int i = 0; i < kCount; ++i) c[i] = s.Label1[i]->text();
    return c;
}

void show(CaptionScreen& s, const Captions& c) {
    for (int i = 0; i < kCount; ++i) s.Label1[i]->setText(c[i]);
}

void fillChoices(CaptionScreen& s, int firstSortItem, int secondSortItem) {
    const Captions c = shown(s);
    if (s.mnuEnv) s.mnuEnv->setText(envMenuCaption(c));
    // The search menu names a column as the headings do, from the same captions.
    for (size_t i = 0; i < s.mnuFindList.size() && i < 20; ++i)
        if (s.mnuFindList[i]) s.mnuFindList[i]->setText(Gm::xTrim(c[i]));
    for (QComboBox* box : s.xCboItem) {
        if (!box) continue;
        box->clear();
        box->addItems(listChoices(c));
    }
    if (s.xCboFindItem) {
        s.xCboFindItem->clear();
        s.xCboFindItem->addItems(findChoices(c));
    }
    // Set after the refill, since clear() drops the selection. Valid sort items run 0..35: the 34
    // columns, then the two fixed orders.
    const int chosen[] = {firstSortItem, secondSortItem};
    for (int k = 0; k < 2; ++k)
        if (s.xCboItem[k]) s.xCboItem[k]->setCurrentIndex(chosen[k]);
    if (s.xCboFindItem) s.xCboFindItem->setCurrentIndex(1);
}

namespace {

QString column(int i) { return QStringLiteral("항목%1").arg(i); }

// The default file when the open one may not be written: 데이타/Member.mdb,
// made from the template when its folder is missing.
QString takeDefaultDatabase(const UseDefaultDatabase& useDefault) {
    const QDir program(sys::programFolder());
    const QString folder = program.filePath(QStringLiteral("데이타"));
    const QString name = QStringLiteral("Member.mdb");
    // Noted before mkpath makes the folder. The template is copied only into a new folder; an
    // existing one is taken as it is.
    const bool made = !QDir(folder).exists();
    if (made) {
        program.mkpath(QStringLiteral("데이타"));
        QFile::copy(program.filePath(QStringLiteral("MemberC.mdb")), QDir(folder).filePath(name));
    }
    if (useDefault) useDefault(folder, name, made);
    return QDir(folder).filePath(name);
}

}  // namespace

void DefLabel(CaptionScreen& s, const QString& dbFile, int firstSortItem, int secondSortItem,
              const UseDefaultDatabase& useDefault) {
    dao::Database db;
    dao::Recordset rs;
    QString path = dbFile;
    // The steps capture path, db and rs by reference, so a switch to the default file in the loop
    // below is seen by the steps still to run.
    const std::function<void()> steps[] = {
        [&] { db = dao::Database::Open(path); },
        [&] {
            rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 항목이름 ORDER BY 항목34"));
            if (!rs.isEOF()) {
                rs.MoveFirst();
                QStringList stored;
                for (int i = 0; i < kCount; ++i) stored << rs.Value(column(i)).toString();
                show(s, fromStored(stored));
                // Leaves only this step; closing and filling the choices still follow.
                return;
            }
            const QStringList row = toStore(shown(s));
            rs.AddNew();
            for (int i = 0; i < row.size(); ++i) rs.setValue(column(i), row[i]);
            rs.Update();
        },
        [&] {
            rs.Close();
            db.Close();
        },
        [&] { fillChoices(s, firstSortItem, secondSortItem); },
    };
    bool switched = false;
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::exception& e) {
            ErrLog("Top", "DefLabel", e);
            const auto* app = dynamic_cast<const AppError*>(&e);
            // switched allows one change of file per call; a second NotWritable is shown like
            // other errors.
            if (app && app->number == dao::err::NotWritable && !switched) {
                switched = true;
                try {
                    rs.Close();
                    db.Close();
                    path = takeDefaultDatabase(useDefault);
                    db = dao::Database::Open(path);
                    // Goes on with the step after the failed one. If opening failed, that is the
                    // read, now from the default file opened just above.
                    continue;
                } catch (const std::exception& again) {
                    ErrLog("Top", "DefLabel", again);
                    showError(errInfoOf(again));
                    return;
                }
            }
            showError(errInfoOf(e));
            // Closing may throw again after the error; that second one is dropped because the
            // first has already been logged and shown.
            try {
                rs.Close();
                db.Close();
            } catch (const std::exception&) {
            }
            return;
        }
    }
}

}  // namespace FieldCaptions
