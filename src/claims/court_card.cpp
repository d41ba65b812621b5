/*
 * Shows one court as a card: its details, its mail and site buttons, and the lists that hang on
 * it. vvsud puts the card on the caller's selection and runs it, and the buttons read the card's
 * row when they are pressed rather than when they are built, so they follow a step to another
 * court. Judges hang on the court's `nono`, while staff and territory hang on `nsud`; a detail
 * button therefore gets its key, the table it counts and that table's owner field together.
 */
#include "claims/court_screens.h"
#include "data/courts.h"
#include "platform/web.h"
#include "screens/card.h"
#include "screens/counting.h"
#include "screens/record_mail.h"
#include "ui/messages.h"

// The card of one court.

namespace tarvel::claims {

using namespace dlspsud;

namespace {

/// The court is the party itself: its messages are told by its number.
RecordMail mailTo(const Row& court)
{
    // The trimmed name goes into the subject, the party and the three log texts, so padding in the
    // stored value doesn't reach any of them.
    const QString name = court.text(namsud).trimmed();
    return {.composer = "meot1sud",
            .archive = "meot1suds",
            .subject = name,
            .party = {.adresat = 180,
                      .role = "Суда",
                      .name = name,
                      .address = court.text(email).trimmed(),
                      .dopnom = court[nsud],
                      .dopnom1 = court[nsud],
                      .events = {.sent = "отправлено сообщение суду " + name,
                                 .notSent = "не получилось отправить сообщение суду " + name,
                                 .viewed = "просмотр сообщений суду " + name}}};
}

void openSite(Desk& desk, const Row& court)
{
    desk.launcher.open(webAddress(court.text(www)));
}

/// A detail button: it needs the key that `key` names, and shows the count of what hangs on it.
Button& detailButton(Card& card, const QString& caption, const Field<int>& key, void (*open)(Desk&, const Row&, bool),
                     const Table& counted, const Field<int>& owner)
{
    // `key` and `owner` must be a matching pair: `owner` is the field of `counted` that holds the
    // value of the court's `key`. Both are kept by reference in the handlers, so they have to be
    // fields that outlive the card, not temporaries.
    Desk& desk = card.desk();
    Button& detail = button(caption, [&card, &key, open] {
        const Row court = card.row();
        // The row is tested first, so the key is read only from a court that exists. A key below 1
        // means there is nothing to hang records on: with 0 the notice appears and the list stays
        // shut.
        if (!court || court[key] < 1)
            return notice("Выберите Дело!");
        open(card.desk(), court, card.rows().mayEditCurrent());
    });
    if (!desk.settings.loklok)
        return detail;
    return countingButton(detail, card.rows(), counted, [&desk, &key, &owner](const Row& court) {
        // Without a usable key the answer is 0 and the database isn't asked; otherwise rows whose
        // owner is also 0 would be counted as this court's.
        return court[key] < 1 ? 0 : desk.db.count(rowsWith(owner, court[key]));
    });
}

Item addressFields(Card& card)
{
    return Group{"Место нахождения (фактическое):",
                 Form{{card.field(strana, "Страна"), card.field(gorod, "Город")},
                      {card.field(obl, "Область"), card.field(index, "Индекс")},
                      {card.field(ul, "Улица"), card.field(dom, "Дом")},
                      {card.field(korp, "Корпус"), card.field(okr, "Округ")},
                      {card.field(ray, "Район"), card.field(metro, "Ближайшее метро")}}};
}

} // namespace

void vvsud(Desk& desk, Selection& courts)
{
    // The handlers below hold this local card by reference, so they are valid only until this
    // function returns.
    Card card(desk, courts, CardName::withTwin("vvsud"), "Карточка суда");
    const bool later = !desk.isRelease28();
    const Item mail = mailButtons(desk, [&card] { return mailTo(card.row()); });
    const Item site = iconButton("globe2", "Открыть сайт суда", [&desk, &card] { openSite(desk, card.row()); });
    const Form form{
        {card.field(namsud, "Наименование суда")},
        {card.field(tzkug, "Телефон канцелярии по уголовным делам"),
         card.field(fzkug, "Факс канцелярии по уголовным делам")},
        {card.field(tzkgd, "Телефон канцелярии по гражданским делам"),
         card.field(fzkgd, "Факс канцелярии по гражданским делам")},
        {card.field(email, "E-mail").beside(mail)},
        {card.field(www, "WWW").beside(site)},
    };
    // shownIf gets a finished button, so the judges' button is built in release 2.8 too and only
    // its showing depends on `later`.
    const Items details{
        shownIf(later, detailButton(card, "Судьи", nono, dlssudyi, sudyi.table, sudyi.nn)),
        detailButton(card, "Аппарат", nsud, dlssud, dlsuds::table, dlsuds::nnsud),
        detailButton(card, "Подведомственность", nsud, dlspod, dlpodved::table, dlpodved::nnsud),
    };
    Items footer = details;
    // The step buttons go between the details and the stretch, which keeps the exit button apart
    // from the rest.
    if (later)
        footer.push_back(card.stepButtons(
            [](const Row& court) { return "переход в карточку суда " + court.text(namsud).trimmed(); }));
    footer.push_back(Stretch{});
    footer.push_back(card.exitButton(Card::WhenIncomplete::Close, "В Журнал"));
    card.setContent(VBox{form, addressFields(card)}, footer);
    card.setPreferredSize(980);
    card.run();
}

} // namespace tarvel::claims
