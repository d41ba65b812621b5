#include "screens/mail_message.h"

#include "core/error.h"
#include "core/text.h"
#include "data/mail.h"
#include "data/settings.h"
#include "platform/secrets.h"
#include "store/kept_writes.h"
#include "workstation/workstation.h"

#include <QRegularExpression>

namespace tarvel {

namespace {

constexpr int addedByHand = 4;

/// Marks a kind as chosen in the message's row.
Values chosen(int tip, int count)
{
    const std::array flags{&soob::dop1, &soob::dop2, &soob::dop3, &soob::dop4};
    const std::array counts{&soob::kol1, &soob::kol2, &soob::kol3, &soob::kol4};
    return {{*flags.at(size_t(tip - 1)), true}, {*counts.at(size_t(tip - 1)), count}};
}

QString bareName(const QString& path)
{
    static const QRegularExpression separator(R"([/\\])");
    return path.mid(path.lastIndexOf(separator) + 1);
}

/// "scan_12.pdf" for "scan.pdf".
QString copyName(const QString& path, int number)
{
    static const QRegularExpression unfit(R"([:\p{Cc}])");
    QString name = bareName(path).replace(unfit, "_");
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.insert(dot < 0 ? name.size() : dot, '_' + digits(number));
}

/// "a@x.ru, b@x.ru" means its first address; a list without blanks stays whole.
QString firstAddress(const QString& text)
{
    // Left whole, a text with a line break is refused by the sending.
    if (text.contains(u'\n') || text.contains(u'\r'))
        return text;
    const QString first = text.trimmed().section(u' ', 0, 0);
    return first.endsWith(u',') ? first.chopped(1) : first;
}

QString asHtml(const QString& text)
{
    static const QRegularExpression lineBreak("\r\n?|\n");
    return text.toHtmlEscaped().replace(lineBreak, "<br>");
}

/// The row goes, and its copy unless another row names it: a copy left behind is only a stray file.
void removeListed(Store& db, const StoredFiles& copies, const Row& file)
{
    db.remove(dopfiles::table, file.id());
    tolerate([&] { copies.letGo({dopfiles::file, file.id()}, bareName(file.text(dopfiles::file))); });
}

} // namespace

MailMessage::MailMessage(Workstation& ws, RecordMail mail)
    : m_ws(ws), m_mail(std::move(mail)), m_copies(ws.files(Folder::mail)), m_number(ws.db.numbers().next(dopfilen))
{}

MailMessage::~MailMessage()
{
    if (m_row != 0 || !m_listed)
        return; // filed, or nothing was added: an end need name nothing
    // The person gave the message up, with the files that they added to it: a busy file has them go once it is free.
    appendWhenFree(m_ws.db,
                   [copies = m_copies, added = files()](Store& db) {
                       for (const Row& file : db.rows(added))
                           removeListed(db, copies, file);
                   },
                   {.field = "файлы неотправленного письма"});
}

MailDraft MailMessage::firstDraft() const
{
    const bool ownAddress = m_ws.settings.poemella && m_ws.user.isSignedIn();
    return {
        .from = ownAddress ? m_ws.user.emella : m_ws.db.first(nast::table).text(nast::milot),
        .to = m_mail.party.address,
        .subject = m_mail.subject,
    };
}

Query MailMessage::files() const
{
    return rowsWith(dopfiles::nn1, m_number).where(dopfiles::nn == m_mail.nn.value_or(0));
}

void MailMessage::addFile(const QString& path)
{
    const int number = m_ws.db.numbers().next(lnattach);
    const MailFile file{.folder = {}, .name = path, .op = "файл", .opis = QFileInfo(path).completeBaseName()};
    m_copies.putAs({dopfiles::file}, copyName(path, number), Content::copyOf(path));
    list(file, addedByHand, number);
}

void MailMessage::removeFile(const Row& file)
{
    removeListed(m_ws.db, m_copies, file);
}

void MailMessage::file(const MailDraft& draft)
{
    // Once: a second "Отправить", taken while the first was being written, must not archive a second copy.
    if (m_row != 0)
        m_ws.db.update(m_row, rowOf(draft));
    else
        m_row = m_ws.db.insert(soob::table, rowOf(draft));
    m_draft = draft;
}

MailMessage::Parcel MailMessage::pack()
{
    const std::vector<Row> added = m_ws.db.rows(files());
    Parcel parcel{.letter = {m_draft.from, firstAddress(m_draft.to), m_draft.subject, asHtml(m_draft.text)}};
    Values counted;
    for (const AttachmentKind& kind : m_mail.kinds) {
        if (m_draft.kinds.contains(kind.tip))
            counted = counted + chosen(kind.tip, attach(kind, parcel));
    }
    for (const Row& file : added)
        parcel.letter.attachments << m_copies.folder().pathOf(bareName(file.text(dopfiles::file)));

    if (!parcel.letter.attachments.isEmpty()) {
        const QString list = listOfFiles();
        counted.emplace_back(soob::soobsh, m_draft.text + "\n\n" + list);
        parcel.letter.html += "<br><br><hr>" + asHtml(list);
    }
    if (!counted.empty())
        m_ws.db.update(m_row, counted);
    parcel.letter.html += m_ws.user.podpispolz;
    return parcel;
}

void MailMessage::conclude(bool sent)
{
    m_ws.log(sent ? m_mail.party.events.sent : m_mail.party.events.notSent);
    m_ws.db.update(m_row, {{soob::status, sent ? m_mail.wording.statusSent : m_mail.wording.statusNotSent}});
}

Values MailMessage::rowOf(const MailDraft& draft) const
{
    Values row{
        {soob::nn, m_mail.nn.value_or(0)},
        {soob::nn1, m_number},
        {soob::adresat, m_mail.party.adresat},
        {soob::dopnom, m_mail.party.dopnom},
        {soob::dopnom1, m_mail.party.dopnom1},
        {soob::email, draft.to},
        {soob::otmil, draft.from},
        {soob::tema, draft.subject},
        {soob::soobsh, draft.text},
        {soob::datt, m_ws.clock.now()},
        {soob::poll, m_ws.user.usid},
    };
    // Counted as they are attached.
    for (const AttachmentKind& kind : m_mail.kinds) {
        if (draft.kinds.contains(kind.tip))
            row = row + chosen(kind.tip, 0);
    }
    const int added = m_ws.db.count(files());
    return added == 0 ? row : row + chosen(addedByHand, added);
}

int MailMessage::attach(const AttachmentKind& kind, Parcel& parcel)
{
    int attached = 0;
    for (const MailFile& file : kind.files) {
        if (file.name.isEmpty())
            continue;
        const int number = m_ws.db.numbers().next(lnattach);
        // The counter passes over the names that the folder holds, so a stray file is never sent for a missing one.
        const QString copy = copyName(file.name, number);
        try {
            const QString source = file.folder ? FileStore(m_ws.pth.path(), *file.folder).pathOf(file.name) : file.name;
            m_copies.putAs({dopfiles::file}, copy, Content::copyOf(source));
        } catch (const Error&) {
            parcel.missingFiles << file.name;
            continue;
        }
        list(file, kind.tip, number);
        parcel.letter.attachments << m_copies.folder().pathOf(copy);
        ++attached;
    }
    return attached;
}

void MailMessage::list(const MailFile& file, int tip, int number)
{
    m_listed = true; // before the write, which may have been made though it throws
    m_ws.db.insert(dopfiles::table, {
                                        {dopfiles::un, number},
                                        {dopfiles::nn, m_mail.nn.value_or(0)},
                                        {dopfiles::nn1, m_number},
                                        {dopfiles::file, copyName(file.name, number)},
                                        {dopfiles::tip, tip},
                                        {dopfiles::op, file.op},
                                        {dopfiles::opis, file.opis},
                                    });
}

QString MailMessage::listOfFiles() const
{
    QString list = m_mail.wording.filesHeading;
    for (const Row& file : m_ws.db.rows(files()))
        list += '\n' + file.text(dopfiles::file) + " - " + file.text(dopfiles::opis);
    return list;
}

MailServer mailServer(const Workstation& ws)
{
    const Row general = ws.db.first(nast::table);
    MailServer server{
        .host = general.text(nast::serot),
        .port = ws.settings.smtpss,
        .security = MailServer::securityFor(ws.settings.usessl, ws.settings.smtpss),
    };
    if (ws.settings.autentif)
        server.account = {general.text(nast::urot), Vault(ws.pth.path()).decrypt(general.text(nast::perot)).trimmed()};
    return server;
}

Query messagesOf(const RecordMail& mail)
{
    return rowsWith(soob::adresat, mail.party.adresat)
        .where(mail.nn ? soob::nn == *mail.nn : soob::dopnom == mail.party.dopnom);
}

} // namespace tarvel
