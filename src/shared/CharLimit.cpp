/*
 * Stores the limit inside a validator on the box, so setting a new limit swaps validators and
 * reading it back looks for one.
 */
#include "shared/CharLimit.h"

#include "platform/text/Chars.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class CharLimitValidator : public QValidator {
public:
    CharLimitValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    int limit() const { return limit_; }
    State validate(QString& input, int&) const override {
        // With a limit of 3, three emoji (six UTF-16 units) pass and a fourth character is
        // refused.
        return text::characterCount(input) > limit_ ? Invalid : Acceptable;
    }

private:
    int limit_;
};

}  // namespace

void setCharLimit(QLineEdit* box, int limit) {
    if (auto* old = dynamic_cast<const CharLimitValidator*>(box->validator())) {
        box->setValidator(nullptr);
        delete old;
    }
    // The unit count stays at its widest so that it never cuts a text.
    box->setMaxLength(32767);
    // This also replaces a validator of another kind.
    if (limit > 0) box->setValidator(new CharLimitValidator(limit, box));
}

int charLimit(const QLineEdit* box) {
    if (auto* v = dynamic_cast<const CharLimitValidator*>(box->validator())) return v->limit();
    return box->maxLength();
}
