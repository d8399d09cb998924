#include "shared/AmountText.h"

#include "platform/AppError.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"

bool isAmountText(const QString& text) {
    bool signAllowed = true;
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        if (c == u'-' && signAllowed) {
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'원') continue;
        return false;
    }
    return true;
}

QString notAmountMessage(const QString& text) {
    return QStringLiteral("'%1'은(는) 금액이 아닙니다.\r\n금액은 숫자로 입력하세요. (쉼표와 '원'은 쓸 수 있습니다)")
        .arg(text.trimmed());
}

bool saidNotAmount(const QString& text) {
    if (isAmountText(text)) return false;
    ui::warn(notAmountMessage(text), gAppTitle);
    return true;
}

void requireAmountText(const QString& text) {
    if (!isAmountText(text)) throw AppError(13, notAmountMessage(text));
}
