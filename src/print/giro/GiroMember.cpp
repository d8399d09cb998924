#include "print/giro/GiroMember.h"

GiroMember GiroMember::current(const dao::Recordset& rs) {
    QStringList names;
    for (const dao::FieldDef& f : rs.FieldDefs()) names << f.name;
    return GiroMember(rs.Values(), names);
}

QVariant GiroMember::named(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        // Folding keeps the length: a name of another length is passed over unfolded.
        if (names_[i].size() == name.size() && names_[i].compare(name, Qt::CaseInsensitive) == 0) return at(i);
    return {};
}

bool GiroMember::deliveredHome() const {
    const QVariant place = named(QStringLiteral("배달장소"));
    return place.isNull() || place.toString() == QStringLiteral("1");
}
