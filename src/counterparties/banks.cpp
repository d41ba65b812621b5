/*
 * Offers the directory of banks as a picker and lets a newly added bank be completed on a card.
 * spspbank opens the list; adding there gives the row its key through newRow and then runs vvbank.
 * On that card sprbank1 can copy the details of a bank entered earlier. Both lists share
 * bankColumns, so a change to it shows in both.
 */
#include "core/text.h"
#include "counterparties/directories.h"
#include "counterparties/rules/main_account.h"
#include "screens/card.h"
#include "screens/search.h"

namespace tarvel::counterparties {

using namespace spbank;

namespace {

// Tints the fields and their entry in the legend alike.
constexpr QColor filledAlongColour(0xe4, 0xf1, 0xe4);

Columns bankColumns()
{
    return {Column{nam, "Наименование банка"}.wide(36), Column{bik, "БИК"}.wide(10), Column{ks, "Корр. счет"}.wide(21),
            Column{gdekor, "Где корр. счет"}.wide(24)};
}

/// Fills a new bank from one that has been entered before.
void sprbank1(Desk& desk, Selection& banks)
{
    // Leaves out banks without a name and the current row, so that the bank being entered is not
    // offered as its own source.
    const Directory entered{
        .name = "sprbank1",
        .title = "Выбор банка",
        .rows = from(table).where(!isEmpty(nam) && !hasId(table, banks.currentId())).orderedBy(nam),
        .columns = bankColumns(),
        .search = anyContains({nam, bik}),
        .access = Access::readOnly(),
    };
    // nn is not copied, as it is the new bank's own key, nor are gdekor, namfil and namter, which
    // the card has for typing. index is written with its namespace because a plain index can also
    // mean the C library function. Without a chosen bank the values are empty.
    picking(desk, entered, [](const Row& bank) {
        return bank ? bank.values({nam, bik, ks, okpo, spbank::index, gorod, adres, tel, nam1}) : Values();
    })(banks);
}

void vvbank(Desk& desk, Selection& banks)
{
    Card card(desk, banks, "vvbank", "Ввод банка");
    const Action fromReference = [&] { sprbank1(desk, banks); };
    // For the fields that the picker fills along with the name: a double click on one of them
    // opens the same picker.
    const auto filledAlong = [&](const Field<QString>& field, const QString& caption) -> Editor& {
        return card.field(field, caption).onDoubleClick(fromReference).tinted(filledAlongColour);
    };
    Button& enter = card.acceptButton();
    card.setContent(
        VBox{
            Form{{card.field(nam, "Наименование банка").pickedBy(fromReference)},
                 {checkLength(filledAlong(bik, "БИК/SWIFT"), "БИК", {9}),
                  checkLength(filledAlong(ks, "Корр. счет"), "Корр. счет", {20})}},
            card.field(gdekor, "Где корр. счет/SWIFT банка корреспондента"),
            card.field(namfil, "Наименование подразделения банка/ Банк корреспондент"),
            Form{{checkLength(filledAlong(okpo, "ОКПО"), "ОКПО", {8}), filledAlong(spbank::index, "Индекс"),
                  filledAlong(gorod, "Город")},
                 {filledAlong(adres, "Адрес")},
                 {filledAlong(tel, "Телефоны")}},
            card.field(namter, "Наименование территориального финансового учреждения для бюджетных организаций"),
            Flow({legend(desk.marks().directory, "Поля с заполнением из справочников (DblClk на поле)"),
                  legend(filledAlongColour, "Поля с автоматическим заполнением")},
                 22),
        },
        {enter});
    card.setPreferredSize(760);
    card.removeCloseBox(enter);
    card.run();
    // Comes after run(), once the card has put its values into the new row.
    banks.settleNewRow();
}

Items bankSearch(RecordList& list)
{
    // The caption chosen at first repeats one from the list, so the two must be changed together.
    const auto* panel = new SearchPanel(
        list, {{"Наименованию банка", nam}, {"БИК", bik}, {"Корр. счету", ks}, {"Где корр. счет", gdekor}},
        "Наименованию банка", {.live = true, .boxCaption = "Поиск", .boxWidth = 0});
    return {Item(panel->boxes()).stretched(), panel->choice(), list.allRecordsButton()};
}

Directory banks(Desk& desk)
{
    // The key is the counter padded with blanks on the left to ten characters: 57 becomes eight
    // blanks and "57". As texts of one width, such keys sort in the order of their numbers. The
    // lambdas hold `desk` by reference, so it must outlive the directory.
    return {
        .name = "spspbank",
        .title = "Справочник Банков",
        .rows = from(table).orderedBy(nam),
        .columns = bankColumns(),
        .logText = "справочник банков",
        .newRow = [&desk] { return Values{{nn, digits(desk.db.numbers().next(lastn13)).rightJustified(10)}}; },
        .deletion = {.noMovesOn = true},
        .steps = {[](Frame& frame, RecordList& list) { frame.filters = bankSearch(list); },
                  afterAdding([&desk](RecordList& list) { vvbank(desk, list.rows()); })},
    };
}

} // namespace

Pick spspbank(Desk& desk)
{
    // bankOfAccount decides what the account receives from the bank; without a chosen row the
    // values are empty.
    return picking(desk, banks(desk), [](const Row& bank) { return bank ? bankOfAccount(bank) : Values(); });
}

} // namespace tarvel::counterparties
