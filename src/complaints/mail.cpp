#include "complaints/mail.h"

#include "data/attorney.h"
#include "data/complaints.h"

namespace tarvel::complaints {

const OfficeFileTable complaintFiles{prdofiss::nnreg, prdofiss::foto1, prdofiss::nam};

namespace {

struct Party {
    int adresat;
    QString role; // in the genitive, as the event log names it
    const Field<QString>& name;
    const Field<int>& code;
};

/// A complaint owns no photos or agreements of its own: only its office files, and what the dialog adds.
RecordMail mailTo(const Store& db, const Party& party, const Row& complaint, const QString& address)
{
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
        .missingFile = MissingFile::IsLeftOut,
    };
}

} // namespace

RecordMail mailToBranch(const Store& db, const Row& complaint)
{
    const QString address = findBranch(db, complaint[shall::nfi], complaint[shall::fi]).text(spruf::email).trimmed();
    return mailTo(db, {724, "Филиала", shall::fi, shall::nfi}, complaint, address);
}

} // namespace tarvel::complaints
