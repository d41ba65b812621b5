/*
 * Gathers all that a message about an offer needs: the subject, the party with its address, the
 * log texts and the files to attach. `offerMail` first asks `partyOf` which fields of the offer
 * hold the party and in which directory it is listed. With the name and number from those fields,
 * `addressOf` looks the address up among branches, counterparties or live employees. The address
 * is therefore read from the directory at each call, not kept in the offer. Photos and office
 * files are collected by the offer's number.
 */
#include "offers/mail.h"

#include "core/text.h"
#include "data/attorney.h"
#include "data/counterparties.h"
#include "data/hr.h"
#include "data/oferta.h"
#include "screens/employee_picker.h"

namespace tarvel::offers {

// Shared with the offer's screen of office files, so that mail offers the files of the same table
// that the screen lists.
const OfficeFileTable offerFiles{prdofiso::nnreg, prdofiso::foto1, prdofiso::nam};

namespace {

using namespace kpvx;

enum class Directory { Branches, Counterparties, Employees };

// Holds references to the offer's fields, not their values: the caller reads the offer through
// them. They must refer to static fields, as those of kpvx are.
struct Party {
    int adresat;
    QString role; // in the genitive, as the event log names it
    const Field<QString>& name;
    const Field<int>& number;
    Directory directory;
};

// The direction matters only for the sender and the recipient. An incoming offer has a
// counterparty as sender (325) and an employee as recipient (326); otherwise the employee sends
// (329) and the counterparty receives (330).
Party partyOf(const Row& offer, OfferParty party)
{
    const bool in = offer[nvxish] == incoming;
    switch (party) {
    case OfferParty::Branch: return {324, "Филиала", fi, nfi, Directory::Branches};
    case OfferParty::Sender:
        return {in ? 325 : 329, "Отправителя", otprav, notprav, in ? Directory::Counterparties : Directory::Employees};
    case OfferParty::Recipient:
        return {in ? 326 : 330, "Получателя", poluch, npoluch, in ? Directory::Employees : Directory::Counterparties};
    case OfferParty::Executor1: return {327, "Исполнителя 1", otvet1, notvet1, Directory::Employees};
    case OfferParty::Executor2: return {328, "Исполнителя 2", otvet2, notvet2, Directory::Employees};
    }
    // Reached only with a value outside the enumeration; it gives the function a result on every
    // path.
    return {328, "Исполнителя 2", otvet2, notvet2, Directory::Employees};
}

/// The live employee with the number and the full name, else with the full name, else with the number and the name
/// with initials, as a picker writes an employee chosen by a double click.
Row employeeNamed(const Store& db, int number, const QString& name)
{
    // A number without a name finds nobody, so a cleared party does not get the address of whoever
    // holds the number.
    if (name.isEmpty())
        return {};
    // The full name is put together inside the query from trimmed parts, so padding in the stored
    // fields does not spoil the comparison.
    const Expr<QString> full = trimmed(sotr::family) + " " + trimmed(sotr::name) + " " + trimmed(sotr::name1);
    const Query live = rowsWith(sotr::his, false);
    // The stricter match goes first: of two namesakes, the one with the offer's number wins. The
    // name alone still finds an employee whose number has changed.
    for (const Filter& match : {sotr::nfam == number && sameName(full, name), sameName(full, name)}) {
        if (Row found = db.first(live.where(match)))
            return found;
    }
    // shortName works on a fetched row and cannot be part of the query, so the rows with the
    // number are read and compared here. The number alone is never enough: the short name must be
    // equal too.
    for (const Row& employee : db.rows(live.where(sotr::nfam == number))) {
        if (shortName(employee) == name)
            return employee;
    }
    return {};
}

/// The live counterparty with the number whose short name begins with the name, else with the number, else with
/// that short name.
Row counterpartyNamed(const Store& db, int number, const QString& name)
{
    if (name.isEmpty())
        return {};
    const Query live = rowsWith(prdspka::his, false);
    const Filter numbered = prdspka::npor == number;
    // Unlike with employees, the number alone is enough in the second attempt, so a counterparty
    // renamed since the offer was written is still found. A name stored in the offer as "Север"
    // fits "Северная" under the same number at the first attempt already.
    for (const Filter& match :
         {numbered && beginsExactlyWith(trimmed(prdspka::namek), name), numbered, sameName(prdspka::namek, name)}) {
        if (Row found = db.first(live.where(match)))
            return found;
    }
    return {};
}

QString addressOf(const Store& db, const Party& party, int number, const QString& name)
{
    // When no row is found, the lookups for counterparties and employees return an empty Row, and
    // the address is read from it without a special case.
    switch (party.directory) {
    case Directory::Branches: return findBranch(db, number, name).text(spruf::email).trimmed();
    case Directory::Counterparties: return counterpartyNamed(db, number, name).text(prdspka::email).trimmed();
    case Directory::Employees: return employeeNamed(db, number, name).text(sotr::email).trimmed();
    }
    return {};
}

std::vector<MailFile> photosOf(const Store& db, int number)
{
    std::vector<MailFile> photos;
    // Ordered by the page number, as on the screen of photos, so the attachments follow the order
    // of the pages.
    for (const Row& photo : db.rows(rowsWith(kpfot::nnn, number).orderedBy(kpfot::nfoto)))
        photos.push_back(
            {Folder::photos, photo.text(kpfot::dop1).trimmed(), "фото договора", photo.text(kpfot::opfoto).trimmed()});
    return photos;
}

} // namespace

RecordMail offerMail(const Store& db, const Row& offer, OfferParty which)
{
    const Party party = partyOf(offer, which);
    const QString number = digits(offer[nom]);
    const QString about = " для коммерческого предложения № " + number;
    // Trimmed once, for both the message and the search: the short name of an employee is compared
    // exactly, and trailing blanks would make it fail.
    const QString name = offer.text(party.name).trimmed();
    const int key = offer[party.number];
    // The number of the party goes into `dopnom` for everyone, and into `dopnom1` only for a
    // branch, with 0 for the rest.
    return {
        .composer = "vvsoobk",
        .archive = "soobshakom",
        .nn = offer[nom],
        .subject = "Коммерческое предложение номер " + number + " от " + offer[dat].printed() + ' '
                   + offer.text(tema).trimmed(),
        .party = {.adresat = party.adresat,
                  .role = party.role,
                  .name = name,
                  .address = addressOf(db, party, key, name),
                  .dopnom = key,
                  .dopnom1 = which == OfferParty::Branch ? key : 0,
                  .events = {.sent = "отправлено сообщение " + party.role + about,
                             .notSent = "не получилось отправить сообщение " + party.role + about,
                             .viewed = "просмотр сообщений " + party.role + about}},
        // An offer has no agreements of its own: the contracts' rows of the same number belong to another record.
        .kinds = {{1, "Фото оферты", photosOf(db, offer[nom])},
                  {3, "Файлы Office", officeMailFiles(db, offerFiles, offer[nom])}},
    };
}

} // namespace tarvel::offers
