#include "shell/EndProgram.h"

#include "shared/ApiOAuth.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {
std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void endProgramNow() {
    // A social sign-in waiting for the browser stops waiting, so that the
    // event loop is reached at once.
    Api::OAuthStopListener();
    if (endHook()) {
        endHook()();
        return;
    }
    // exit() leaves every running event loop; closing windows would run their
    // close handlers, which must not happen here.
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
    else std::exit(0);
}

void setProgramEndHook(std::function<void()> hook) { endHook() = std::move(hook); }
