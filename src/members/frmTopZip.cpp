// The postal-code lookup of a first address line and its pick list: the
// service's hits fill the address group at once (one hit) or are offered in
// ListZipCode under the address caption (several).
#include "members/frmTop.h"

#include "shared/WaitCursor.h"
#include "platform/ui/Ui.h"
#include "postal/AddressSearch.h"
#include "postal/ProvinceNames.h"
#include "postal/ZipPickList.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/Twips.h"
#include "shared/frmMsg.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Each step stands alone: one that fails is passed over without a word.
template <class F>
void quietly(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

}  // namespace

void frmTop::installZipPick() {
    ListZipCode = new ZipPickList(xFrame);
    ListZipCode->setObjectName(QStringLiteral("ListZipCode"));
    ListZipCode->setFont(QFont(QStringLiteral("굴림체"), 9));
    setTwips(ListZipCode, 0, 0, 6300, 2400);
    ListZipCode->hide();
    connect(ListZipCode, &ZipPickList::Click, this, [this] { listZipCode_Click(); });
    connect(ListZipCode, &ZipPickList::KeyPress, this, [this](int k) { listZipCode_KeyPress(k); });
    connect(ListZipCode, &ZipPickList::LostFocus, this, [this] { ListZipCode_LostFocus(); });
    connect(ListZipCode, &ZipPickList::MouseDown, this, [this] { listZipCode_MouseDown(); });
    zipSearch = [this](int b) { StartZipLookup(b); };
}

namespace {

// Writes an address into the group of first line b: line 1 to box b, and
// line 2 with a blank to box b+1; an address of one line gets the blank in
// box b and leaves box b+1 as it was. Line 3 does not arise: the split puts
// everything past line 1 on line 2.
void writeAddress(frmTop& top, int b, const QString& address) {
    QString line1 = address, line2, line3;
    Gm::SplitAddressLines(line1, line2, line3);
    if (!line2.isEmpty()) {
        top.txtData[b]->setText(line1);
        top.txtData[b + 1]->setText(line2 + u' ');
    } else {
        top.txtData[b]->setText(line1 + u' ');
    }
}

// The focus back in box b, the caret after its text, ready for the rest.
void backToBox(frmTop& top, int b) {
    QLineEdit* box = top.txtData[b];
    box->setFocus();
    box->deselect();
    box->setCursorPosition(box->text().size());
}

// The first line on show: box 3 (company) or box 6 (home).
int shownGroup(const frmTop& top) { return top.txtData[3]->isHidden() ? 6 : 3; }

}  // namespace

void frmTop::StartZipLookup(int b) {
    QString reply;
    {
        WaitCursor hourglass;
        quietly([&] { frmMsg::DisplayWithDoEvents(QStringLiteral("우편번호 검색중....")); });
        const QString text = Gm::Trim(txtData[b]->text());
        typedProvince = text.section(u' ', 0, 0);
        quietly([&] { reply = Gm::AddressSearch(text); });
        quietly([] { frmMsg::Unload(); });
    }
    const QStringList lines = AddressReply::lines(reply);
    if (lines.isEmpty()) {
        quietly([] { ui::message(QStringLiteral("우편번호 명부에 없는 주소입니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle); });
    } else if (lines.size() == 1) {
        const AddressReply::Hit hit = AddressReply::hitOf(lines[0]);
        quietly([&] {
            QString address = hit.address;
            NormaliseAddress(address, typedProvince);
            txtData[b + 2]->setText(hit.code);
            writeAddress(*this, b, address);
        });
        addressFilled = true;
        quietly([&] { backToBox(*this, b); });
    } else {
        quietly([&] {
            QVector<AddressReply::Hit> hits;
            for (const QString& line : lines) hits << AddressReply::hitOf(line);
            ListZipCode->hide();
            const QRect caption = Label1[b]->geometry();
            ListZipCode->move(std::max(0, caption.left() - twipsToPx(900)), caption.bottom() + 1 + twipsToPx(20));
            ListZipCode->raise();
            zipPickArmed = false;
            ListZipCode->fill(hits);
            ListZipCode->show();
            ListZipCode->setFocus();
            addressFilled = true;
        });
    }
    quietly([] { frmMsg::Unload(); });
}

void frmTop::listZipCode_Click() {
    if (!zipPickArmed || ListZipCode->isHidden()) return;
    const int b = shownGroup(*this);
    const int row = ListZipCode->currentRow();
    if (row <= 0) {
        addressFilled = false;
        quietly([&] { txtData[b]->setFocus(); });
        ListZipCode->hide();
        return;
    }
    const QString line = ListZipCode->item(row)->text();
    quietly([&] { txtData[b + 2]->setText(AddressReply::pickedCode(line)); });
    quietly([&] {
        QString address = AddressReply::pickedAddress(line);
        if (!NormaliseAddress(address, typedProvince)) address = Gm::gfJusoConv2(address);
        writeAddress(*this, b, Gm::Trim(address));
    });
    addressFilled = true;
    quietly([&] { backToBox(*this, b); });
    ListZipCode->hide();
}

void frmTop::listZipCode_KeyPress(int KeyAscii) {
    if (KeyAscii == 13) {
        zipPickArmed = true;
        listZipCode_Click();
    } else if (KeyAscii == 27) {
        const int b = shownGroup(*this);
        quietly([&] { ListZipCode->hide(); });
        quietly([&] {
            txtData[b]->clear();
            txtData[b]->setFocus();
        });
    }
}

void frmTop::ListZipCode_LostFocus() {
    trap("Top", "ListZipCode_LostFocus", [&] { ListZipCode->hide(); });
}

void frmTop::listZipCode_MouseDown() {
    trap("Top", "listZipCode_MouseDown", [&] { zipPickArmed = true; });
}
