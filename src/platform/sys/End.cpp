#include "platform/sys/End.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdlib>

namespace sys {
namespace {
std::function<void(int)>& endHook() {
    static std::function<void(int)> fn;
    return fn;
}
}  // namespace

void endProgram(int code) {
    if (endHook()) {
        endHook()(code);
        return;
    }
    // Leaving the event loop returns from main without closing any window;
    // with no loop running there is nothing left to unwind but the process.
    if (QCoreApplication::instance() && QCoreApplication::instance()->thread()->loopLevel() > 0)
        QCoreApplication::exit(code);
    else
        std::exit(code);
}

void setEndHook(std::function<void(int)> hook) { endHook() = std::move(hook); }

}  // namespace sys
