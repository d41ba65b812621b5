/*
 * Fills the lists that claims later pick from: statuses, kinds, currencies, bailiffs, and one
 * directory of parties for each side. The fixed lists go in as written, while the parties mix the
 * company itself, a random draw from the counterparties and a few typed names. The counterparties
 * must already be stored when this runs. The claims later tell a counterparty from the other
 * parties by its number, and find a status by its position.
 */
#include "data/claim_directories.h"

#include "core/text.h"
#include "data/counterparties.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

void addNames(Store& db, const Field<QString>& field, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        db.insert(field.table(), {{field, name}});
}

/// The company itself, typed in first, as it stands on one side of nearly every claim; then parties taken from the
/// counterparties, with their number and address, and a few more typed in.
void addParties(Company& company, const Field<QString>& name, const Field<QString>& email, const Field<QString>& number,
                std::initializer_list<const char*> typed)
{
    const Organisation& own = company.organisation;
    company.db.insert(name.table(), {{name, own.shortName()}, {email, own.email("law")}});
    const std::vector<Row> counterparties = company.db.rows(from(prdspka::table).where(!prdspka::his));
    QSet<QString> taken; // a picker that lists a name twice leaves the user guessing
    // The cap of 60 tries ends the loop when the table holds fewer than 12 distinct names, since a
    // repeated pick adds nothing to `taken`.
    for (int tries = 0; taken.size() < 12 && tries < 60 && !counterparties.empty(); ++tries) {
        const Row& counterparty = company.dice.pick(counterparties);
        if (taken.contains(counterparty.text(prdspka::namek)))
            continue;
        taken.insert(counterparty.text(prdspka::namek));
        company.db.insert(name.table(), {{name, counterparty[prdspka::namek]},
                                         {number, digits(counterparty[prdspka::nn])},
                                         {email, counterparty[prdspka::email]}});
    }
    // Typed parties get no number, so addClaims leaves them out when it picks the other side.
    for (const char* party : typed)
        company.db.insert(name.table(), {{name, party}});
}

} // namespace

void addClaimDirectories(Company& company)
{
    Store& db = company.db;
    // The order carries meaning: the claims take a status by its zero-based place, 0 to 3 while
    // pending, 4 decided, 5 appealed, 6 enforced, 7 closed. Inserting or moving a name shifts
    // those indexes.
    addNames(db, yskstat::nam,
             {"Подготовка иска", "Подано в суд", "Принято к производству", "Назначено к слушанию", "Решение вынесено",
              "Обжалуется", "Исполнительное производство", "Закрыто"});
    addNames(db, spisk4::vid,
             {"О взыскании задолженности", "О взыскании неустойки", "О возмещении ущерба", "О расторжении договора",
              "О признании права собственности", "Об оспаривании решения органа"});
    // The first currency is the one that the claims are given.
    addNames(db, val::naim, {"руб.", "USD", "EUR"});
    const struct {
        const char* name;
        const char* phone;
        const char* service;
    } bailiffs[] = {{"Сомова Елена Петровна", "(4822) 22-10-15", "ОСП по Центральному району"},
                    {"Гусев Андрей Олегович", "(4822) 41-07-33", "ОСП по Заволжскому району"},
                    {"Малинина Ольга Игоревна", "(495) 612-44-90", "МО по ИОИП ГУФССП по г. Москве"}};
    for (const auto& [name, phone, service] : bailiffs)
        db.insert(pristav::table, {{pristav::fio, name}, {pristav::tel, phone}, {pristav::ssp, service}});
    addParties(company, spistez::istez, spistez::email, spistez::nnn, {"ИП Белов Сергей Николаевич"});
    addParties(company, spotvet::otvet, spotvet::email, spotvet::nnn,
               {"Администрация г. Твери", "Межрайонная ИФНС России № 10"});
}

} // namespace tarvel::sample
