/*
 * Keeps the renderers in one table that is built on first use, so registering works however early
 * in the program's start it happens.
 */
#include "print/engine/Renderers.h"

#include "print/engine/Registry.h"

namespace Renderers {

namespace {
Registry<QString, Renderer>& table() {
    static Registry<QString, Renderer> t;
    return t;
}
}  // namespace

void add(const QString& name, Renderer renderer) { table().add(name, std::move(renderer)); }
void remove(const QString& name) { table().remove(name); }
const Renderer* find(const QString& name) { return table().find(name); }

}  // namespace Renderers
