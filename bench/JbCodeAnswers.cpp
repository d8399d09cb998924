#include "JbCodeAnswers.h"

#include "platform/http/Http.h"

JbCodeAnswers::JbCodeAnswers(const QString& answer, int count) {
    QByteArray answers;
    for (int c = 0; c < count; ++c) answers += QStringLiteral("%1\t%2\n").arg(60000 + c).arg(answer).toUtf8();
    files_.write(QStringLiteral("jbcodes.txt"), answers);
    service_ = std::make_unique<DevService>(QString(), files_.path());
    service_->useAsServiceBase();
    http::setAttemptHook([this](http::Client, const http::Request&, const http::Reply&) { ++requests; });
}

JbCodeAnswers::~JbCodeAnswers() { http::setAttemptHook({}); }
