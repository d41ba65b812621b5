/*
 * Builds the three areas of the contract card: the number line, the main fields and the other
 * fields. The private helpers tie a field of `preddog` to an editor and add a directory picker, a
 * money rule or a check for repeated numbers. Handlers ask the Card for its row when they run, so
 * they act on the contract shown then, not on the one shown when the area was built. The Card and
 * its Desk are the only shared state, and must outlive the widgets. `isRelease28` and `oldogov`
 * are read once, while the area is built.
 */
#include "contracts/card_fields.h"

#include "contracts/contract_text.h"
#include "contracts/directories.h"
#include "contracts/linked_records.h"
#include "contracts/mail.h"
#include "contracts/rules/amounts.h"
#include "contracts/rules/numbering.h"
#include "data/contracts.h"
#include "screens/journal.h"
#include "screens/record_mail.h"

#include <QLabel>

namespace tarvel::contracts {

using namespace preddog;

namespace {

/// A few more fields of the contract, in a window of their own.
void showFields(Card& card, const QString& name, const QString& title, const std::function<Item(Binding&)>& content)
{
    Dialog dialog(name, title);
    Binding contract(card.rows(), card.desk().marks());
    dialog.setContent(content(contract), {dialog.closeButton()});
    dialog.setPreferredSize(640);
    dialog.run();
}

// The icon tells whether there is any text without opening the window: a pencil while the field is
// empty, a card once it is filled. Both handlers keep `field` by reference after this function has
// returned, so pass one that lives as long as the program, such as the namespace-level fields of
// `preddog`.
Button& longTextButton(Card& card, const QString& name, const QString& caption, const Field<QString>& field)
{
    const auto open = [&card, name, caption, &field] {
        showFields(card, name, caption, [&](Binding& contract) -> Item {
            return contract.field(field, caption).multiline(14).withoutCaption();
        });
    };
    Button& opener = button(caption, open);
    card.fields().follow([&opener, &field](const Row& contract) {
        opener.withIcon(contract.text(field).isEmpty() ? "pencil" : "card-text");
    });
    return opener;
}

void a1dogvx(Card& card)
{
    showFields(card, "a1dogvx", "Регистрация в журнале корреспонденции", [](Binding& contract) {
        return Form{{contract.field(mestvhod, "Наим.журн.Вх./Исх.")}, {contract.field(nvhod, "№Вх./Исх.")}};
    });
}

Editor& uniqueNumber(Card& card, const Field<QString>& field, const QString& caption, const QString& warningName,
                     const QString& kind)
{
    // The same check serves the registration number and the internal one; `field` tells which of
    // them is meant.
    const auto repeated = [&card, &field](const Row& contract) {
        return isNumberRepeated(card.desk(), contract, field);
    };
    return card.uniqueNumber(field, caption, warningName, kind, repeated);
}

// Turns a money rule into a step for the end of typing. The rule works out its values from the
// current row, and they are written only if at least one differs from what the row holds, so
// leaving a field as it was causes no write. When one of three results differs, all three are
// written.
Action applying(Card& card, Values (*rule)(const Row&))
{
    return [&card, rule] {
        const Row contract = card.row();
        const Values results = rule(contract);
        if (std::ranges::any_of(results, [&](const auto& to) { return contract.value(*to.field) != to.value; }))
            card.rows().write(results);
    };
}

// The rule is attached twice: `followedBy` gets it as it is, `onDone` gets it through `applying`.
// Keep the two the same, or the dependent amounts would be worked out in two ways.
Editor& amount(Card& card, const Field<Money>& field, const QString& caption, Values (*rule)(const Row&))
{
    return card.field(field, caption).followedBy(rule).onDone(applying(card, rule));
}

// The Pick is made once, while the card is built, and later gestures reuse it. It holds the Desk
// by reference.
Editor& picked(Card& card, const Field<QString>& field, const QString& caption, Pick (*picker)(Desk&),
               Gesture gesture = Gesture::Click)
{
    return card.field(field, caption).pickedBy(picker(card.desk()), gesture);
}

Item subjectFields(Card& card)
{
    Desk& desk = card.desk();
    const auto mail = [&](auto toParty) {
        // The row is read inside the callback, so the mail goes by the contract on the card at
        // that moment.
        return mailButtons(desk, [&desk, &card, toParty] { return toParty(desk.db, card.row()); });
    };
    // With `oldogov` the template is `sha1`, edited in place further down; otherwise it is the
    // contract's copy in `sha2`, reached through this button. Only one of the two is offered.
    const bool olderForm = desk.settings.oldogov;
    Button& text = button("Текст", [&] { zshabd(desk, card.rows()); }).shownIf(!olderForm);
    // Locked here, because the list of parties is what changes the counterparty.
    std::vector<Items> lines{{card.field(ispolsog, "Контрагент").locked()},
                             {picked(card, klasdog, "Классификация договора", predspd).beside(text)}};
    if (olderForm) {
        Editor& own = card.field(sha1, "Шаблон договора").multiline(2);
        lines.push_back({desk.isRelease28() ? own : own.withoutCaption().withPlaceholder(own.caption())});
    }
    lines.push_back({card.field(krop, "Краткое описание договора").multiline(2)});
    lines.push_back({picked(card, dohras, "Доходный / Расходный", predspdr)});
    if (!desk.isRelease28())
        lines.push_back({picked(card, okdp, "ОКДП", productCodes)});
    lines.push_back({picked(card, karu, "Филиал", spruff).beside(mail(medogfil))});
    lines.push_back({picked(card, osnov, "Основание (инициатор)", predspos, Gesture::DoubleClick)});
    lines.push_back(
        {picked(card, whoreg, "Контроль за исполнением (ФИО)", spddi, Gesture::DoubleClick).beside(mail(medogot))});
    lines.push_back({HBox{longTextButton(card, "a1usl", "Условия договора", uslov),
                          longTextButton(card, "a1pri", "Примечание", primech), Stretch{}}});
    return Group("Предмет и стороны", Form(lines));
}

Item dateFields(Card& card)
{
    const bool isEarlier = card.desk().isRelease28();
    Items start{card.field(datzak, "Дата заключения")};
    if (!isEarlier)
        start.emplace_back(card.field(dna, "Дата начала действия"));
    Editor& end = card.field(dataok, "Дата истеч. действия дог.");
    // The tick for "no end date" rules the date box: it accepts typing only while `vig` is off.
    // Setting the tick only disables the box here; the stored date is not cleared by this line.
    card.fields().follow([&end](const Row& contract) { end.setEnabled(!contract[vig]); });
    Editor& endless = card.field(vig, isEarlier ? "Без срока действия" : "Без срока действ.");
    const Items expiry{Captioned(end.caption(), HBox{end.withoutCaption(), endless, Stretch{}})};
    return Group("Сроки", Form(std::vector{start, expiry}));
}

// Either side of the VAT sum can be the starting point: the full sum and the rate apply `fromSum`,
// the sum without VAT applies `fromSumWithoutVat`. The advance works likewise, with one rule for
// the percentage and one for the amount. `nds` has no rule attached, and the exemption tick has
// only `followedBy`, without the write at the end of typing.
Item moneyFields(Card& card)
{
    const HBox advance{amount(card, provans, "процент", fromAdvancePercent).wide(6),
                       amount(card, savans, "сумма аванса", fromAdvance), Stretch{}};
    return Group(
        "Сумма и оплата",
        Form{{amount(card, summa, "Сумма договора", fromSum).wide(17), amount(card, ndsspe, "% НДС", fromSum).wide(6)},
             {card.field(nds, "НДС").wide(17), card.field(neobnds, "НДС не облагается").followedBy(fromVatExemption)},
             {amount(card, sumbez, "Сумма без НДС", fromSumWithoutVat).wide(17)},
             {Captioned("Аванс", advance)},
             {picked(card, usop, "Условия оплаты", predspsu, Gesture::DoubleClick)},
             {picked(card, forop, "Форма оплаты", predspsf, Gesture::DoubleClick)}});
}

} // namespace

Item numberFields(Card& card)
{
    Desk& desk = card.desk();
    const auto enter = [&] {
        // A value here is the reason for a refusal. Success comes back empty and shows no message.
        if (const std::optional<QString> refusal = registerContract(desk, card.rows(), RegisteredFrom::Card))
            notice(*refusal);
    };
    Editor& number = uniqueNumber(card, fullnom, "Регистрационный номер", "vopr00", "Регистрационный").wide(13);
    Editor& date = card.field(datareg, "Дата регистрации").withoutCaption();
    Button& more = button("+", [&] { a1dogvx(card); }).withTip("Журнал и номер входящего или исходящего");
    more.setProperty("bare", true);
    more.setFixedWidth(30);
    return Flow(
        {HBox{number, "от", date, card.fields().whileEditable(button("Зарегистрировать", enter).writes())},
         uniqueNumber(card, nomvnu, "№ внутр.", "vopr000", "Внутренний")
             .wide(11)
             .beside(more.shownIf(!desk.isRelease28())),
         HBox{card.field(nreg, "(В преддоговорной работе)").wide(7).locked(), card.field(zakr, "Договор закрыт")}},
        16);
}

Item mainFields(Card& card)
{
    const Item subject = subjectFields(card);
    return Halves(subject, VBox{dateFields(card), moneyFields(card).stretched(), directoryLegend(card.desk())});
}

Item otherFields(Card& card)
{
    Desk& desk = card.desk();
    const Form kind{{picked(card, viddog, "Вид Договора", predspvd)},
                    {picked(card, kompet, "Компетенция заключения", predspko)},
                    {picked(card, of, "Оформление", predspof)},
                    {picked(card, kol, "Количество сторон", predspkl)},
                    {picked(card, opka, "Определение Контрагентов", predspok)},
                    {picked(card, period, "Периодичность", predsppr)},
                    {picked(card, srok, "Срок действия", predspsd)},
                    {card.field(nestand, "Нестандартный договор")},
                    {card.field(soglnes, "Согласование нестанд. договора")}};
    Button& attorney = button("Показать Довер.", [&] { showPowerOfAttorney(desk, card.row()); }).withIcon("eye");
    Button& offer = button("Показать Оферту", [&] { showOffer(desk, card.row()); }).withIcon("eye");
    const Form linked{{card.field(nomdov, "№ доверенности").beside(HBox{attorney, Stretch{}})},
                      {card.field(nompred, "№ оферты").beside(HBox{offer, Stretch{}})},
                      {card.field(goschin, "№ и дата доп. согл.")}};
    // Asked only where the tick is written at once: one that a busy file keeps goes without the question, whose
    // directory the file would not let be read either.
    const auto askForFolder = [&] {
        // The handler runs for clearing the tick as well, so the row is read to see which it was.
        // `papka(desk)` only makes the Pick; the second pair of brackets opens it.
        if (card.row()[kl1])
            papka(desk)(card.rows());
    };
    const Form storage{{card.field(kl1, "На хранении").onChange(askForFolder)},
                       {card.field(gosnomer, "№ и наим. папки")}};
    return Halves(Group("Вид и оформление", kind),
                  VBox{Group("Связанные документы", linked), Group("Хранение", storage).stretched()});
}

} // namespace tarvel::contracts
