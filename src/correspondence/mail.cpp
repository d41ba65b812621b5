#include "correspondence/mail.h"

#include "core/text.h"
#include "correspondence/card_lists.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/hr.h"
#include "screens/office_files.h"
#include "screens/record_mail.h"

namespace tarvel::correspondence {

namespace {

/// Where a party's address is looked up.
enum class Directory { Correspondents, Employees, Executors };

struct PartyOfDocument {
    int adresat;
    QString role; // in the genitive: "Отправителя"
    QString addressed; // in the dative, as the event log has it: "отправителю"
    const Field<QString>& name;
    const Field<QString>& code; // the directory row's number, as text
    Directory directory;
};

PartyOfDocument incomingParty(Party party)
{
    switch (party) {
    case Party::Recipient: return {1, "Получателя", "получателю", vx::pol, vx::npol, Directory::Employees};
    case Party::Sender: return {2, "Отправителя", "отправителю", vx::otpr, vx::notpr, Directory::Correspondents};
    case Party::Executor: break;
    }
    return {3, "Исполнителя", "исполнителю", vx::dop6, vx::ndop6, Directory::Executors};
}

PartyOfDocument outgoingParty(Party party)
{
    switch (party) {
    case Party::Recipient: return {4, "Получателя", "получателю", is::pol, is::npol, Directory::Correspondents};
    case Party::Sender: return {5, "Отправителя", "отправителю", is::otprav, is::notprav, Directory::Employees};
    case Party::Executor: break;
    }
    return {6, "Исполнителя", "исполнителю", is::ispol, is::nispol, Directory::Executors};
}

/// The fields of a kind of document that its messages read.
struct MailedDocument {
    QString composer;
    QString adjective; // "входящего"
    const Field<int>& key;
    const Field<QString>& type;
    const Field<QString>& number;
    const Field<Date>& date;
    const Field<QString>& name;
    const PageTable& photos;
    Folder photoFolder;
    const Field<QString>& ownFile;
    Folder ownFileFolder;
};

MailedDocument documentOf(Kind kind)
{
    if (kind == Kind::Incoming)
        return {"vvsoob", "входящего", vx::nom,      vx::tip,   vx::nmestonah, vx::datt,
                vx::dop5, fotvx,       Folder::phvx, vx::foto2, Folder::prfile};
    return {"vvsoob1",  "исходящего", is::nomis,    is::tip,   is::nmestonah,  is::datt,
            is::namdok, fotis,        Folder::phis, is::foto2, Folder::prfile1};
}

/// The address of the first row that a step finds, trying the steps in their order.
QString firstAddress(const Store& db, const Query& rows, const std::vector<Filter>& steps, const Field<QString>& email)
{
    for (const Filter& step : steps) {
        if (const Row found = db.first(rows.where(step)))
            return found.text(email).trimmed();
    }
    return {};
}

/// `text` and, when `inParentheses` is not blank, it in parentheses after a blank: as the pickers write a name.
Filter writtenAs(const Expr<QString>& text, const Expr<QString>& inParentheses, const QString& name)
{
    return (isEmpty(inParentheses) && beginsExactlyWith(text, name))
           || (!isEmpty(inParentheses) && beginsExactlyWith(text + " (" + trimmed(inParentheses) + ")", name));
}

// A party typed by hand has no code. Its code reads as 0, which would be any row numbered 0, a vacancy say: the steps
// that go by the code alone are for a code that was picked.

QString correspondentAddress(const Store& db, const QString& name, int code)
{
    std::vector<Filter> steps{sameName(post::post, name) && post::nfam == code};
    if (code != 0)
        steps.push_back(post::nfam == code);
    steps.push_back(sameName(post::post, name));
    steps.push_back(equalsInAnyCase(post::post, name));
    return firstAddress(db, from(post::table), steps, post::email);
}

QString employeeAddress(const Workstation& ws, const QString& name, int code)
{
    using namespace sotr;
    const Expr<QString> fullName = trimmed(family) + " " + trimmed(sotr::name) + " " + trimmed(name1);
    const Filter named = writtenAs(fullName, spod, name);
    const Filter department = beginsExactlyWith(trimmed(spod), name);
    std::vector<Filter> steps{named && nfam == code, department && nfam == code};
    if (code != 0)
        steps.push_back(nfam == code);
    steps.insert(steps.end(), {named, department});
    // An earlier version of an employee may keep an address that is no longer theirs.
    const Query employees = rowsWith(his, false).where(sameName(nfil, ws.settings.upravl));
    return firstAddress(ws.db, employees, steps, email);
}

QString executorAddress(const Workstation& ws, const QString& name, int code)
{
    using namespace ispolpor;
    const Filter named = writtenAs(trimmed(ispol), otdel, name);
    return firstAddress(ws.db, rowsWith(org, ws.settings.basaooo), {named && nfam == code, named}, email);
}

QString addressOf(const Workstation& ws, const PartyOfDocument& party, const Row& document)
{
    const QString name = document.text(party.name).trimmed();
    if (name.isEmpty())
        return {};
    const int code = leadingNumber(document.text(party.code));
    switch (party.directory) {
    case Directory::Correspondents: return correspondentAddress(ws.db, name, code);
    case Directory::Employees: return employeeAddress(ws, name, code);
    case Directory::Executors: break;
    }
    return executorAddress(ws, name, code);
}

std::vector<MailFile> photosOf(const Store& db, const MailedDocument& of, int key)
{
    std::vector<MailFile> photos;
    for (const Row& photo : db.rows(rowsWith(of.photos.nnreg, key)))
        photos.push_back(
            {of.photoFolder, photo.text(of.photos.put).trimmed(), "фото документа", photo.text(of.photos.nam)});
    return photos;
}

std::vector<MailFile> enclosuresOf(const Store& db, int key)
{
    std::vector<MailFile> enclosures;
    for (const Row& enclosure : db.rows(rowsWith(vxpril.nomm, key)))
        enclosures.push_back(
            {Folder::prilvx, enclosure.text(vxpril.pdf).trimmed(), "приложение", enclosure.text(vxpril.namepril)});
    return enclosures;
}

/// The office files of the document, and its own file, which goes with them.
std::vector<MailFile> filesOf(const Store& db, Kind kind, const MailedDocument& of, const Row& document)
{
    std::vector<MailFile> files = officeMailFiles(db, officeFilesOf(kind), document[of.key]);
    const QString own = document.text(of.ownFile).trimmed();
    if (!own.isEmpty())
        files.push_back({of.ownFileFolder, own, "файл", "Файл документа"});
    return files;
}

std::vector<AttachmentKind> kindsOf(const Store& db, Kind kind, const MailedDocument& of, const Row& document)
{
    const int key = document[of.key];
    std::vector<AttachmentKind> kinds{{1, "Фото документа", photosOf(db, of, key)}};
    // The enclosures of an outgoing document carry no file.
    if (kind == Kind::Incoming)
        kinds.push_back({2, "Приложения", enclosuresOf(db, key)});
    kinds.push_back({3, "Файлы", filesOf(db, kind, of, document)});
    return kinds;
}

} // namespace

RecordMail documentMail(const Workstation& ws, Kind kind, Party party, const Row& document)
{
    const PartyOfDocument of = kind == Kind::Incoming ? incomingParty(party) : outgoingParty(party);
    const MailedDocument fields = documentOf(kind);
    const QString number = document.text(fields.number).trimmed();
    const QString about = " для " + fields.adjective + " № " + number;
    // Read before the braces: GCC 12 destroys the members built so far twice when a read within them throws, as one
    // does on a busy file.
    const QString address = addressOf(ws, of, document);
    std::vector<AttachmentKind> kinds = kindsOf(ws.db, kind, fields, document);
    return {
        .composer = fields.composer,
        .archive = "soobsha",
        .nn = document[fields.key],
        .subject = document.text(fields.type).trimmed() + " номер " + number + " от " + document[fields.date].printed()
                   + ' ' + document.text(fields.name).trimmed(),
        .party = {.adresat = of.adresat,
                  .role = of.role,
                  .name = document.text(of.name).trimmed(),
                  .address = address,
                  .events = {.sent = "отправка сообщения " + of.addressed + about,
                             .notSent = "не получилось отправить сообщение " + of.addressed + about,
                             .viewed = "просмотр сообщений " + of.role.toLower() + about}},
        .kinds = std::move(kinds),
    };
}

Item partyMailButtons(Desk& desk, Kind kind, Party party, const std::function<Row()>& document)
{
    if (kind == Kind::Internal)
        return {};
    return mailButtons(desk, [&desk, kind, party, document] { return documentMail(desk, kind, party, document()); });
}

} // namespace tarvel::correspondence
