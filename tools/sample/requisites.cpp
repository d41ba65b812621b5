/*
 * Invents the sample organisation and writes its requisites into the settings. Dice supply the
 * details, then the form, name and head are replaced with fixed ones, and the texts go into the
 * `rekv` fields and their `chtek` twins. The people named come from the staff, so `addEmployees`
 * has to run first, as it does in the register list.
 */
#include "data/settings.h"
#include "sample/company.h"

namespace tarvel::sample {

void addRequisites(Company& company)
{
    // A reference, so the result stays in `company`, where later registers and the issuing of
    // orders read the organisation's name.
    Organisation& own = company.organisation;
    own = anyOrganisation(company.dice);
    own.form = "АО";
    own.name = "Северная мануфактура";
    // The first three of the staff are taken by place: the head, the accountant, the personnel
    // officer. Reordering them would put the wrong people here.
    own.head = company.staff[0].person;
    const Person& accountant = company.staff[1].person;
    const Employee& hrOfficer = company.staff[2];

    // Documents read their own copy of the requisites.
    const auto set = [&](const Field<QString>& field, const Field<QString>& copy, const QString& value) {
        company.db.updateFirst({{field, value}});
        company.db.updateFirst({{copy, value}});
    };
    set(rekv::knam, chtek::nam, own.shortName());
    set(rekv::naim, chtek::fulnam, own.fullName());
    set(rekv::urad, chtek::adres, own.address.text());
    set(rekv::gorod, chtek::gorod, own.address.city);
    set(rekv::tel, chtek::tel, own.phone);
    set(rekv::inn, chtek::inn, own.inn);
    set(rekv::kpp, chtek::kpp, own.kpp);
    set(rekv::ogrn, chtek::ogrn, own.ogrn);
    set(rekv::okpo, chtek::okpo, own.okpo);
    set(rekv::rs, chtek::rs, own.account.number);
    set(rekv::ks, chtek::ks, own.account.correspondent);
    set(rekv::bank, chtek::bank, own.account.bank);
    set(rekv::bik, chtek::bik, own.account.bik);
    set(rekv::ruk, chtek::ruk, own.head.fullName());
    set(rekv::rukrod, chtek::rukrod, own.head.fullName(Case::Genitive));
    set(rekv::dlruk, chtek::dol, "Генеральный директор");
    set(rekv::dlrukrod, chtek::dolrod, "Генерального директора");
    set(rekv::buh, chtek::buh, accountant.fullName());
    set(rekv::buhrod, chtek::buhrod, accountant.fullName(Case::Genitive));
    set(rekv::kadr, chtek::kadr, hrOfficer.person.fullName());
    set(rekv::dkadr, chtek::dkadr, hrOfficer.position);
    // These have no twin among the `chtek` fields set above, so one update is enough.
    company.db.updateFirst({{rekv::pad, own.address.text()},
                            {rekv::krafio, own.head.shortName()},
                            {rekv::buhkrat, accountant.shortName()},
                            {rekv::chego, "Устава"}});
}

} // namespace tarvel::sample
