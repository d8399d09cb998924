/*
 * Covers the mail, home page and help commands of the top menu. A URL opener that records
 * addresses takes the place of the desktop, and ScriptedUi supplies the answers to message boxes
 * and keeps what they showed. The mail tests build a small member table, select its rows by
 * bookmark and follow the addresses to the clipboard and into a mailto link. Because the opener is
 * global and its lambdas refer to objects of the test, it is cleared before those objects go away.
 */
#include "shell/TopMenu.h"

#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// A member list with the two columns the mail command reads.
class MailList : public ::testing::Test {
protected:
    void SetUp() override {
        db = dao::Database::Create(home.file("list.mdb"));
        db.Append({"회원명부", {dao::FieldDef::text("성명", 50), dao::FieldDef::text("이메일", 100)}, {}});
        sys::setUrlOpener([this](const QUrl& u) {
            opened.push_back(u);
            return true;
        });
    }
    // The opener captures this fixture, so it must not outlive it.
    void TearDown() override { sys::setUrlOpener({}); }

    // Adds the rows and selects all of them in order.
    void rows(const QVector<QVariant>& mails) {
        // Names are numbered from 1 (회원1, 회원2 and so on), so a name in a message tells which row
        // it came from. The addresses are passed as parameters, which lets a null reach the table
        // as a null.
        for (int i = 0; i < mails.size(); ++i)
            db.Execute("INSERT INTO 회원명부 VALUES (?, ?)", {QString("회원%1").arg(i + 1), mails[i]});
        list = db.OpenRecordset("SELECT * FROM 회원명부");
        // Bookmarks are appended to whatever selection already holds; a test that calls rows more
        // than once must clear it first. The loop leaves the list past its last row.
        for (list.MoveFirst(); !list.isEOF(); list.MoveNext()) selection << list.bookmark();
    }

    TempHome home;
    dao::Database db;
    dao::Recordset list;
    QVector<dao::Bookmark> selection;
    std::vector<QUrl> opened;
    bool busy = false;
};

TEST_F(MailList, AddressesGoToTheClipboardAndOnNoToTheMailProgram) {
    // Three of the six rows have no usable address: a word, a null and an empty text. They are
    // skipped without leaving empty places between the semicolons.
    rows({"a@x.kr", "없음", QVariant(), "", "b@y.kr", "c@z.kr"});
    ScriptedUi boxes;
    boxes.then(ui::Answer::No);
    EXPECT_EQ(TopMenu::xCmdMail_Click(list, selection, busy), ui::Answer::No);
    EXPECT_FALSE(busy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a@x.kr;b@y.kr;c@z.kr");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "이메일복사");
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("이메일을 클립보드에 복사했습니다.\r\nYes 를 선택하시고"));
    ASSERT_EQ(opened.size(), 1u);
    // The first address is the recipient and the others go into cc, joined by semicolons. The
    // clipboard is filled whatever the answer; No additionally opens the mail program.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), "mailto:a@x.kr?cc=b@y.kr;c@z.kr");
    // The list stays on the last row visited.
    EXPECT_EQ(list.Value("이메일").toString(), "c@z.kr");
}

TEST_F(MailList, YesOpensNothingAndNoSelectionStillAsks) {
    rows({});
    ScriptedUi boxes;
    boxes.then(ui::Answer::Yes);
    // Old text that must be gone afterwards: an empty selection still overwrites the clipboard,
    // with nothing.
    QGuiApplication::clipboard()->setText("old");
    TopMenu::xCmdMail_Click(list, selection, busy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(opened.empty());

    boxes.then(ui::Answer::No);
    TopMenu::xCmdMail_Click(list, selection, busy);
    ASSERT_EQ(opened.size(), 1u);
    // With no addresses the link is the bare scheme, and No still hands it to the desktop.
    EXPECT_EQ(opened[0].toString(), "mailto:");
}

TEST_F(MailList, LinkForms) {
    struct Case {
        QStringList in;
        const char* link;
    };
    const Case cases[] = {
        {{"a@x.kr"}, "mailto:a@x.kr"},
        {{"a@x.kr", "b@y.kr"}, "mailto:a@x.kr?cc=b@y.kr"},
        // Nothing in a member's data can start a header of its own.
        {{"a@x.kr?bcc=spy@evil.kr&body=hi", "b@y.kr;x"}, "mailto:a@x.kr%3Fbcc%3Dspy@evil.kr%26body%3Dhi?cc=b@y.kr%3Bx"},
    };
    for (const Case& c : cases) {
        const QUrl url = TopMenu::mailLink(c.in);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.link);
        EXPECT_FALSE(QUrlQuery(url).hasQueryItem("bcc"));
        EXPECT_FALSE(QUrlQuery(url).hasQueryItem("body"));
    }
}

TEST_F(MailList, TheWalkStopsAtTheHundredthRowAndNamesIt) {
    // One row below the limit, exactly at it, and well beyond. Exactly 100 already produces the
    // limit text, even though no row is left out.
    for (int n : {99, 100, 150}) {
        SCOPED_TRACE(n);
        db.Execute("DELETE FROM 회원명부");
        selection.clear();
        QVector<QVariant> mails;
        for (int i = 1; i <= n; ++i) mails << (i % 10 == 0 ? QVariant("-") : QVariant(QString("m%1@x.kr").arg(i)));
        mails[98] = "m99@x.kr";
        rows(mails);
        const TopMenu::MailWalk walk = TopMenu::collectMail(list, selection);
        const int examined = std::min(n, 100);
        // Every tenth row holds "-" instead of an address. With 99 rows that leaves 99 - 9 = 90
        // addresses; with 100 or 150 rows, 100 are examined and 100 - 10 = 90 remain. The limit
        // thus counts rows, not addresses found.
        EXPECT_EQ(walk.addresses.size(), examined - examined / 10);
        if (n < 100) {
            EXPECT_EQ(walk.limitText, "");
        } else {
            // The 100th row has no address; it is named all the same.
            EXPECT_EQ(walk.limitText,
                      "한번에 100개까지 전송 가능합니다.\r\n네이버의 경우 1분에 30번(한번에 100개 이메일 가능)\r\n"
                      "회원100-까지 전송됩니다");
            EXPECT_EQ(walk.addresses.last(), "m99@x.kr");
        }
    }
}

TEST_F(MailList, LimitBoxComesBeforeTheQuestion) {
    QVector<QVariant> mails;
    for (int i = 1; i <= 120; ++i) mails << QString("m%1@x.kr").arg(i);
    rows(mails);
    ScriptedUi boxes;
    // The answers are used in the order the boxes appear: Ok for the limit, then Yes for the
    // question.
    boxes.then(ui::Answer::Ok).then(ui::Answer::Yes);
    TopMenu::xCmdMail_Click(list, selection, busy);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    EXPECT_TRUE(boxes.shown[0].text.endsWith("회원100m100@x.kr까지 전송됩니다"));
    // The clipboard ends with row 100, so rows 101 to 120 were not collected.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(";m100@x.kr"));
}

TEST(TopMenu, HomePageOpensOnlyWebAddresses) {
    struct Case {
        const char* in;
        const char* url;  // "" = nothing opens
    };
    const Case cases[] = {
        {"", ""},
        {"www.hoewon.kr", "http://www.hoewon.kr"},
        {"www.hoewon.kr/a b?x=1", "http://www.hoewon.kr/a%20b?x=1"},
        {"http://www.hoewon.kr", "http://www.hoewon.kr"},
        {"HTTPS://www.hoewon.kr/", "https://www.hoewon.kr/"},
        {"ftp://files.hoewon.kr", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
    };
    std::vector<QUrl> opened;
    sys::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        opened.clear();
        TopMenu::xCmdInternet_Click(QString::fromUtf8(c.in));
        if (*c.url == 0) {
            EXPECT_TRUE(opened.empty());
        } else {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), c.url);
        }
    }
    // The lambda refers to the local list, so it must be removed before the test returns.
    sys::setUrlOpener({});
}

TEST(TopMenu, HelpAddressesComeFromTheSettings) {
    TempHome home;
    Gm::GetDir();
    setInstallSetting("service/baseUrl", "http://127.0.0.1:9/");
    // The base address ends in a slash, and the page name must be joined to it without doubling
    // that slash.
    EXPECT_EQ(TopMenu::remoteSupportUrl(), "http://127.0.0.1:9/remote.htm");
    setInstallSetting("help/manualUrl", "https://www.hoewon.kr/manual");
    EXPECT_EQ(TopMenu::manualUrl(), "https://www.hoewon.kr/manual");

    std::vector<QUrl> opened;
    sys::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    // The file must exist before mnuHelp1_Click, which opens it as a local file address; otherwise
    // a message would appear instead.
    home.write("info.txt", "주문제작 안내");
    ScriptedUi boxes;
    TopMenu::mnuHelp1_Click();
    TopMenu::mnuHelp0_Click();
    sys::setUrlOpener({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(home.file("info.txt")));
    EXPECT_EQ(opened[1], QUrl("https://www.hoewon.kr/manual"));
    // The manual command also leaves its address in gWebUrl.
    EXPECT_EQ(gWebUrl, "https://www.hoewon.kr/manual");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(TopMenu, HelpThatCannotBeOpenedSaysSoWithItsAddress) {
    TempHome home;
    Gm::GetDir();
    ScriptedUi boxes;
    std::vector<QUrl> opened;
    // Captured by reference, so each case below can change what the opener answers without
    // installing a new one. The address is recorded before the answer, so a refused one counts
    // too.
    bool opens = true;
    sys::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return opens;
    });
    const QString info = QDir::toNativeSeparators(home.file("info.txt"));
    struct Case { const char* what; bool file; const char* manual; bool opens; QString said; };
    // The case without info.txt has to come first: later cases write the file and nothing removes
    // it again.
    const Case cases[] = {
        {"no info.txt", false, "", true, "파일이 없습니다.\r\n" + info},
        {"info.txt the desktop cannot open", true, "", false, "info.txt 파일을 열 수 없습니다.\r\n주소 : " + info},
        {"no manual address", true, "", true, "설명서의 주소가 설정되어 있지 않습니다."},
        {"a manual the desktop cannot open", true, "http://127.0.0.1:9/manual.htm", false,
         "설명서를 열 수 없습니다.\r\n주소 : http://127.0.0.1:9/manual.htm"},
    };
    for (const Case& c : cases) {
        if (c.file) home.write("info.txt", "안내");
        setInstallSetting("help/manualUrl", QString::fromUtf8(c.manual));
        opens = c.opens;
        boxes.shown.clear();
        // The description also picks the command: if it mentions info.txt the file is opened,
        // otherwise the manual.
        if (QString::fromUtf8(c.what).contains("info.txt")) TopMenu::mnuHelp1_Click();
        else TopMenu::mnuHelp0_Click();
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].text, c.said) << c.what;
    }
    sys::setUrlOpener({});
    // Two of the four cases get as far as the desktop, which refuses both; the other two stop
    // earlier with a message.
    EXPECT_EQ(opened.size(), 2u) << "a missing file and a missing address are not handed to the desktop";
}

}  // namespace
