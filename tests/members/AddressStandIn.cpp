/*
 * Writes the given bytes into a served folder and runs a service over it; the service is declared
 * after the files, so it is destroyed first.
 */
#include "AddressStandIn.h"

#include "DevService.h"

struct AddressStandIn::Impl {
    ServedFiles files;
    std::unique_ptr<DevService> service;
};

AddressStandIn::AddressStandIn(const QByteArray& addresses) : d_(std::make_unique<Impl>()) {
    d_->files.write(QStringLiteral("addresses.txt"), addresses);
    d_->service = std::make_unique<DevService>(QString(), d_->files.path());
    d_->service->useAsServiceBase();
}

AddressStandIn::~AddressStandIn() = default;

void AddressStandIn::stop() { d_->service.reset(); }
