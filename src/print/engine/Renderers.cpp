#include "print/engine/Renderers.h"

#include <QHash>

namespace Renderers {

namespace {
QHash<QString, Renderer>& table() {
    static QHash<QString, Renderer> t;
    return t;
}
}  // namespace

void add(const QString& name, Renderer renderer) { table().insert(name, std::move(renderer)); }

void remove(const QString& name) { table().remove(name); }

const Renderer* find(const QString& name) {
    const auto it = table().constFind(name);
    return it == table().constEnd() ? nullptr : &*it;
}

}  // namespace Renderers
