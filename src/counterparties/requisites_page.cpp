#include "counterparties/card.h"
#include "counterparties/details.h"
#include "counterparties/directories.h"
#include "counterparties/rules/lookup.h"
#include "counterparties/rules/names.h"
#include "screens/record_mail.h"

#include <QLayout>

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

using Consequence = Values (*)(const Workstation&, const Row&);

Action writing(CounterpartyCard& card, Consequence consequence)
{
    return [&card, consequence] { card.rows().write(consequence(card.desk(), card.row())); };
}

/// The same written with a choice, and worked out again where a busy file puts it off: of the workstation, not the
/// card.
Totals following(CounterpartyCard& card, Consequence consequence)
{
    return [&ws = card.desk(), consequence](const Row& counterparty) { return consequence(ws, counterparty); };
}

/// What the edit card of the later release has, and the others lack.
Item editingAid(CounterpartyCard& card, const Item& aid)
{
    return card.editOnly(shownIf(!card.desk().isRelease28(), aid));
}

Editor& genderChoice(CounterpartyCard& card)
{
    Editor& choice = card.field(pol, "Пол").oneOf(textChoices({male, female}));
    return choice.withoutCaption().withPlaceholder("Пол").wide(11).followedBy(following(card, afterGender));
}

Item casesButton(CounterpartyCard& card, const QString& name, const CaseFields& cases, const Field<QString>& nominative)
{
    const auto open = [&card, name, &cases, &nominative] { editCases(card.rows(), name, nominative, cases); };
    return card.editOnly(button("Падежи", open));
}

Editor& fullName(CounterpartyCard& card, const Field<QString>& field, const QString& caption, const QString& casesName)
{
    return card.field(field, caption)
        .onDone(writing(card, afterName))
        .beside(editingAid(card, genderChoice(card)))
        .beside(casesButton(card, casesName, nameCases, field));
}

Editor& headPosition(CounterpartyCard& card)
{
    // A position picked is declined with it.
    return card.field(dlruk, "Должность Руководителя")
        .followedBy(following(card, afterPosition))
        .onDone(writing(card, afterPosition))
        .pickedBy(spdolruk(card.desk()))
        .beside(casesButton(card, "padegrukd", positionCases, dlruk));
}

void lookUp(CounterpartyCard& card)
{
    const Row asked = card.row();
    const WebRequest request = lookupRequest(card.desk(), asked);
    WebReply reply;
    waitFor("Запрос реквизитов по ИНН…", [&] { reply = postRequest(request); });
    card.rows().write(lookedUpValues(reply, asked));
    card.rows().write(withoutStaleForms(asked, card.row()));
    writing(card, afterName)();
    writing(card, afterPosition)();
}

Editor& taxpayerNumber(CounterpartyCard& card)
{
    Editor& number = card.field(inn, "ИНН");
    checkLength(number, "ИНН", card.party() == Party::Company ? QList{10, 12} : QList{12});
    if (card.party() != Party::Person && card.desk().settings.ddtyes)
        number.beside(card.editOnly(iconButton("search", "Заполнить реквизиты по ИНН", [&card] { lookUp(card); })));
    return number;
}

/// A second field at the end of a line, outside the form's columns.
Item trailing(Editor& editor)
{
    QWidget* holder = Item(editor).toWidget();
    holder->layout()->setContentsMargins(12, 0, 0, 0);
    return holder;
}

Editor& entryDate(CounterpartyCard& card)
{
    return card.fields().computed("Дата", [](const Row& row) { return Date(row[datt].date()).text(); }).wide(10);
}

Editor& taxRegistrationDate(CounterpartyCard& card)
{
    return card.field(dsved, "Дата св-ва о постановке на учет в орган ГНИ");
}

RecordMail mailTo(const Row& counterparty)
{
    const QString name = counterparty.text(namek);
    return {
        .composer = "vvsoobd2",
        .archive = "soobshad5",
        .party = {.adresat = 61,
                  .name = name,
                  .address = counterparty.text(email),
                  .dopnom = counterparty[npor],
                  .events = {.sent = "отправлено письмо контрагенту " + name,
                             .notSent = "не получилось отправить письмо контрагенту " + name,
                             .viewed = "просмотр сообщений контрагенту " + name}},
        // The Latin p and B in these texts are what archives already hold.
        .wording = {.statusSent = "отпpавлено",
                    .statusNotSent = "не отпpавлено",
                    .sent = " отпpавлено.",
                    .notSent = " не получилось отпpавить.\n"
                               "пpовеpьте доступность интеpнета, настpойки сеpвеpа и пpавильность e-mail",
                    .filesHeading = "Bложенные файлы:"},
    };
}

Editor& mailAddress(CounterpartyCard& card)
{
    return card.field(email, "E-mail")
        .beside(card.editOnly(mailButtons(card.desk(), [&card] { return mailTo(card.row()); },
                                          {"Отправить сообщение", "Просмотреть отправленные сообщения"})));
}

Editor& webSite(CounterpartyCard& card)
{
    const Action open = card.onRow([&card](const Row& row) {
        logAbout(card.desk(), "просмотр сайта контрагента", row);
        card.desk().launcher.open(webAddress(row[www]));
    });
    // Only a company's view card keeps the button.
    const Item button = iconButton("globe2", "Открыть сайт", open);
    return card.field(www, "WWW")
        .beside(card.party() == Party::Company ? button : card.editOnly(button))
        .onDoubleClick(open);
}

Item companyFields(CounterpartyCard& card)
{
    Desk& desk = card.desk();
    const bool later = !desk.isRelease28();
    return Form{
        {card.field(namek, "Краткое наименование").beside(trailing(entryDate(card)))},
        {checkLength(card.field(ogrn, "ОГРН"), "ОГРН", {13, 15}), taxpayerNumber(card),
         checkLength(card.field(kpp, "КПП"), "КПП", {9})},
        {card.field(naim, "Полное наименование")},
        {card.field(opful, "Орг.-правовая форма ЮЛ")
             .pickedBy(spspopur(desk), Gesture::Click)
             .beside(shownIf(later, trailing(taxRegistrationDate(card))))},
        {card.field(ua, "Местонахождение")},
        {card.field(mesto, "Почтовый адрес")},
        {headPosition(card)},
        {fullName(card, fioruk, "ФИО Руководителя", "padegruk")},
        {card.field(krafio, "ФИО для подписи"), card.field(fiobux, "ФИО Главбуха")},
        {card.field(chegg, "Действующий на основании").pickedBy(spdei(desk))},
        {card.field(nomdov, "№ доверенности")
             .beside(trailing(card.field(datdov, "Дата дов.")))
             .beside(trailing(card.field(datpodov, "Оконч. срока действ.")))},
        {checkLength(card.field(okpo, "ОКПО"), "ОКПО", {8, 10}), card.field(okved, "ОКВЭД"),
         card.field(okonh, "ОКОНХ")},
        {card.field(okato, "ОКАТО"), shownIf(later, card.field(oktmo, "ОКТМО"))},
        {card.field(tel, "Телефон"), card.field(fax, "Факс"), webSite(card)},
        {mailAddress(card)},
    };
}

Item identityFields(CounterpartyCard& card)
{
    const QString fullCaption = "Фамилия Имя Отчество";
    const QString caption = card.byMode(card.desk().isRelease28() ? fullCaption : "ФИО", fullCaption);
    Editor& name = fullName(card, namek, caption, "padegrukfl");
    Editor& signature = card.field(krafio, "ФИО для подписи");
    if (card.party() == Party::Person) {
        Editor& insurance = card.field(dop3, "Номер страхового свидетельства обязательного пенсионного страхования");
        return VBox{Form{{taxpayerNumber(card), entryDate(card)}, {name}, {signature}},
                    HBox{insurance.wide(16), Stretch{}}};
    }
    return Form{
        {taxpayerNumber(card), checkLength(card.field(ogrnpb, "ОГРН"), "ОГРН", {15}), entryDate(card)},
        {name},
        {signature.beside(trailing(taxRegistrationDate(card)))},
    };
}

Item permitFields(CounterpartyCard& card)
{
    return Group{
        "Разрешение на предпринимательскую деятельность",
        Form{{card.field(ua, "Выдавший орган")},
             {card.field(dv1, "Дата"), card.field(okved, "Номер"), card.field(dv2, "Действительно до (Дата)")}}};
}

Item individualFields(CounterpartyCard& card)
{
    return VBox{
        identityFields(card),
        Group{"Документ, удостоверяющий личность",
              Form{{card.field(rs, "Серия"), card.field(ks, "Номер"), card.field(dvid, "Дата выдачи"),
                    card.field(srokd, "Срок действия")},
                   {card.field(mesto, "Кем выдан")}}},
        Group{"Регистрация", HBox{card.field(bik, "Индекс").wide(7), Item(card.field(bank, "Город")).stretched(2),
                                  Item(card.field(fioruk, "Улица")).stretched(3), card.field(fiobux, "Дом").wide(4),
                                  card.field(okpo, "Корпус").wide(3), card.field(okonh, "Квартира").wide(4)}},
        Form{{card.field(mestopb, "Почтовый адрес")},
             {card.field(tel, "Контактный телефон"), card.field(fax, "Мобильный телефон")},
             {mailAddress(card), webSite(card)}},
        card.party() == Party::Entrepreneur ? permitFields(card) : Item(),
    };
}

Items detailButtons(CounterpartyCard& card)
{
    Desk& desk = card.desk();
    const bool isCompany = card.party() == Party::Company;
    const bool editable = card.byMode(true, card.party() == Party::Person && card.userMayEdit());
    const auto opening = [&](auto screen) {
        return card.onRow([&desk, screen, editable](const Row& row) { screen(desk, row, editable); });
    };
    return {
        button("Дополнительные реквизиты", opening(doprekkon)),
        card.counting(button("Счета контрагента", opening(dopreksch)), kontsch::nkon),
        isCompany ? card.counting(button("Учредители", opening(uchredit)), uchredit::nn) : Item(),
    };
}

} // namespace

Item requisitesPage(CounterpartyCard& card)
{
    const bool isCompany = card.party() == Party::Company;
    const Item marks =
        isCompany ? card.editOnly(legend(card.desk().marks().directory, " -  Поля с заполнением из справочников"))
                  : Item();
    return VBox{isCompany ? companyFields(card) : individualFields(card),
                HBox{Flow(detailButtons(card), 8).stretched(), marks}};
}

} // namespace tarvel::counterparties
