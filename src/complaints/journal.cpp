/*
 * Shows the register of complaints as a list that can be searched, filtered, printed and edited,
 * and supplies the same columns as a Listing for use elsewhere. The list is built first, then the
 * period boxes, and the commands and filters are made around those two. The card, the Office files
 * and the ordinary print all start from list.rows(), so they work on what the journal currently
 * holds. The monthly export does not: it goes by the year and month in the boxes.
 */
#include "complaints/journal.h"

#include "complaints/card.h"
#include "complaints/directories.h"
#include "complaints/reports.h"
#include "complaints/rules/deadlines.h"
#include "complaints/rules/month_journal.h"
#include "complaints/rules/register.h"
#include "core/error.h"
#include "data/complaints.h"
#include "data/settings.h"
#include "screens/counting.h"
#include "screens/journal.h"
#include "screens/office_output.h"
#include "screens/period.h"
#include "screens/search.h"

namespace tarvel::complaints {

namespace {

using namespace shall;

// Russian needs three forms after a number: 1 жалоба, 2 жалобы, 5 жалоб.
const Noun complaintNoun{"жалоба", "жалобы", "жалоб"};
const QString chooseComplaint = "Выберите Жалобу!";

/// The directory pickers of the columns filled from directories; the export and the print pick nothing.
struct Pickers {
    // pickersOf fills these by position and all six have the same type, so a changed order would
    // still compile but would attach pickers to the wrong columns. Change both places together.
    Pick sender, recipient, dispatch, executor, location, branch;
};

// The order for the internal number is passed in because it depends on a setting in the database,
// while the other columns sort by their own field.
Columns columnsWith(const Pickers& pickers, const Order& byNumber)
{
    return {
        Column{nomvnu, "№внутренний"}.wide(11).sortedBy(byNumber),
        Column{datareg, "Дата рег-и"}.sortedBy(datareg),
        Column{otpr, "Отправитель"}.wide(22).sortedBy(otpr).pickedBy(pickers.sender, Gesture::Click),
        Column{podp, "Содержание документа"}.wide(26).sortedBy(podp),
        Column{sodshal, "Подробное содержание документа"}.wide(30).multiline().sortedBy(sodshal),
        Column{pol, "Получатель"}.wide(22).sortedBy(pol).pickedBy(pickers.recipient, Gesture::Click),
        Column{datotp, "Дата получения"}.sortedBy(datotp),
        Column{nom1, "Номер регистрации"}.wide(11).sortedBy(nom1),
        Column{spoot, "Способ отправки"}.wide(14).sortedBy(spoot).pickedBy(pickers.dispatch, Gesture::Click),
        Column{isvnu, "Исполнитель документа"}.wide(18).sortedBy(isvnu).pickedBy(pickers.executor, Gesture::Click),
        Column{srok, "Срок исполнения"}.sortedBy(srok),
        Column{otvet, "Фото "}.hidden(),
        Column{isp1, "Примечание"}.wide(18).sortedBy(isp1),
        Column{result, "Результат рассмотрения"}.wide(18).sortedBy(result),
        Column{datot, "Дата получения ответа"}.sortedBy(datot),
        Column{nomreg, "№ регистрации"}.wide(11).sortedBy(nomreg),
        Column{mesto, "Место нахождения документа"}.wide(18).sortedBy(mesto).pickedBy(pickers.location, Gesture::Click),
        Column{fi, "Филиал"}.wide(16).sortedBy(fi).pickedBy(pickers.branch, Gesture::Click),
        Column{zakr, "Жалоба закрыта"},
    };
}

/// "№внутренний" sorts by the number where complaints are numbered automatically, else as a text.
Order internalNumberOrder(const Workstation& ws)
{
    // As text "10" comes before "9"; by value 9 comes first. The setting is read when the columns
    // are built, so a list that is already open keeps the order it was given.
    return ws.db.first(rekv::table)[rekv::avtoshall] ? byNumberValue : Order(nomvnu);
}

Columns journalColumns(const Workstation& ws, const Pickers& pickers = {})
{
    return columnsWith(pickers, internalNumberOrder(ws));
}

Pickers pickersOf(Desk& desk)
{
    return {spshal1(desk), spshal5(desk), spshal4(desk), spshal3(desk), spshal10(desk), spruffs(desk)};
}

// The card gets the list's own rows and not a copy, so stepping in the card also moves the
// journal. Which of the two links is called decides between the usual card and the read-only one.
void openCard(RecordList& list, bool editable)
{
    Desk& desk = list.desk();
    (editable ? desk.links.vvshal0 : desk.links.vvshalp0)(list.rows());
    list.setFocus();
}

/// A new complaint's card steps through every complaint; once it closes, the journal shows them all. A copy made
/// where there is no complaint to copy is empty, but is still logged as a copy.
void add(RecordList& list, bool isCopy)
{
    Desk& desk = list.desk();
    // Taken before addComplaint, which works on the same rows and may change the current one. The
    // log entry below still needs the number of the complaint that was copied.
    const Row model = isCopy ? list.current() : Row();
    const NewComplaint made = addComplaint(desk, list.rows(), model);
    if (isCopy)
        desk.log("создание жалобы №" + made.nextNumber + " (скопирована жалоба №" + model.text(nomvnu) + ")");
    else
        desk.log("создание жалобы № " + made.row.text(nomvnu));
    // This has to come before openCard, which hands over the rows as they then stand. Under a
    // filter left on, say for an earlier year, the new complaint could be missing from them.
    list.showFilter(everyRow(), {}, true);
    openCard(list, true);
}

Commands complaintCommands(RecordList& list)
{
    const Deletion deletion{.logText = followedBy("удаление жалобы № ", nomvnu)};
    // The test here is on the access of the selection as a whole. Limits on a single complaint are
    // left to the card, which applies them to each complaint that it shows.
    const auto showCard = [&list](const Row& complaint) {
        list.desk().log("карточка жалобы № " + complaint.text(nomvnu));
        openCard(list, list.rows().access().edit);
    };
    return {"Работа с Жалобой",
            {list.addButton({}, [&list] { add(list, false); }).withTip("Создать новую жалобу"),
             list.copyButton({}, [&list] { add(list, true); }).withTip("Скопировать выделенную жалобу"),
             list.deleteButton({}, deletion).withTip("Удалить выделенную жалобу"),
             button("Карточка жалобы", list.onCurrent(showCard, chooseComplaint)).withIcon("card-text")}};
}

Button& officeFilesButton(RecordList& list)
{
    Selection& rows = list.rows();
    // The row passed in is not used, because showOfficeFiles rereads the selection and takes the
    // current complaint itself. Without the right to edit, the list is refused here; with it,
    // showOfficeFiles still decides for the chosen complaint whether its files can be changed.
    const auto open = [&desk = list.desk(), &rows](const Row&) {
        if (!rows.access().edit)
            return notice("У Вас нет прав для доступа к данному разделу!");
        showOfficeFiles(desk, rows);
    };
    Button& files = button("Файлы Office", list.onCurrent(open, chooseComplaint)).withIcon("file-earmark-text");
    // Without this setting the plain button is returned and no count of prdofiss rows is made for
    // it.
    if (!list.desk().settings.loklok)
        return files;
    const auto count = [&db = rows.db()](const Row& complaint) {
        return db.count(rowsWith(prdofiss::nnreg, complaint[nreg]));
    };
    return countingButton(files, rows, prdofiss::table, count);
}

Item printing(RecordList& list, const PeriodBoxes& period)
{
    Desk& desk = list.desk();
    // The query is taken when the button is pressed and not when it is built, so the print follows
    // the rows as the journal has them at that moment.
    const auto print = [&desk, &list](Destination to) {
        printJournal(desk, "uotshal", jourshal("Журнал жалоб"), list.rows().query(), to);
    };
    // The boxes are read once, at the press, and the inner function carries the two numbers, so
    // changing a box afterwards does not affect an export already started. The journal's filter
    // plays no part, since monthJournal receives just the desk, the year and the month.
    const auto month = [&desk, period] {
        showLines(desk, [&desk, year = period.chosenYear(), month = period.chosenMonth()] {
            return monthJournal(desk, year, month);
        });
    };
    return monthPrintControls(desk, "Печать", "В Writer за месяц", "В Word за месяц", print, month);
}

Commands journalCommands(RecordList& list, const PeriodBoxes& period)
{
    return {"Работа с Журналом",
            {list.editToggle("редактирование журнала жалоб"), officeFilesButton(list), printing(list, period)}};
}

Item periodFilter(RecordList& list, const PeriodBoxes& period)
{
    // Both boxes share one source, because a filter set from either of them belongs to the pair.
    const FilterSource by = list.filterShownBy({&period.year, &period.month});
    // The focus stays in the spinner, which the user may be stepping through the years.
    period.year.onChoice([&list, period, by] { list.showFilter(inYear(datareg, period.chosenYear()), by); });
    // A month is always taken within the chosen year, whereas choosing a year filters by the year
    // alone. With 2024 and March in the boxes, choosing the month gives March 2024; choosing 2024
    // again gives the whole year, whatever the month box says.
    period.month.onChoice(
        [&list, period, by] { list.applyFilter(inMonth(datareg, period.chosenYear(), period.chosenMonth()), by); });
    return HBox{period.year, period.month};
}

/// A field contains the text; release 2.8 finds every row by an empty one.
SearchMode textOf(const QString& caption, const Field<QString>& field)
{
    // The search keeps a reference to the field and runs long after this call, so pass a lasting
    // table field and never a temporary.
    return {caption, Search([&field](const QString& text) { return containsIfGiven(field, text); })};
}

// Dates are asked for as ranges and the other fields as text. The detailed content and the closed
// mark are not among them; they have modes of their own in poiskvsh. An empty result means that
// there is no filter to apply.
std::optional<Filter> extendedSearch()
{
    ExtendedSearch search("poiskvshr");
    search.range("Дата регистрации", datareg);
    search.range("Дата получения", datotp);
    search.range("Срок исполнения", srok);
    search.range("Дата получения ответа", datot);
    search.text("№ внутренний", nomvnu);
    search.text("Отправитель", otpr);
    search.text("Содержание документа", podp);
    search.text("Получатель", pol);
    search.text("Номер регистрации", nom1);
    search.text("Способ отправки", spoot);
    search.text("Исполнитель документа", isvnu);
    search.text("Примечание", isp1);
    search.text("Результат рассмотрения", result);
    search.text("Место нахождения документа", mesto);
    search.text("Филиал", fi);
    return search.ask();
}

Button& poiskvsh(RecordList& list)
{
    const Desk& desk = list.desk();
    // The modes differ in what they need: text modes take a typed string, the date mode takes
    // dates, and the extended one opens its own form. The last two are ready filters on the closed
    // mark, one the negation of the other, so they need no input.
    return searchScreenButton(list, "ПОИСК",
                              {.name = "poiskvsh",
                               .title = "Поиск жалоб",
                               .modes = {textOf("Получатель", pol),
                                         textOf("Отправитель", otpr),
                                         textOf("№ внутренний", nomvnu),
                                         SearchMode::dates("Дата регистрации", desk, {datareg}),
                                         textOf("Исполнитель документа", isvnu),
                                         SearchMode::asking("Расширенный поиск", extendedSearch),
                                         textOf("Филиал", fi),
                                         textOf("Содержание", podp),
                                         textOf("Подробное содержание", sodshal),
                                         {"Закрытые", Filter(zakr)},
                                         {"Не закрытые", !zakr}},
                               .searchesOnClose = desk.isRelease28()});
}

RecordList& complaintList(Desk& desk, const Access& access, RowId current)
{
    desk.log("журнал жалоб");
    // The lead days that the entry has just read, so that the colour marks what the reminder lists.
    const int konshal = desk.db.first(prover::table)[prover::shal];
    RecordList& list = recordList(desk, visibleComplaints(desk), access, journalColumns(desk, pickersOf(desk)),
                                  {.positions = &orshal});
    // The list starts locked even for a user who may edit, which guards against accidental typing
    // in the table; the edit toggle among the journal commands is there to change that.
    list.setLocked(true);
    // The lead days are copied in, while the date and the colour are asked of the desk each time a
    // row is judged. A default QColor is invalid and stands for no highlight.
    list.setHighlight([&desk, konshal](const Row& complaint) {
        return isDue(complaint, desk.today(), konshal) ? desk.reminderColour() : QColor();
    });
    list.rows().moveToRow(current); // the row that the person opened the journal on
    return list;
}

void showJournal(Desk& desk, const Access& access, RowId current)
{
    RecordList& list = complaintList(desk, access, current);
    // The same boxes serve the filter and the monthly export, so the month that is exported is the
    // one the user sees chosen above the list.
    const PeriodBoxes period = rememberedPeriod(desk, lastdat3::god, lastdat3::mes, "Месяц");
    const bool older = desk.isRelease28();
    openJournal(list, {
                          .name = "shal",
                          .heading = "Журнал жалоб",
                          .hint = "нажатие на шапку столбца таблицы упорядочивает записи по соответствующему полю",
                          .commands = {complaintCommands(list), journalCommands(list, period)},
                          .filters = {periodFilter(list, period), poiskvsh(list), list.allRecordsButton()},
                          .status = {shownIf(!older, list.countLabel(complaintNoun)),
                                     directoryLegend(desk, " -Поля с заполнением из справочников"),
                                     legend(desk.reminderColour(), " - срок исполнения истекает или истек")},
                      });
}

} // namespace

void shal(Desk& desk, RowId current)
{
    // The read-only entry hands over no rights at all; the usual one, the user's.
    showJournal(desk, desk.access(desk.rights.complaints), current);
}

Listing journalListing(Desk& desk)
{
    // Uses the journal's own query and columns, so a change to either reaches both. No pickers are
    // given, which leaves the columns without any action on a click.
    return {"Жалобы", desk.rights.complaints.open, visibleComplaints(desk), journalColumns(desk)};
}

} // namespace tarvel::complaints
