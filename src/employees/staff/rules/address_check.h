#pragma once

#include "platform/web.h"
#include "workstation/workstation.h"

namespace tarvel::employees {

// Checking an address of the employee through the lookup service: `dadataadr` and `dadataadr1`.

enum class Address { Registration, Residence };

/// The fields of one address of the employee, from the country down to the flat.
struct AddressFields {
    const Field<QString>& country;
    const Field<QString>& region;
    const Field<QString>& postcode;
    const Field<QString>& city;
    const Field<QString>& street;
    const Field<QString>& house;
    const Field<QString>& block;
    const Field<QString>& flat;
};
const AddressFields& fieldsOf(Address address);

/// The question about the address as the row holds it. Throws when it is blank, or when no key has been set.
WebRequest addressRequest(const Workstation& ws, const Row& employee, Address address);

/// The address as the service knows it, for that address's fields; what it does not know is left blank. Throws when
/// the reply is a refusal, or finds no such address.
Values checkedAddress(const WebReply& reply, Address address);

} // namespace tarvel::employees
