/*
 * Keeps eight settings as the lines of one text file and the start password apart from them in a
 * second one. load and save both go through a SettingsValues keyed "0" to "7", so slot index, key
 * and line position are the same number. load fills an empty password slot from the second file,
 * and save splits the two again.
 */
#include "shell/Viri35.h"

#include "platform/AppError.h"
#include "platform/secure/Secure.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QFile>

namespace Viri35 {
namespace {

constexpr int kPasswordLine = 5;

const SettingsLayout& layout() {
    static const SettingsLayout kViri35 = {
        {"0", "", WholeLine}, {"1", "", WholeLine}, {"2", "", WholeLine}, {"3", "", WholeLine},
        {"4", "", WholeLine}, {"5", "", WholeLine}, {"6", "0", WholeLine}, {"7", "0", WholeLine},
    };
    return kViri35;
}

QString slotName(int i) { return QString::number(i); }

}  // namespace

QString path() { return gWinPath + QStringLiteral("Viri35.txt"); }
QString securePath() { return gWinPath + QStringLiteral("Viri35.sec"); }

void createIfMissing() {
    if (!SettingsFile::exists(path())) SettingsFile::save(path(), layout(), SettingsValues(layout()));
}

int load(Slots& info) {
    SettingsValues v(layout());
    for (int i = 0; i < 8; ++i) v.set(slotName(i), info[i]);
    int n = 0;
    if (!SettingsFile::read(path(), layout(), v, &n)) throw AppError(53, QStringLiteral("File not found"));
    // Only the lines the file held are copied back: with n = 6, slots 6 and 7 keep what the caller
    // had.
    for (int i = 0; i < n; ++i) info[i] = v.text(slotName(i));
    // A clear password in the file wins; the protected one is looked up only when its line exists
    // and is empty.
    if (n > kPasswordLine && info[kPasswordLine].isEmpty() && SettingsFile::exists(securePath())) {
        const QStringList lines = SettingsFile::readLines(securePath());
        info[kPasswordLine] =
            lines.isEmpty() ? QString() : QString::fromUtf8(secure::Unprotect(lines.first()));
    }
    return n;
}

void save(const Slots& info) {
    // Protect first: when that fails nothing has been written.
    const QString password = info[kPasswordLine];
    if (password.isEmpty()) {
        const QString sec = SettingsFile::resolve(securePath());
        if (QFile::exists(sec) && !QFile::remove(sec))
            SettingsFile::writeLines(sec, {});  // at least no old password stays
    } else {
        SettingsFile::writeLines(securePath(), {secure::Protect(password.toUtf8())});
    }
    SettingsValues v(layout());
    for (int i = 0; i < 8; ++i) v.set(slotName(i), i == kPasswordLine ? QString() : info[i]);
    SettingsFile::save(path(), layout(), v);
}

}  // namespace Viri35
