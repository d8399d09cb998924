// The send button: the sender and reservation checks, the choice between a
// short and a long (or picture) message, one personalised message per ticked
// recipient, and the one send request.
#include "sms/frmSms.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/WaitCursor.h"
#include "shell/AutoUpdate.h"
#include "shell/EndProgram.h"
#include "sms/ApiSms.h"
#include "sms/FlagWhile.h"
#include "sms/CheckList.h"
#include "sms/MessageBuilder.h"
#include "sms/MessageEditor.h"
#include "sms/SmsSettings.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QTimeEdit>
#include <cmath>

namespace {

const char* const kTag = "Tag";
const QString kSendTitle = QStringLiteral("문자발송");
// The cast is needed because the value is above the int range; as an int it is -2147467259, the
// form in which it is compared with ErrInfo's number.
constexpr int kUnspecifiedFailure = static_cast<int>(0x80004005);

// Reads a price from a panel's tag, for example "19" as 19. An empty or non-numeric tag gives 0.
int priceOf(const QWidget* panel) {
    return static_cast<int>(std::nearbyint(panel->property(kTag).toString().trimmed().toDouble()));
}

QString lines(std::initializer_list<QString> parts) { return QStringList(parts).join(QStringLiteral("\r\n")); }

}  // namespace

// An empty number is refused without a request. As a side effect gUserId is filled from the id box
// if it was still empty. Su works on a local copy, so the caller's string stays as it is.
bool frmSms::bTelnoOk(const QString& number) {
    if (number.isEmpty()) return false;
    if (gUserId.isEmpty()) gUserId = xTxtId->text();
    QString copy = number;
    return Api::TelnoOk(gUserId, Gm::Su(copy));
}

void frmSms::XBtSend_Click() {
    // The request may keep the window painting; a batch never goes out twice.
    if (sending_) return;
    const FlagWhile sending(sending_);
    trap("frmSmsAPI", "XBtSend_Click", [&] {
        QString sender = xTxtSendNo->text();
        const QString digits = Gm::Su(sender);
        // Shown before the empty test, so that a user without a sender number has the box to type
        // it in; the payment page and the registration notice hide it.
        xTxtSendNo->show();
        if (digits.isEmpty()) return;
        const bool aligo = pfSmsProvider() == QStringLiteral("aligo");
        if (!aligo && Api::gSmsProv.serviceStop) {
            ui::info(lines({QStringLiteral("운영사 문자서비스는 당분간 제공되지 않습니다."),
                            QStringLiteral("알리고 연동하여 전송해 주십시요.")}),
                     kSendTitle);
            return;
        }
        const bool registered = bTelnoOk(digits);
        if (!aligo && !registered) {
            // The registration button is offered only while the signed-in panel is out.
            if (xPicLogout->isHidden()) return;
            xTxtSendNo->hide();
            xCmdReg_phone->show();
            ui::info(lines({QStringLiteral("등록 되지 않은 발신자 번호 입니다."),
                            QStringLiteral("발신자번호 등록 신청 버튼을 눌러 신청 후"),
                            QStringLiteral("운영사에서 인증을 받은 다음 사용하실 수 있습니다")}),
                     gAppTitle);
            xCmdReg_phone->setFocus();
            return;
        }
        if (xChkYaeY->isChecked()) {
            // The time is taken once, so the date and the hour are checked against the same moment
            // even around midnight.
            const QDateTime now = sys::now();
            if (now.date() > DTPicker3->date()) {
                ui::info(QStringLiteral("예약날짜가 현재일 이전입니다. 날짜를 확인해 주세요."), gAppTitle);
                DTPicker3->setFocus();
                return;
            }
            if (DTPicker3->date() == now.date() && now.time().hour() > DTPicker4->time().hour()) {
                ui::info(QStringLiteral("예약시간이 현재시간 이전입니다.시간을 확인해 주세요"), gAppTitle);
                DTPicker4->setFocus();
                return;
            }
        }
        // Trailing line breaks would count towards the length and could push a short message over
        // the limit. The trimmed text goes back into the box because sendBatch reads it from there
        // again.
        const QString text = MessageBuilder::withoutTrailingBreaks(messageText());
        if (text != messageText()) setMessageText(text);

        if (pictureAttached()) {
            const QVariant lmsPrice = xPicLogin->property(kTag);
            // sendBatch takes the price of a long message from this tag, so the picture price
            // stands in it for the length of the call. The old value is put back on both ways out;
            // otherwise later long messages would be charged as pictures.
            xPicLogin->setProperty(kTag, QStringLiteral("130"));
            try {
                psLMS();
            } catch (...) {
                xPicLogin->setProperty(kTag, lmsPrice);
                throw;
            }
            xPicLogin->setProperty(kTag, lmsPrice);
        } else if (Gm::LenH(messageText()) > MessageEditor::kShortBytes) {
            // Only a text above the short limit goes this way; one of exactly kShortBytes is still
            // sent short.
            psLMS();
        } else {
            psSMS();
        }
        if (MessageEditor::hasConsentPhrase(messageText())) xCmdAdd->show();
    });
}

void frmSms::psSMS() { sendBatch(false); }

void frmSms::psLMS() { sendBatch(true); }

void frmSms::tickQuietly(int row, bool ticked) {
    // quietTicks_ marks the tick as the window's own, so the current member behind the window
    // doesn't move while a batch is worked through.
    const FlagWhile quiet(quietTicks_);
    List1->setTicked(row, ticked);
}

// Checks the input, builds one message per ticked row, sends them all in one request and reports
// the outcome. Errors derived from std::exception are handled here and don't reach XBtSend_Click,
// which then carries on after the call.
void frmSms::sendBatch(bool longKind) {
    const char* procedure = longKind ? "psLMS" : "psSMS";
    try {
        if (!signedIn()) {
            ui::info(QStringLiteral("로그인 후 사용하실 수 있습니다"), gAppTitle);
            return;
        }
        // A picture message may go without a text.
        const bool picture = pictureAttached();
        if ((!longKind || !picture) && Gm::Trim(messageText()).isEmpty()) {
            ui::info(QStringLiteral("메시지를 입력해 주세요."), gAppTitle);
            xTxtMessage->setFocus();
            return;
        }
        if (Gm::Trim(xTxtSendNo->text()).isEmpty()) {
            ui::info(QStringLiteral("보내는 사람 번호를 입력해 주세요"), gAppTitle);
            xTxtSendNo->setFocus();
            return;
        }
        if (List1->tickedCount() == 0) {
            ui::info(QStringLiteral("선택된 인원이 없습니다. 좌측 체크박스에 체크해 주세요"), gAppTitle);
            return;
        }

        const WaitCursor hourglass;
        const QDateTime now = sys::now();
        // The parts that are the same for everyone are worked out once, with one time, before the
        // loop adds what belongs to each recipient.
        const QString working = MessageBuilder::workingText(messageText(), now);
        MessageBuilder::Kind kind;
        kind.limit = longKind ? MessageEditor::kLongBytes : MessageEditor::kShortBytes;
        kind.withSubject = longKind;
        kind.msgType = longKind || picture ? 5 : 0;
        kind.faxFile = xPicAdd->isHidden() ? QString() : xPicAdd->property(kTag).toString();
        kind.reserved = xChkYaeY->isChecked();
        if (kind.reserved) kind.sendTime = reservationTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

        const bool listsFilled = xListA->count() > 0 && xListSungM->count() > 0;
        // The lists run parallel to List1 by row. A row beyond the end of a shorter list gives an
        // empty string.
        const auto item = [](const QListWidget* l, int i) { return i < l->count() ? l->item(i)->text() : QString(); };
        QStringList objects;
        // Grows in step with objects, so entry k of both belongs to the same recipient. If rows 0,
        // 2 and 5 are ticked and row 2 yields no message, rows is {0, 5} and the second result
        // belongs to row 5.
        std::vector<int> rows;  // the entry of each message
        for (int i = 0; i < List1->count(); ++i) {
            if (List1->isTicked(i)) {
                const MessageBuilder::Recipient r{List1->item(i)->text(), item(xListSungM, i), item(xListA, i),
                                                  item(xListB, i)};
                const QString object = MessageBuilder::messageFor(working, r, listsFilled, kind);
                if (!object.isEmpty()) {
                    objects << object;
                    rows.push_back(i);
                }
            }
            // The tick is cleared after it was read, and also for rows that gave no message.
            tickQuietly(i, false);
        }
        // Called by hand, since the quiet ticks above leave the caption with the old count.
        List1_Click();
        if (objects.isEmpty()) {
            ui::info(QStringLiteral("선택된 인원이 없습니다."), gAppTitle);
            return;
        }

        // The tag of xPicLogin holds the price of a long message, that of xPicLogout the price of
        // a short one.
        const int price = priceOf(longKind ? xPicLogin : xPicLogout);
        QString sender = xTxtSendNo->text();
        int sent = 0, left = 0;
        std::vector<Api::SmsSendResult> results;
        if (!Api::SmsSend(xTxtId->text(), xTxtPass->text(), Gm::Su(sender), price,
                          u'[' + objects.join(u',') + u']', sent, left, pfSmsProvider(), &results))
            return;

        // The remaining credit belongs to the provider that sent the batch. For Aligo the balance
        // is asked for again as well, and both cases must be settled before psAligoBalanceShow
        // paints them.
        if (pfSmsProvider() == QStringLiteral("aligo")) {
            Api::gSmsProv.aligoPoint = left;
            Api::SmsAligoRemain(xTxtId->text(), xTxtPass->text());
        } else {
            mBalance = left;
        }
        psAligoBalanceShow();

        // Only what the service accepted counts; the refused ones stay ticked
        // when the reply names them.
        QString report = QStringLiteral("발송이 완료되었습니다.\r\n발송건수 : ") + QString::number(sent);
        // With 10 messages built and 8 accepted, 2 are reported as refused.
        const int refused = static_cast<int>(objects.size()) - sent;
        if (refused > 0) {
            // Results can be matched to rows only if there is exactly one per message; otherwise
            // the report points to the list of results instead.
            const bool named = results.size() == rows.size();
            if (named)
                for (size_t k = 0; k < rows.size(); ++k)
                    if (!results[k].accepted) tickQuietly(rows[k], true);
            report += QStringLiteral("\r\n") + QString::number(refused) + QStringLiteral("건은 발송되지 않았습니다");
            if (!named) report += QStringLiteral(" - [전송결과보기]에서 확인해 주세요");
            List1_Click();
        }
        ui::info(report, gAppTitle);
    } catch (const std::exception& e) {
        const ErrInfo info = errInfoOf(e);
        ErrLog(QStringLiteral("frmSmsAPI"), QString::fromLatin1(procedure), info);
        if (info.number == kUnspecifiedFailure) {
            // The upgrade is offered only if the updater is on the disk; without it the user is
            // told to install the program again.
            if (QFileInfo::exists(UpdaterPath())) {
                if (ui::askYesNo(lines({QStringLiteral("서버와 연결되지 않습니다. 인터넷 문제이거나 본사서버가 이전된 경우입니다"),
                                        QStringLiteral("업그레이드 하시겠습니까?")}),
                                 QStringLiteral("업그레이드여부"))) {
                    sys::startProgram(UpdaterPath());
                    endProgramNow();
                }
            } else {
                ui::info(QStringLiteral("서버연결오류.운영사 홈페이지에서 프로그램을 새로 설치해 주시기 바랍니다."), gAppTitle);
            }
        } else {
            ui::info(info.description, gAppTitle);
        }
        // Reached after every error handled here unless the program is ending, so the recipient
        // list is showing again afterwards.
        List1->show();
    }
}
