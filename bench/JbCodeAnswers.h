#pragma once
#include "DevService.h"

#include <QString>
#include <memory>

// The stand-in service as the program's service base, answering the
// delivery-code look-up of each of count postal codes from 60000 up with
// "code<TAB>answer"; it counts the requests made while it lives.
struct JbCodeAnswers {
    explicit JbCodeAnswers(const QString& answer, int count = 2000);
    ~JbCodeAnswers();
    JbCodeAnswers(const JbCodeAnswers&) = delete;
    JbCodeAnswers& operator=(const JbCodeAnswers&) = delete;
    int requests = 0;

private:
    ServedFiles files_;
    std::unique_ptr<DevService> service_;
};
