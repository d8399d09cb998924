#pragma once
// How a source row becomes a new member record, for both matching windows:
// the value rules per target (memo, address, 참고6, postal, date, plain), the
// group, the customer code and the fixed values, sized in code page 949
// bytes by the target's own columns.
#include "platform/dao/Dao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace MergeRules {

enum class Window { Table, Sheet };

// What the window and the main screen decide for a run.
struct Settings {
    Window window = Window::Table;
    QVector<int> positions;     // per source column: the target chosen, -1 none
    QVector<QString> texts;     // per source column: the chosen entry's text
    QString group;              // xCboGroup
    bool company = true;        // Option1(0) "회사"
    bool chinVisible = false;   // xtxtChin
    QString chin;
    bool autoCode = false;      // xChkNumber
    QDate workingDate;
    std::function<bool(int column)> isDateColumn;  // mnuNalField
};

// A date as the readers, the date boxes and Korean offices write it;
// invalid for any other text.
QDate readerDate(const QString& v);

inline constexpr int kMemo1 = 35;
inline constexpr int kMemo2 = 36;
inline const QString kNoGroup = QStringLiteral("그룹명 입력/선택");

// The new file offered for a source: its title without its extension,
// ".mdb", or the first free "<name><n>.mdb" for n = 1..1000.
QString newFileName(const QString& folder, const QString& sourceTitle,
                    const std::function<bool(const QString&)>& exists);

class RecordBuilder {
public:
    // fields: the target member table's columns in table order.
    RecordBuilder(Settings settings, QVector<dao::FieldDef> fields);

    int mappedCount() const { return mapped_; }
    bool codeMapped() const { return codeMapped_; }
    // The column that takes the generated customer code, -1 when none is due:
    // build puts code() there and nowhere else.
    int generatedCodeColumn() const;
    // Whether source column i takes part.
    bool takes(int i) const;
    // The worksheet window's skip test: some chosen cell holds a non-blank
    // value. An error value is none: a row of errors would be an empty member.
    bool hasValue(const QVector<QVariant>& source) const;
    bool hasError(const QVector<bool>& errors) const;  // in a chosen cell

    // The record's values in the target's column order, codeman left null.
    // code gives the next generated customer code when one is due. A date
    // column's value that reads as no date is added to notDates. errors marks
    // the source cells that hold an error value: one in the fee column
    // refuses the row, as a text that is no amount does.
    QVector<QVariant> build(const QVector<QVariant>& source, const std::function<QString()>& code,
                            QStringList* notDates = nullptr, const QVector<bool>* errors = nullptr) const;

    const QVector<dao::FieldDef>& fields() const { return fields_; }

private:
    void place(QVector<QVariant>& row, int position, QString v, QStringList* notDates) const;
    void front(QVector<QVariant>& row, int column, const QString& part) const;
    QString cut(int column, const QString& v) const;  // to size - 1
    QString text(const QVector<QVariant>& row, int column) const;
    int size(int column) const;
    int named(const char* name) const;

    // Columns by name, found once.
    int memo1_ = -1, memo2_ = -1, codeman_ = -1;
    QVector<std::pair<int, QString>> fixed_;

    Settings s_;
    QVector<dao::FieldDef> fields_;
    QString workingDateText_;  // the working date as the date column takes it, made once
    int mapped_ = 0;
    bool groupMapped_ = false;
    bool codeMapped_ = false;
};

}  // namespace MergeRules
