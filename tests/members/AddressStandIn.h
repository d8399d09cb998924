#pragma once
// The stand-in service answering the address search from the given lines
// (postal code TAB address part 1 TAB part 2), as the service base of the
// current program folder. Kept apart from the member fixtures, whose
// namespace shares its name with a helper of the service's header.
#include <QByteArray>
#include <memory>

class AddressStandIn {
public:
    explicit AddressStandIn(const QByteArray& addresses);
    ~AddressStandIn();
    void stop();  // unreachable from now on

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
