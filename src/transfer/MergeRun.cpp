#include "transfer/MergeRun.h"

#include "shared/ErrLog.h"
#include "transfer/ImportHost.h"

#include <QStringList>

namespace MergeRun {

QVector<dao::FieldDef> memberFields(dao::Database& target) {
    const std::optional<dao::TableDef> def = target.GetTableDef(QStringLiteral("회원명부"));
    if (!def) dao::raise(dao::err::NoSuchTable, QStringLiteral("회원명부"));
    return def->fields;
}

Outcome run(dao::Database& target, const MergeRules::RecordBuilder& builder, ImportHost& host,
            const std::function<void(const RowSink&)>& source, bool skipEmpty, const char* window) {
    const QVector<dao::FieldDef>& fields = builder.fields();
    QStringList names, marks;
    int codemanColumn = -1;
    for (int i = 0; i < fields.size(); ++i) {
        names << dao::quoteName(fields[i].name);
        marks << QStringLiteral("?");
        if (fields[i].name.compare(QLatin1String("codeman"), Qt::CaseInsensitive) == 0) codemanColumn = i;
    }
    const QString insert = QStringLiteral("INSERT INTO 회원명부 (%1) VALUES (%2)").arg(names.join(u','), marks.join(u','));

    Outcome out;
    dao::Transaction all(target);
    // Read once: nothing else writes the file inside this transaction, so
    // counting on in memory gives what a lookup per row would.
    qint64 codeman = host.nextCodeman(target);
    std::optional<qint64> counter;
    QString prefix, width;
    const auto nextCode = [&]() -> QString {
        if (!counter) {
            prefix = host.codePrefix().trimmed();
            width = host.codeWidth();
            const QString first = host.nextCustomerCode(target, prefix, width);
            counter = first.mid(prefix.size()).toLongLong();
        }
        return prefix + host.padCounter(*counter, width);
    };
    source([&](const QVector<QVariant>& values, const QVector<bool>& errors) {
        if (skipEmpty && !builder.hasValue(values, errors)) return;
        try {
            QVector<QVariant> row = builder.build(values, nextCode);
            if (codemanColumn >= 0) row[codemanColumn] = codeman;
            dao::Transaction one(target);
            target.Execute(insert, row);
            one.commit();
            ++codeman;
            ++out.stored;
            if (counter && !builder.codeMapped()) ++*counter;
        } catch (const std::exception& e) {
            ErrLog(QString::fromUtf8(window), QStringLiteral("cmdGet_Click"), e);
            ++out.failed;
        }
    });
    all.commit();
    return out;
}

}  // namespace MergeRun
