#include "screens/record_mail.h"

#include "core/error.h"
#include "core/text.h"
#include "data/mail.h"
#include "screens/desk.h"
#include "screens/mail_message.h"
#include "store/pending.h"
#include "store/waiting.h"
#include "ui/binding.h"
#include "ui/dialog.h"
#include "ui/grid.h"

namespace tarvel {

namespace {

/// "… для Исполнителя 1: Иванов И. И."
QString titled(QString title, const MailParty& party)
{
    constexpr qsizetype longestName = 100;
    if (!party.role.isEmpty())
        title += " для " + party.role;
    const QString name = party.name.left(longestName).simplified();
    return name.isEmpty() ? title : title + ": " + name;
}

/// The files that the user adds by hand, with their descriptions open to change.
Item addedFiles(Desk& desk, MailMessage& message)
{
    const auto files = std::make_shared<Selection>(desk.db, message.files());
    auto* grid =
        new Grid(files, {Column{dopfiles::file, "Файл"}.wide(30).locked(), Column{dopfiles::opis, "Описание"}.wide(30)},
                 desk.marks());
    grid->setAccessibleName("Вложения");
    grid->setFixedHeight(grid->fontMetrics().lineSpacing() * 7);

    const auto add = [files, &message] {
        if (const auto path = chooseFile("Файл для вложения")) {
            message.addFile(*path);
            files->refresh();
            files->moveTo(files->size() - 1);
        }
    };
    const auto remove = [files, &message] {
        message.removeFile(files->current());
        files->refresh();
    };
    Button& removeButton = button("Убрать файл", remove).writes().withIcon("x-lg").enabledIf(false);
    QObject::connect(files.get(), &Selection::reset, &removeButton,
                     [&removeButton, &rows = *files] { removeButton.setEnabled(!rows.isEmpty()); });
    return HBox{Item(grid).stretched(),
                VBox{button("Добавить файл", add).writes().withIcon("paperclip"), removeButton, Stretch{}}};
}

/// A check box that puts the kind among the `chosen`.
Editor& offer(const AttachmentKind& kind, QSet<int>& chosen)
{
    const auto stored = std::ranges::count_if(kind.files, [](const MailFile& file) { return !file.name.isEmpty(); });
    Editor& box = input(kind.caption + " (" + digits(stored) + ')', false);
    return box.onChange([&box, &chosen, tip = kind.tip] {
        if (box.get<bool>())
            chosen.insert(tip);
        else
            chosen.remove(tip);
    });
}

/// True when the user has chosen to send, and the message has been filed.
bool write(Desk& desk, MailMessage& message)
{
    const RecordMail& mail = message.mail();
    MailDraft draft = message.firstDraft();
    Dialog dialog(mail.composer, titled("Сообщение", mail.party));
    Editor& from = input("От кого", draft.from);
    Editor& to = input("Кому", draft.to);
    Editor& subject = input("Тема", draft.subject);
    Editor& text = input("Текст сообщения").multiline(6);

    Items attachments;
    Items kinds;
    for (const AttachmentKind& kind : mail.kinds)
        kinds.push_back(offer(kind, draft.kinds));
    if (!kinds.empty())
        attachments.push_back(Flow(kinds, 18));
    attachments.push_back(addedFiles(desk, message));

    // Filed while the dialog is open, so that a refused write does not cost the user the text.
    const auto file = [&] {
        const AskedWrite filing;
        message.file({from.get<QString>().trimmed(), to.get<QString>().trimmed(), subject.get<QString>(),
                      text.get<QString>(), draft.kinds});
        return true;
    };
    Button& send = dialog.acceptButton("Отправить", file).withIcon("send");
    send.setDefault(false); // A letter cannot be called back, so Enter in a box must not send it.
    dialog.setContent(VBox{Form{{from}, {to}, {subject}}, Item(text).stretched(), Group{"Вложения", VBox(attachments)}},
                      {send, dialog.closeButton("Отмена")});
    dialog.setPreferredSize(740, 560);
    holdsADraft(dialog);
    (draft.to.isEmpty() ? to : draft.subject.isEmpty() ? subject : text).box()->setFocus();
    return dialog.run();
}

struct Sending {
    bool done = false;
    QString failure; // why the server or the address check refused the letter
};

Sending send(Desk& desk, MailMessage& message)
{
    Sending sending;
    attempt([&] {
        const MailMessage::Parcel parcel = message.pack();
        if (!parcel.missingFiles.isEmpty())
            warn("Сообщение", "Не удалось вложить файлы:\n" + parcel.missingFiles.join(u'\n'));
        const MailServer server = mailServer(desk);
        // An end that never returns here cannot note the outcome in the letter's row: it names the letter instead.
        const JobUnderWay sendingNow({.window = "Сообщение",
                                      .field = "Тема",
                                      .value = message.subject(),
                                      .why = "Сообщение не отправлено: программа закрыта во время отправки."});
        try {
            waitUnlessEnding("Отправка сообщения…",
                             [&](std::stop_token stop) { sendMail(server, parcel.letter, std::move(stop)); });
            sending.done = true;
        } catch (const Error& error) {
            sending.failure = error.message();
        }
    });
    return sending;
}

} // namespace

void composeMail(Desk& desk, const RecordMail& mail)
{
    // A letter writes from its first step, taking its number, to its last, noting whether it went; the compose
    // window asks at its own level.
    const AskedWrite writing;
    MailMessage message(desk, mail);
    if (!write(desk, message))
        return;
    const Sending sending = send(desk, message);
    // The user must learn that the letter has gone even when that cannot be stored.
    attempt([&] { message.conclude(sending.done); });
    const QString outcome = sending.done ? mail.wording.sent : mail.wording.notSent;
    inform("Сообщение", '\'' + message.subject() + '\'' + outcome
                            + (sending.failure.isEmpty() ? QString() : "\n\n" + sending.failure));
}

void showMailArchive(Desk& desk, const RecordMail& mail)
{
    desk.log(mail.party.events.viewed);

    const auto messages =
        std::make_shared<Selection>(desk.db, messagesOf(mail).orderedBy(Order().reversed()), Access::readOnly());
    Binding current(*messages, desk.marks());
    Dialog dialog(mail.archive, titled("Сообщения", mail.party));
    auto* grid = new Grid(messages,
                          {
                              Column{soob::datt, "Дата и время"},
                              Column{soob::email, "Кому"}.wide(20),
                              Column{soob::tema, "Тема"}.wide(30),
                              Column{soob::poll, "Отправил"}.wide(12),
                              Column{soob::status, "Статус"}.wide(14),
                          },
                          desk.marks());
    grid->setAccessibleName("Сообщения");

    dialog.setContent(VBox{Item(grid).stretched(),
                           Form{{current.field(soob::otmil, "От кого")}, {current.field(soob::tema, "Тема")}},
                           Item(current.field(soob::soobsh, "Текст сообщения").multiline(6)).stretched()},
                      {dialog.closeButton()});
    dialog.setPreferredSize(940, 580);
    dialog.run();
}

Item mailButtons(Desk& desk, const std::function<RecordMail()>& describe, const MailTips& tips)
{
    Button& send = iconButton("envelope", tips.send, [&desk, describe] { composeMail(desk, describe()); });
    Button& archive =
        iconButton("envelope-open", tips.archive, [&desk, describe] { showMailArchive(desk, describe()); });
    if (!tips.shown) {
        for (Button* pairs : {&send, &archive}) {
            pairs->setAccessibleName(pairs->toolTip());
            pairs->setToolTip({});
        }
    }
    const HBox pair{send, archive};
    pair.layout()->setSpacing(3); // as close as the field's own buttons
    return shownIf(!desk.user.neppa, pair);
}

} // namespace tarvel
