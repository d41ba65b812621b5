/*
 * Builds the mail about one complaint to its branch, sender, recipient or executor. Each public
 * function picks the pair of complaint fields that hold the party's name and code, looks up an
 * email address in that party's directory and hands both to mailTo. There the subject, the event
 * log texts and the list of office files are put together. The functions only read the store and
 * the complaint; what they return is a value for the caller to use.
 */
#include "complaints/mail.h"

#include "data/attorney.h"
#include "data/complaint_directories.h"
#include "data/complaints.h"

namespace tarvel::complaints {

const OfficeFileTable complaintFiles{prdofiss::nnreg, prdofiss::foto1, prdofiss::nam};

namespace {

// The two fields are held by reference, so a Party has to be made from field objects that outlive
// it, as the namespace-level ones of shall do.
struct Party {
    int adresat;
    QString role; // in the genitive, as the event log names it
    const Field<QString>& name;
    const Field<int>& code;
};

/// A complaint owns no photos or agreements of its own: only its office files, and what the dialog adds.
RecordMail mailTo(const Store& db, const Party& party, const Row& complaint, const QString& address)
{
    // Trimmed because it lands in the middle of sentences. With number 15 and the role "Филиала",
    // the sent event reads "отправлено сообщение Филиала для жалобы № 15".
    const QString number = complaint.text(shall::nomvnu).trimmed();
    const QString about = " для жалобы № " + number;
    const int code = complaint[party.code];
    return {
        .composer = "vvsoobshall",
        .archive = "soobshashall",
        .nn = complaint[shall::nreg],
        .subject = "Жалоба номер " + number + " от " + complaint[shall::datareg].printed() + " от "
                   + complaint.text(shall::otpr).trimmed(),
        .party = {.adresat = party.adresat,
                  .role = party.role,
                  .name = complaint.text(party.name).trimmed(),
                  .address = address,
                  .dopnom = code,
                  .dopnom1 = code,
                  .events = {.sent = "отправлено сообщение " + party.role + about,
                             .notSent = "не получилось отправить сообщение " + party.role + about,
                             .viewed = "просмотр сообщений " + party.role + about}},
        .kinds = {{3, "Файлы Office", officeMailFiles(db, complaintFiles, complaint[shall::nreg])}},
    };
}

/// The address of the directory's row with the complaint's code and name, else with the code, else with the name.
QString addressIn(const Store& db, const Field<int>& key, const Field<QString>& name, const Field<QString>& email,
                  const Row& complaint, const Party& party)
{
    return findByCodeOrName(db, key == complaint[party.code], name, complaint[party.name]).text(email).trimmed();
}

} // namespace

RecordMail mailToBranch(const Store& db, const Row& complaint)
{
    const QString address = findBranch(db, complaint[shall::nfi], complaint[shall::fi]).text(spruf::email).trimmed();
    // Party takes the name field before the code field, the reverse of the findBranch arguments
    // above. The field types differ, so a swap does not compile.
    return mailTo(db, {724, "Филиала", shall::fi, shall::nfi}, complaint, address);
}

RecordMail mailToSender(const Store& db, const Row& complaint)
{
    const Party party{725, "Отправителя", shall::otpr, shall::notpr};
    return mailTo(db, party, complaint, addressIn(db, shalot.nnn, shalot.name1, shalot.email, complaint, party));
}

RecordMail mailToRecipient(const Store& db, const Row& complaint)
{
    const Party party{726, "Получателя", shall::pol, shall::npol};
    return mailTo(db, party, complaint, addressIn(db, shalpol.nnn, shalpol.name1, shalpol.email, complaint, party));
}

RecordMail mailToExecutor(const Store& db, const Row& complaint)
{
    const Party party{727, "Исполнителя", shall::isvnu, shall::nisvnu};
    return mailTo(db, party, complaint, addressIn(db, shalisp::nnn, shalisp::fam, shalisp::email, complaint, party));
}

} // namespace tarvel::complaints
