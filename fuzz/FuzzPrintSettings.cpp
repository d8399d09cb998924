// The settings files of the print windows, each read from the input: a named
// envelope or card layout, the card window's four files and the giro
// window's OCR, paper, month and carry-over files.
#include "FuzzInput.h"
#include "FuzzReport.h"
#include "platform/AppError.h"
#include "print/engine/PreviewSettings.h"
#include "print/envelopes/CardLayout.h"
#include "print/envelopes/NamedLayout.h"
#include "print/giro/GiroSettings.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    static QTemporaryDir home;
    // Set before any option path is asked for. The folder is static, so it outlasts a single input
    // and is reused by the next.
    gAppPath = home.path() + u'/';
    QDir().mkpath(PreviewSettings::optionFile(QString()));
    const QByteArray bytes = fuzz::bytes(data, size);
    // All the files get the same bytes. Truncating matters because they remain from the previous
    // input, and a shorter one would otherwise keep the old tail.
    for (const char* name : {"layout.txt", "Card.opt", "CardJulPos2.opt", "cardleft.opt", "cardJung.opt",
                             "OCR위치.opt", "장표종류.opt", "출력월분.opt", "PrnSu2.opt"}) {
        QFile f(PreviewSettings::optionFile(QString::fromUtf8(name)));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    }
    // The readers are split over three try blocks, so a refusal in one group does not keep the
    // later groups from running. The same lines are read here both as an envelope and as a card.
    try {
        const QStringList lines = SettingsFile::readLines(PreviewSettings::optionFile(QStringLiteral("layout.txt")));
        EnvelopeLayoutRecord envelope;
        envelope.read(lines);
        CardLayoutRecord card;
        card.read(lines);
        (void)envelope.lines();
        (void)card.lines();
    } catch (const AppError&) {
    }
    try {
        CardFiles::readCard();
        CardFiles::readPositions({});
        const int feed = CardFiles::readFeed();
        // Whatever the file holds, the feed must come back as one of the four known values;
        // anything else aborts the run, while an AppError is an accepted answer.
        if (feed != kFeedLeft && feed != kFeedMiddle && feed != kFeedRight && feed != kFeedAcross)
            fuzzReport(QStringLiteral("feed %1").arg(feed));
        (void)CardFiles::readPhrase();
    } catch (const AppError&) {
    }
    try {
        GiroSettings s;
        GiroSettingsFiles::LoadGiroOcrSettings(s, 0);
        GiroSettingsFiles::loadMonthAndCarryOver(s, 0, QStringLiteral("2024"));
    } catch (const AppError&) {
    }
    return 0;
}
