#pragma once

#include "screens/mail_party.h"
#include "ui/layout.h"

namespace tarvel {

class Desk;

/// Lets the user write to the party, then sends the message and tells how that went.
void composeMail(Desk& desk, const RecordMail& mail);
/// Lists what has been written to the party about the record.
void showMailArchive(Desk& desk, const RecordMail& mail);

struct MailTips {
    QString send = "Отправить E-mail";
    QString archive = "Просмотреть сообщения";
    /// Where a release shows no tips, the two texts only name the buttons for a screen reader.
    bool shown = true;
};

/// The two buttons that stand beside a party's field, hidden from a user who has no mail.
/// `describe` is asked at each click, about the record that the card shows then:
///
///     card.field(dover::fil, "Филиал").beside(mailButtons(desk, [&] { return branchMail(desk, card.row()); }))
Item mailButtons(Desk& desk, const std::function<RecordMail()>& describe, const MailTips& tips = {});

} // namespace tarvel
