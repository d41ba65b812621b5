#include "claims/mail.h"

#include "claims/files.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/claim_directories.h"
#include "data/claims.h"
#include "data/courts.h"
#include "screens/desk.h"
#include "screens/office_files.h"
#include "screens/record_mail.h"

namespace tarvel::claims {

namespace {

/// Who is mailed, and where the claim names them.
struct Addressee {
    int adresat;
    QString role; // in the genitive, as the event log names it
    const Field<QString>& name;
};

Addressee addresseeOf(ClaimParty party)
{
    switch (party) {
    case ClaimParty::Branch: return {524, "Филиала", ysk::fil};
    case ClaimParty::Plaintiff: return {525, "Истца", ysk::istez};
    case ClaimParty::Defendant: return {526, "Ответчика", ysk::otvet};
    case ClaimParty::Court: return {527, "Суда", ysk::naimsud};
    case ClaimParty::Executor: return {528, "Исполнителя", ysk::ispoln};
    }
    return {528, "Исполнителя", ysk::ispoln};
}

/// The directory's row with the claim's number and name, else with the number, else with the name. A claim without
/// a number is found by its name alone: 0 would take the first row that has no number either.
Row byNumberOrName(const Store& db, const Filter& hasNumber, int number, const Field<QString>& name,
                   const QString& claimsName)
{
    return findByCodeOrName(db, number == 0 ? noRow() : hasNumber, name, claimsName);
}

/// The executor whose text, "name (department)" or the name alone, is the claim's.
Row executorNamed(const Store& db, const QString& text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return {};
    for (const Row& executor : db.rows(from(ispolpor::table))) {
        if (executorText(executor).trimmed() == wanted)
            return executor;
    }
    return {};
}

/// The party's address and its number, which the message keeps as `dopnom`.
std::pair<QString, int> recipient(const Store& db, const Row& claim, ClaimParty party)
{
    switch (party) {
    case ClaimParty::Branch: {
        const int code = claim[ysk::nfil];
        const Row branch = byNumberOrName(db, spruf::nnn == code, code, spruf::naim, claim[ysk::fil]);
        return {branch.text(spruf::email), code};
    }
    case ClaimParty::Plaintiff: {
        const int number = claim.text(ysk::nistez).trimmed().toInt();
        const Filter hasNumber = asNumber(spistez::nnn) == number;
        return {byNumberOrName(db, hasNumber, number, spistez::istez, claim[ysk::istez]).text(spistez::email), number};
    }
    case ClaimParty::Defendant: {
        const int number = claim.text(ysk::notvet).trimmed().toInt();
        const Filter hasNumber = asNumber(spotvet::nnn) == number;
        return {byNumberOrName(db, hasNumber, number, spotvet::otvet, claim[ysk::otvet]).text(spotvet::email), number};
    }
    case ClaimParty::Court: {
        // A claim keeps a copy of the court's name, not its number.
        const Row court = findByName(db, dlspsud::namsud, claim[ysk::naimsud]);
        return {court.text(dlspsud::email), court[dlspsud::nsud]};
    }
    case ClaimParty::Executor: {
        const Row executor = executorNamed(db, claim[ysk::ispoln]);
        return {executor.text(ispolpor::email), executor[ispolpor::nfam]};
    }
    }
    return {};
}

} // namespace

RecordMail claimMail(const Store& db, const Row& claim, ClaimParty party)
{
    const Addressee addressee = addresseeOf(party);
    const auto [address, number] = recipient(db, claim, party);
    // The mail names the claim by its key, as its messages are filed, whatever the release shows as its number.
    const QString about = " для иска рег. № " + claim.text(ysk::nn);
    return {
        .composer = "vvsoobysk",
        .archive = "soobshaysk",
        .nn = claim[ysk::nn],
        .subject = "Иск рег. номер " + claim.text(ysk::nn) + " от " + claim[ysk::datareg].printed() + " от "
                   + claim.text(ysk::istez).trimmed() + " к " + claim.text(ysk::otvet).trimmed(),
        .party = {.adresat = addressee.adresat,
                  .role = addressee.role,
                  .name = claim.text(addressee.name).trimmed(),
                  .address = address.trimmed(),
                  .dopnom = number,
                  .dopnom1 = number,
                  .events = {.sent = "отправлено сообщение " + addressee.role + about,
                             .notSent = "не получилось отправить сообщение " + addressee.role + about,
                             .viewed = "просмотр сообщений " + addressee.role + about}},
        // A claim has no enclosures of its own.
        .kinds = {{1, "Фото иска", scannedPageMailFiles(db, claim)},
                  {3, "Файлы Office", officeMailFiles(db, claimOfficeFiles(), claim[ysk::nn])}},
    };
}

Item mailButtons(Desk& desk, ClaimParty party, std::function<Row()> claim)
{
    return tarvel::mailButtons(desk,
                               [&desk, party, claim = std::move(claim)] { return claimMail(desk.db, claim(), party); },
                               {.shown = !desk.isRelease28()});
}

} // namespace tarvel::claims
