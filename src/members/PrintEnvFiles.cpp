/*
 * Fills the print environment and the main screen's list options, with defaults that hold when an
 * option file is missing or fails. The layout functions name the entries of a file with their
 * defaults; LoadListOptions builds a value set from a layout, lets SettingsFile fill it and copies
 * the results out. The file access for its three files sits in separate try blocks, so trouble
 * with one does not stop the next.
 */
#include "members/PrintEnvFiles.h"

#include "shared/OptionFolder.h"
#include "shared/PrintEnv.h"

#include <QCheckBox>
#include <QLineEdit>
#include <exception>

void DefEnvironment() {
    using namespace PrintEnvDefaults;
    gHonor = honor;
    gStartNo = startNo;
    gFooter = footer;
    gNoTitle = noTitle;
    gTitleRight = titleRight;
    gZipGap = zipGap;
    gAddrLines = addrLines;
    gLineItem = lineItem;
    gMarkTextOnly = markTextOnly;
    try {
        // Comes after the assignments, since the file's values must win over the defaults.
        readEnv70();
    } catch (const std::exception&) {
        // A file that cannot be made or read leaves the defaults.
    }
}

// These defaults repeat the initialisers in ListOptions, which stay in force when loading throws;
// keep both alike.
const SettingsLayout& main65Layout() {
    static const SettingsLayout layout = {{"gZipLookup", 0},
                                          {"secondSortItem", 10},
                                          {"clearAfterSave", 1},
                                          {"firstSortItem", 1},
                                          {"box3Hidden", 0}};
    return layout;
}

const SettingsLayout& sortDirectionLayout() {
    static const SettingsLayout layout = {{"sortDirection", "1", ItemLine}};
    return layout;
}

const SettingsLayout& autoNumberLayout() {
    static const SettingsLayout layout = {{"xChkNumber", "1", ItemLine},
                                          {"xTxtCount", "100", ItemLine},
                                          {"xTxtCount0", "4", ItemLine}};
    return layout;
}

ListOptions LoadListOptions(QCheckBox* xChkNumber, QLineEdit* xTxtCount, QLineEdit* xTxtCount0) {
    ListOptions o;
    gZipLookup = 0;
    try {
        SettingsValues v(main65Layout());
        SettingsFile::load(optionFile(QStringLiteral("Main65.opt")), main65Layout(), v);
        gZipLookup = v.integer("gZipLookup");
        o.secondSortItem = v.integer("secondSortItem");
        o.clearAfterSave = v.integer("clearAfterSave");
        o.firstSortItem = v.integer("firstSortItem");
        o.box3Hidden = v.integer("box3Hidden");
    } catch (const std::exception&) {
    }

    const QString sortPath = optionFile(QStringLiteral("정순.opt"));
    try {
        SettingsValues v(sortDirectionLayout());
        if (SettingsFile::exists(sortPath)) {
            SettingsFile::read(sortPath, sortDirectionLayout(), v);
            o.sortDirection = v.text("sortDirection");
        } else {
            // Taken before the save, so a file that cannot be written still leaves "1".
            o.sortDirection = v.text("sortDirection");
            SettingsFile::save(sortPath, sortDirectionLayout(), v);
        }
    } catch (const std::exception&) {
    }

    const QString numberPath = optionFile(QStringLiteral("자동증가2.opt"));
    SettingsValues v(autoNumberLayout());
    // Three also stands for a missing file: the controls then take the defaults "1", "100" and
    // "4". A count of 2 from read() leaves xTxtCount0 as it is, and 0 leaves the three untouched.
    int lines = 3;
    try {
        if (!SettingsFile::exists(numberPath)) {
            try {
                SettingsFile::save(numberPath, autoNumberLayout(), v);
            } catch (const std::exception&) {
                // The box and texts still get the defaults.
            }
        } else if (!SettingsFile::read(numberPath, autoNumberLayout(), v, &lines)) {
            lines = 0;
        }
    } catch (const std::exception&) {
        lines = 0;
    }
    // Anything but "0" ticks the box, empty text too.
    if (lines >= 1) xChkNumber->setChecked(v.text("xChkNumber") != QLatin1String("0"));
    if (lines >= 2) xTxtCount->setText(v.text("xTxtCount"));
    if (lines >= 3) xTxtCount0->setText(v.text("xTxtCount0"));
    return o;
}
