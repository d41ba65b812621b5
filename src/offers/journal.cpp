/*
 * Builds the offers journal: its columns, its commands, its filters and the ways from a row to the
 * card, the files and the printouts. `ofvx` makes one RecordList over the offers that the user may
 * see and passes it by reference to the helpers, which hang their buttons on it. The buttons'
 * handlers then work on the list's Selection, so its filter, order and access are the state that
 * they share. Handlers that open a screen and wait for it give the focus back to the grid
 * afterwards. A double click is different: it closes the workspace, list included, before the card
 * opens.
 */
#include "offers/journal.h"

#include "data/oferta.h"
#include "offers/card.h"
#include "offers/files.h"
#include "offers/offers.h"
#include "offers/reports.h"
#include "offers/rules/filters.h"
#include "offers/rules/month_journal.h"
#include "offers/rules/register.h"
#include "offers/search_panel.h"
#include "platform/file_store.h"
#include "screens/counting.h"
#include "screens/journal.h"
#include "screens/office_output.h"
#include "screens/page_list.h"
#include "screens/period.h"
#include "screens/stored_file.h"

namespace tarvel::offers {

namespace {

using namespace kpvx;

// The three forms that Russian needs after a number: 1 оферта, 3 оферты, 7 оферт.
const Noun offerNoun{"оферта", "оферты", "оферт"};
const QString chooseOffer = "Выберите Оферту!";

/// In the order of their places in orkom. The columns without an order do not sort.
Columns journalColumns()
{
    // Also used by journalListing, so a change here shows in both places. The number is locked
    // against typing, while the other columns follow the access of the list.
    return {
        Column{nom, "№"}.wide(6).locked().sortedBy(nom),
        Column{dat, "Дата"}.sortedBy(dat),
        Column{nosit, "Носитель"}.wide(16).sortedBy(nosit),
        Column{mestvhod, "Наим.журн.вх./исх."}.wide(20).sortedBy(mestvhod),
        Column{nvhod, "№вх./исх."}.wide(9).sortedBy(nvhod),
        Column{otprav, "Отправитель"}.wide(22).sortedBy(otprav),
        Column{poluch, "Получатель"}.wide(22).sortedBy(poluch),
        Column{tema, "Краткое описание оферты"}.wide(30).multiline().sortedBy(tema),
        Column{resol, "Резолюция"}.wide(16).sortedBy(resol),
        Column{ktores, "Кто наложил резолюцию"}.wide(18).sortedBy(ktores),
        Column{otvet1, "Исполнитель 1"}.wide(18).sortedBy(otvet1),
        Column{datot1, "Дата исп. 1"}.sortedBy(datot1),
        Column{otvet2, "Исполнитель 2"}.wide(18).sortedBy(otvet2),
        Column{datot2, "Дата исп.2"}.sortedBy(datot2),
        Column{ispls, "Исп. Л. Согл."}.wide(16),
        Column{text, "Содержание оферты"}.wide(30).multiline(),
        Column{fdok, "Форма доклада"}.wide(14).sortedBy(fdok),
        Column{nomish, "Исход.№"}.wide(9).sortedBy(nomish),
        Column{kontr, "Контроль"},
        Column{dkontr, "Дата контр."}.sortedBy(dkontr),
        Column{mestoor, "Местонахожд. оригинала (если уничт., №, дата акта, ФИО)"}.wide(24).sortedBy(mestoor),
        Column{vid, "Вид деятельности"}.wide(16).sortedBy(vid),
        Column{klasdog, "Классификация оферты"}.wide(18).sortedBy(klasdog),
        fileColumn(pdf, "Проект Дог.").wide(12),
        Column{vxish, "Вх./Исх."}.wide(10),
    };
}

/// The card of a new offer steps nowhere, a copy's through every offer; once it closes, the journal's search is
/// in force again.
void add(RecordList& list, bool isCopy)
{
    // The order of steps matters: remember the filter, make the row, lift the filter, show the
    // card, settle the row, and only then restore the filter.
    Desk& desk = list.desk();
    Selection& rows = list.rows();
    // Taken before addOffer adds a row, so that the log below can still name the offer that was
    // copied. For a new offer it stays empty and is not passed on.
    const Row model = isCopy ? list.current() : Row();
    // Kept by value, since setFilter below replaces the filter of the same selection.
    const Filter inForce = rows.filter();
    const Row made = addOffer(desk, rows, isCopy ? std::optional(model) : std::nullopt);
    // The log gets both numbers for a copy: offer 57 made from 12 is logged as №57 with №12 in the
    // brackets.
    if (isCopy)
        desk.log("создание коммерческого предложения №" + made.text(nom) + " (скопировано коммерческое предложение №"
                 + digits(model[nom]) + ")");
    else
        desk.log("создание коммерческого предложения № " + made.text(nom));
    // The new offer may not match the journal's search, and under that filter the card could not
    // show it.
    rows.setFilter(everyRow());
    vvodof(desk, rows, isCopy ? CardKind::Existing : CardKind::New);
    // Comes before the filter returns, while the new row is still within the selection.
    rows.settleNewRow();
    rows.setFilter(inForce);
    list.setFocus();
}

void showCard(RecordList& list, const Row& offer)
{
    // Logged before the card opens, so the entry is there even if the user changes nothing.
    list.desk().log("редактирование коммерческого предложения № " + offer.text(nom));
    // The selection goes to the card with the journal's filter untouched, so the card steps
    // through the rows that the journal shows. Compare `add`, which lifts the filter.
    vvodof(list.desk(), list.rows(), CardKind::Existing);
    list.setFocus();
}

/// Only a file that the card has put into `photos` opens: the name may have been typed in the grid.
void openDraft(Desk& desk, const Row& offer)
{
    // Trimmed first, so a name of blanks alone counts as no draft.
    const QString name = offer.text(pdf).trimmed();
    if (name.isEmpty())
        return notice("Проект договора не вставлен");
    // Checked before the name is joined to the folder: the file is looked for in `photos` itself,
    // and a name that fails the test never reaches FileStore.
    if (!isBareName(name))
        return notice("Открыть можно только проект договора, вставленный в карточке оферты");
    openStoredFile(desk, FileStore(desk.pth.path(), Folder::photos), name, ViewerRule::FileType);
}

/// The button's caption counts the offer's rows where the settings ask for it.
Button& detailButton(RecordList& list, const QString& caption, const QString& counted, const Field<int>& owner,
                     std::function<void(const Row&)> open)
{
    // onCurrent wraps the action so that it gets the current row; chooseOffer is its message for
    // when there is none.
    Button& opening = button(caption, list.onCurrent(std::move(open), chooseOffer));
    if (!list.desk().settings.loklok)
        return opening;
    // `owner` is captured by reference, which holds because the callers pass static fields such as
    // kpls::nnn. A field made on the spot would be gone by the time of counting.
    const auto count = [&db = list.rows().db(), &owner](const Row& offer) {
        return db.count(rowsWith(owner, offer[nom]));
    };
    // The table of `owner` is the one whose rows are counted, not the offers' own table.
    return countingButton(opening, list.rows(), owner.table(), count, counted);
}

Items detailButtons(RecordList& list)
{
    Desk& desk = list.desk();
    Selection& rows = list.rows();
    // The right to edit is tested at each click and refused with a message, while the button
    // itself stays visible. The draft's button below is instead hidden without that right.
    const auto officeFiles = [&desk, &rows](const Row&) {
        if (!rows.access().edit)
            return notice("Доступ к разделу запрещен!");
        showOfficeFiles(desk, rows);
    };
    return {
        detailButton(list, "Лист Согласования", "Лист согласования", kpls::nnn,
                     [&desk, &rows](const Row&) { ofls(desk, rows, From::Journal); })
            .withIcon("list-check"),
        detailButton(list, "Фото Оферты", "Фото оферты", kpfot::nnn,
                     [&desk, &rows](const Row&) { offoto(desk, rows, From::Journal); })
            .withIcon("images"),
        detailButton(list, "Файлы Office", "Файлы Office", prdofiso::nnreg, officeFiles).withIcon("file-earmark-text"),
        button("ПроектДоговора", list.onCurrent([&desk](const Row& offer) { openDraft(desk, offer); }))
            .withIcon("folder2-open")
            .shownIf(rows.access().edit)};
}

Commands offerCommands(RecordList& list)
{
    const Deletion deletion{.logText = followedBy("удаление коммерческого предложения № ", nom), .noMovesOn = true};
    Items buttons{
        list.addButton({}, [&list] { add(list, false); }).withTip("Создать новое коммерческое предложение"),
        list.copyButton({}, [&list] { add(list, true); }).withTip("Скопировать выделенное коммерческое предложение"),
        list.deleteButton({}, deletion).withTip("Удалить выделенное коммерческое предложение"),
        button("Карточка Оферты", list.onCurrent([&list](const Row& offer) { showCard(list, offer); }, chooseOffer))
            .withIcon("card-text")};
    // Appended one by one, so that the detail buttons stand after the card's button and before the
    // edit toggle.
    for (const Item& each : detailButtons(list))
        buttons.push_back(each);
    buttons.push_back(list.editToggle("редактирование журнала коммерческих предложений"));
    return {"Работа с Офертой", buttons};
}

/// The month goes to the office program as the period boxes choose it, whatever the journal shows.
Item printing(RecordList& list, const PeriodBoxes& period)
{
    Desk& desk = list.desk();
    // Prints list.rows().query(), that is the rows that the journal's selection asks for at the
    // moment of the click.
    const auto print = [&desk, &list](Destination to) {
        printJournal(desk, "uotkom", jourof(), list.rows().query(), to);
        list.setFocus();
    };
    // The year and the month are read from the boxes when the button is pressed and then kept by
    // value in the inner lambda, so the lines belong to the period chosen at that moment.
    const auto month = [&desk, &list, period] {
        showLines(desk, [&desk, year = period.chosenYear(), month = period.chosenMonth()] {
            return monthJournal(desk, year, month);
        });
        list.setFocus();
    };
    return monthPrintControls(desk, "Печать журнала", "В Writer за месяц", "В Word за месяц", print, month);
}

Item periodFilter(RecordList& list, const PeriodBoxes& period)
{
    // Ties the filter to both boxes, and each handler below passes it along with its filter as the
    // source.
    const FilterSource by = list.filterShownBy({&period.year, &period.month});
    // The focus stays in the spinner, which the user may be stepping through the years.
    period.year.onChoice([&list, period, by] { list.showFilter(inYear(dat, period.chosenYear()), by); });
    // The year box filters by the year alone, the month box by month and year together. With 2024
    // and month 3 in the boxes, choosing 2023 shows the whole of 2023; choosing month 4 after that
    // shows only April 2023.
    period.month.onChoice(
        [&list, period, by] { list.applyFilter(inMonth(dat, period.chosenYear(), period.chosenMonth()), by); });
    return HBox{period.year, period.month};
}

Commands journalCommands(RecordList& list)
{
    // One pair of boxes serves both the filter and the monthly printout, starting from the period
    // remembered in the two lastdat9 fields.
    const PeriodBoxes period = rememberedPeriod(list.desk(), lastdat9::doggod, lastdat9::dogmes);
    return {"Работа с Журналом", {periodFilter(list, period), printing(list, period)}};
}

/// A double click opens the card in place of the journal, which it closes; it works only while the grid is open to
/// editing, and not in the columns of the number, the second executor's date and the control mark.
void openInstead(RecordList& list)
{
    // The index is tested before its column is used below: with no current cell there is no column
    // to look up.
    if (list.isLocked() || !list.currentIndex().isValid())
        return;
    // Columns are told apart by the address of their field, not by position, so moving them in
    // journalColumns leaves the excluded ones the same.
    const AnyField* field = list.columns()[list.currentIndex().column()].field;
    if (field == &nom || field == &datot2 || field == &kontr)
        return;
    const Row offer = list.current();
    if (!offer)
        return notice(chooseOffer);
    // The desk and the row are held outside the list, because closeAll() takes the journal down
    // and `list` must not be touched after it.
    Desk& desk = list.desk();
    // A false result means that the workspace was not closed, and then no card opens.
    if (desk.workspace.closeAll())
        showOffer(desk, offer.id());
}

} // namespace

void ofvx(Desk& desk, const Access& access)
{
    desk.log("журнал коммерческих предложений");
    // visibleOffers limits the rows from the start, and the filters set later narrow them within
    // that limit.
    RecordList& list = recordList(desk, visibleOffers(desk), access, journalColumns(), {.positions = &orkom});
    // `kondog` is read once, when the journal opens, while the date is asked anew for each row, so
    // a journal left open past midnight marks by the new day. An invalid QColor leaves the row
    // unmarked.
    list.setHighlight([&desk, kondog = desk.settings.kondog](const Row& offer) {
        return isDue(offer, desk.today(), kondog) ? desk.reminderColour() : QColor();
    });
    list.setDoubleClick([&list] { openInstead(list); });
    // Both command groups and the search panel are built from the same list, so they must come
    // after it has been made.
    openJournal(list, {
                          .name = "ofvx",
                          .heading = "Журнал коммерческих предложений",
                          .hint = "нажатие на шапку столбца таблицы упорядочивает записи по соответствующему полю",
                          .commands = {offerCommands(list), journalCommands(list)},
                          .filters = searchPanel(list),
                          .status = {shownIf(!desk.isRelease28(), list.countLabel(offerNoun))},
                      });
}

// The right to open goes along as a separate value; the rows are limited by visibleOffers exactly
// as in the journal.
Listing journalListing(Desk& desk)
{
    return {"Коммерческие предложения", desk.rights.offers.open, visibleOffers(desk), journalColumns()};
}

} // namespace tarvel::offers
