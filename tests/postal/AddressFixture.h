#pragma once
// The stand-in service with an address file of its own, as the service base
// of the test's program folder.
#include "DevService.h"

#include <QByteArray>

namespace addresses {

inline QByteArray addressLines(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* line : lines) out += QByteArray(line) + '\n';
    return out;
}

struct AddressService {
    ServedFiles files;
    std::unique_ptr<DevService> service;

    explicit AddressService(const QByteArray& addresses) {
        files.write(QStringLiteral("addresses.txt"), addresses);
        service = std::make_unique<DevService>(QString(), files.path());
        service->useAsServiceBase();
    }
};

// The addresses the tests search: two in 역삼동, one each elsewhere.
inline QByteArray sampleAddresses() {
    return addressLines({"06236\t서울특별시 강남구 테헤란로 152\t(역삼동)",
                         "06134\t서울특별시 강남구 역삼로 123\t(역삼동)",
                         "30151\t세종특별자치시 한누리대로 2130\t(보람동)",
                         "24266\t강원특별자치도 춘천시 중앙로 1\t(봉의동)",
                         "04524\t서울특별시 중구 세종대로 110\t(태평로1가)"});
}

}  // namespace addresses
