// The fuzz targets' checks over their seeds and every crash input kept, in the
// normal build, so that a fault once found stays an ordinary failing test.
#include "CmsFuzzChecks.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using Check = QString (*)(const uint8_t*, size_t);

struct Target {
    const char* name;
    Check check;
};

const Target kTargets[] = {
    {"gw81", cmsfuzz::checkGw81},           {"gw83", cmsfuzz::checkGw83},
    {"gw84", cmsfuzz::checkGw84},           {"field_cut", cmsfuzz::checkFieldCut},
    {"gw83_round_trip", cmsfuzz::checkGw83RoundTrip}, {"like", cmsfuzz::checkLike},
};

TEST(CmsFuzzReplay, SeedsAndKeptCrashInputsPassEveryCheck) {
    int inputs = 0;
    for (const Target& t : kTargets) {
        for (const char* folder : {"fuzz", "fuzz-crashes"}) {
            const QDir dir(QStringLiteral(HOEWON_FIXTURES_DIR "/%1/%2").arg(QLatin1String(folder), QLatin1String(t.name)));
            for (const QString& name : dir.entryList(QDir::Files)) {
                QFile f(dir.filePath(name));
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                const QByteArray b = f.readAll();
                const QString fault = t.check(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
                EXPECT_TRUE(fault.isEmpty()) << t.name << "/" << name.toStdString() << ": " << fault.toStdString();
                ++inputs;
            }
        }
    }
    EXPECT_GE(inputs, int(std::size(kTargets)));  // every target has seeds
}

}  // namespace
