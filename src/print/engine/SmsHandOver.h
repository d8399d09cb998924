#pragma once
// The SMS button's hand-over: the selected members with a mobile-style
// number in 전화5 become the SMS window's recipients, at most 5000.
#include "sms/frmSms.h"

#include <QString>
#include <functional>
#include <vector>

class PrintHost;
class SmsHost;
class QWidget;

// A number of 10 or 11 digits that begins "01", or has "0" first and third.
bool isMobileStyle(const QString& digits);

// The recipients of the grid's selection, in selection order, with the
// message when the limit stops the walk.
std::vector<SmsRecipient> smsRecipients(PrintHost& host);

void xCmdSms_Click(PrintHost& host, SmsHost& sms, QWidget* parent);

// Tests watch the walk yield to the message loop (the row number).
inline std::function<void(int)> smsYieldHook;
