/*
 * Prepares a message about a contract for the employee who controls its execution or for its
 * branch, without sending it. The two public functions find the recipient's name and address, and
 * mailTo adds the subject, the event log texts and the attachments that filesOf gathers.
 */
#include "contracts/mail.h"

#include "core/text.h"
#include "data/attorney.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "data/hr.h"
#include "screens/office_files.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

// Returns the three kinds in a fixed order, even those that have no files.
std::vector<AttachmentKind> filesOf(const Store& db, const Row& contract)
{
    const int number = contract[nreg];
    AttachmentKind pages{1, "Фото договора"}, agreements{2, "Доп. соглашения"}, files{3, "Файлы Office"};
    for (const Row& page : db.rows(rowsWith(prddopf::nnreg, number)))
        pages.files.push_back({Folder::photos, page.text(prddopf::dop1), "фото договора", page.text(prddopf::opfoto)});
    for (const Row& row : db.rows(rowsWith(prddops::nnreg, number)))
        agreements.files.push_back({Folder::dops, row.text(prddops::pdf), "доп. соглашение", row.text(prddops::dop1)});
    // This assignment replaces the whole list, so the contract's own file must be added after it.
    files.files = officeMailFiles(db, contractFiles, number);
    // The contract's own file is offered among the office files but lies in the photos folder,
    // where its slot on the office files screen keeps it. An empty name adds nothing.
    if (!contract.text(file).isEmpty())
        files.files.push_back({Folder::photos, contract.text(file), "файл", "файл документа"});
    return {pages, agreements, files};
}

/// `toWhom` and `whose` name the party in the event log.
RecordMail mailTo(const Store& db, const Row& contract, MailParty party, const QString& toWhom, const QString& whose)
{
    // The leading space joins it to the recipient. For nreg 57 and a branch the log reads
    // "отправлено сообщение филиалу для договора преддог. № 57", which is why medogfil's first
    // wording ends in "для" and its second does not.
    const QString about = " договора преддог. № " + digits(contract[nreg]);
    // The party is a copy, so the events are filled in here and callers leave them out.
    party.events = {.sent = "отправлено сообщение " + toWhom + about,
                    .notSent = "не получилось отправить сообщение " + toWhom + about,
                    .viewed = "просмотр сообщений " + whose + " для" + about};
    return {
        .composer = "vvsoobd",
        .archive = "soobshad",
        .nn = contract[nreg],
        .subject = "Договор " + contract.text(klasdog) + " номер " + contract.text(fullnom) + " от "
                   + contract[datzak].printed() + ' ' + contract.text(krop),
        .party = party,
        .kinds = filesOf(db, contract),
    };
}

} // namespace

RecordMail medogot(const Store& db, const Row& contract)
{
    // The contract holds only whoreg; the address and nfam come from the employee's record, while
    // the name shown stays as the contract has it.
    const Row employee = findEmployee(db, contract[whoreg]);
    return mailTo(db, contract,
                  {.adresat = 225,
                   .role = "Контролирующего исполнение договора",
                   .name = contract.text(whoreg),
                   .address = employee.text(sotr::email),
                   .dopnom = employee[sotr::nfam]},
                  "контролирующему исполнение", "контролирующего исполнение");
}

// The branch is looked up by both its number and its name from the contract. The number also fills
// both dopnom and dopnom1, whereas medogot sets only the first.
RecordMail medogfil(const Store& db, const Row& contract)
{
    return mailTo(db, contract,
                  {.adresat = 50,
                   .role = "Филиала",
                   .name = contract.text(karu),
                   .address = findBranch(db, contract[nkaru], contract[karu]).text(spruf::email),
                   .dopnom = contract[nkaru],
                   .dopnom1 = contract[nkaru]},
                  "филиалу для", "филиала");
}

} // namespace tarvel::contracts
