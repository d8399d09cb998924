#include "shared/PrintEnvFile.h"

#include "shared/OptionFolder.h"
#include "shared/PrintEnv.h"

namespace {

QString zipGapName(int i) { return QStringLiteral("gZipGap(%1)").arg(i); }
QString lineItemName(int i) { return QStringLiteral("gLineItem(%1)").arg(i); }

SettingsValues fromGlobals() {
    SettingsValues v(env70Layout());
    v.set("gHonor", gHonor);
    v.set("gStartNo", gStartNo);
    v.set("gFooter", gFooter);
    v.set("gNoTitle", gNoTitle);
    v.set("gTitleRight", gTitleRight);
    v.set("gZipLookup", gZipLookup);
    for (int i = 0; i < 6; ++i) v.set(zipGapName(i), gZipGap[i]);
    v.set("gAddrLines", gAddrLines);
    for (int i = 0; i < 6; ++i) v.set(lineItemName(i), gLineItem[i]);
    v.set("gMarkTextOnly", gMarkTextOnly);
    return v;
}

void toGlobals(const SettingsValues& v) {
    gHonor = v.text("gHonor");
    gStartNo = v.text("gStartNo");
    gFooter = v.text("gFooter");
    gNoTitle = v.integer("gNoTitle");
    gTitleRight = v.integer("gTitleRight");
    gZipLookup = v.integer("gZipLookup");
    for (int i = 0; i < 6; ++i) gZipGap[i] = v.number(zipGapName(i));
    gAddrLines = v.integer("gAddrLines");
    for (int i = 0; i < 6; ++i) gLineItem[i] = v.integer(lineItemName(i));
    gMarkTextOnly = v.integer("gMarkTextOnly");
}

QString env70Path() { return optionFile(QStringLiteral("Env70.opt")); }

}  // namespace

const SettingsLayout& env70Layout() {
    static const SettingsLayout layout = [] {
        using namespace PrintEnvDefaults;
        SettingsLayout l = {{"gHonor", honor, WholeLine},
                            {"gStartNo", startNo, ItemLine},
                            {"gFooter", footer, WholeLine},
                            {"gNoTitle", noTitle},
                            {"gTitleRight", titleRight},
                            {"gZipLookup", 0}};
        for (int i = 0; i < 6; ++i) {
            SettingsLine gap(zipGapName(i), 0);  // a number line holding a single
            gap.defaultValue = zipGap[i];
            l.push_back(gap);
        }
        l.push_back({"gAddrLines", addrLines});
        for (int i = 0; i < 6; ++i) l.push_back({lineItemName(i), lineItem[i]});
        l.push_back({"gMarkTextOnly", markTextOnly});
        return l;
    }();
    return layout;
}

void readEnv70() {
    SettingsValues v = fromGlobals();
    SettingsFile::load(env70Path(), env70Layout(), v);
    toGlobals(v);
}

void writeEnv70() { SettingsFile::save(env70Path(), env70Layout(), fromGlobals()); }

const SettingsLayout& mainSetLayout() {
    static const SettingsLayout layout = {
        {"mode", "", ItemLine},       // "1": this computer uses the main computer's data
        {"computer", "", ItemLine},   // the main computer's name
        {"share", "데이타", ItemLine},  // its shared folder
    };
    return layout;
}
