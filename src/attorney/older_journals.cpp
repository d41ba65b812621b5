/*
 * Opens the two earlier journal screens from one builder, openOlder, driven by a Variant that
 * carries their differences. It creates the record list, reads the last period and gives the same
 * PeriodBoxes to the print button and to the period filter, so both work on the month chosen on
 * screen. New rows and copies go through the insertOlder functions and thus are of the legal type,
 * and the period view and the searches leave accounting rows out by `!kl1`.
 */
#include "attorney/attorney.h"
#include "attorney/cards.h"
#include "attorney/directories.h"
#include "attorney/journal_parts.h"
#include "attorney/rules/filters.h"
#include "attorney/rules/records.h"
#include "attorney/rules/wording.h"
#include "attorney/search.h"
#include "core/error.h"
#include "core/words.h"
#include "data/settings.h"
#include "screens/directory_choice.h"
#include "screens/journal.h"
#include "screens/office_output.h"
#include "screens/period.h"
#include "screens/search.h"

// The two earlier forms of the journal, which know legal powers of attorney only.

namespace tarvel::attorney {

namespace {

using namespace dover;

struct Variant {
    QString name;
    QString cardName;
    // Applied to the two picture buttons; the picture columns made in journalColumns do not get
    // it.
    QString pictureTypes;
    /// The first has three columns that are always open, the list for the word processor, and stores its period.
    /// The second has the edit mode instead.
    bool isFirst;
};

Columns olderColumns(Desk& desk, const Variant& variant)
{
    Columns columns = journalColumns(desk);
    for (Column& column : columns) {
        // Fields are told apart by address, so the comparison needs the very object that
        // journalColumns used, not an equal one.
        const auto is = [&](const AnyField& field) { return column.field == &field; };
        if (is(urot))
            column.header = "Текст довер.";
        if (is(kl0))
            column.header = "Невозврат";
        if (is(otkg))
            column.pick = organisationPicker(desk, "sppost");
        // Has to follow the organisation picker above, which it clears again: the first form
        // offers no pickers in its columns.
        if (variant.isFirst)
            column.pick = {};
        column.isHidden = false;
        // Assigned, not added to what journalColumns set. A column with a `press` is locked in
        // both forms; otherwise the second form locks none, and the first leaves open urot, nevoz
        // and blank.
        column.isLocked = column.press || (variant.isFirst && !is(urot) && !is(nevoz) && !is(blank));
    }
    return columns;
}

void add(Desk& desk, const QString& cardName)
{
    // If the open windows cannot be closed, no row is inserted, so a refusal leaves no empty
    // record behind.
    if (!desk.workspace.closeAll())
        return;
    Selection records(desk.db, visibleRecords(desk), desk.access(desk.rights.attorney));
    records.appendBy([&] { return insertOlderNew(desk); });
    showCard(desk, records, cardName);
}

void typeDocument(Desk& desk, const Row& record)
{
    // The text is composed at once, in the capture, so the callback holds the finished paragraphs
    // and refers to neither desk nor record.
    showInWordProcessor(desk, "Доверенность № " + record.text(ndov),
                        [text = olderDocument(desk, record)](const office::TemplateFolder&) {
                            office::Document document;
                            for (const office::Paragraph& paragraph : text)
                                document.append(paragraph);
                            return document;
                        });
}

Commands recordCommands(RecordList& list, const Variant& variant)
{
    Desk& desk = list.desk();
    const auto copy = [&](const Row& source) {
        // The date is asked for before the row is inserted, so the new row has its date of issue
        // from the start.
        const Date issued = vvnew(desk.today());
        list.rows().appendBy([&] { return insertOlderCopy(desk, source, issued); });
    };
    const auto pictureButton = [&](const QString& caption, const FileName& name) -> Item {
        FileField picture = pictureField(name);
        picture.fileTypes = variant.pictureTypes;
        const auto insert = [file = Attachment(desk, list.rows(), picture)] { file.insert(FileSource::Disk); };
        return button(caption, insert).withIcon("paperclip").shownIf(list.rows().access().edit);
    };
    return {.buttons = {
                list.addButton("Новый документ", [&desk, name = variant.cardName] { add(desk, name); }),
                list.copyButton("Копировать строку", list.onCurrent(copy, {})),
                button("Доверенность", list.onCurrent([&desk](const Row& record) {
                    typeDocument(desk, record);
                })).withIcon("file-earmark-text"),
                pictureButton("ФотоСоглДов", foto1),
                pictureButton("ФотоПодпДов", foto2),
            }};
}

void showPeriod(RecordList& list, const PeriodBoxes& period)
{
    list.rows().show(issuedIn(period.chosenYear(), period.chosenMonth()) && !kl1);
}

Commands journalCommands(RecordList& list, const PeriodBoxes& period, const Variant& variant)
{
    Desk& desk = list.desk();
    Editor& toWord = input("в WORD", false);
    // The closure outlives this function, so it takes period by copy. PeriodBoxes holds references
    // to its two boxes, and the copy therefore still reads what is chosen at the moment of the
    // click.
    const auto print = [&, period] {
        if (toWord.get<bool>()) {
            const office::LabelledLines lines = olderMonthList(desk, period.chosenYear(), period.chosenMonth());
            showInWordProcessor(desk, lines.heading, [&lines](const office::TemplateFolder& templates) {
                return compose(lines, office::Suite::Microsoft, templates);
            });
            return;
        }
        printList(desk, jourdov(), list.rows().base().where(issuedIn(period.chosenYear(), period.chosenMonth())),
                  Destination::Preview);
        showPeriod(list, period);
    };
    return {.buttons = {variant.isFirst ? Item() : Item(list.editToggle()),
                        HBox{button("Печать журнала", print).withIcon("printer"), shownIf(variant.isFirst, toWord)},
                        button("Организация", [&desk] { attorney::org(desk); })}};
}

Item periodFilter(RecordList& list, const PeriodBoxes& period, const Variant& variant)
{
    const auto remember = [&db = list.desk().db, period] {
        keepPeriod(db, lastdat::urdovgod, lastdat::urdovmes, period);
    };
    for (Editor* box : {&period.year, &period.month})
        box->onChoice([&list, period] { showPeriod(list, period); });
    if (variant.isFirst) {
        period.year.onChoice(remember);
        // Stores the opening period too, even if neither box is touched. Both forms give
        // lastPeriod the same two fields, so the second opens on what the first has stored.
        remember();
    }
    return HBox{period.year, period.month};
}

Item divisionChoice(RecordList& list)
{
    Editor& choice =
        input("Показать по филиалу").oneOf(directoryChoice(list.desk().db, prdspup::table, prdspup::up)).wide(22);
    Editor& count = input("Количество").locked().wide(6);
    choice.onChoice([&, apply = countingFilter(list, count)] { apply(ofBranch(choice.get<QString>(), false)); });
    return HBox{choice, count};
}

Search legalBeginning(const Field<QString>& field)
{
    return [&field](const QString& text) { return !kl1 && beginsExactlyWith(field, text); };
}

void openOlder(Desk& desk, const Variant& variant)
{
    RecordList& list =
        recordList(desk, visibleRecords(desk), desk.access(desk.rights.attorney), olderColumns(desk, variant));
    list.setLocked(!list.rows().access().edit);
    // With no lead days a row turns green on the day after its last one: valid to the 10th, it is
    // coloured from the 11th until it is returned.
    list.setHighlight(
        [&desk](const Row& record) { return isRunningOut(record, desk.today(), 0) ? QColor(0, 255, 0) : QColor(); });
    const PeriodBoxes period = lastPeriod(desk, lastdat::urdovgod, lastdat::urdovmes, "Месяц");
    openJournal(
        list,
        {
            .name = variant.name,
            .heading = journalTitle,
            .commands = {recordCommands(list, variant), journalCommands(list, period, variant)},
            .filters = {periodFilter(list, period, variant), divisionChoice(list),
                        searchPanel(list, {{"ФИО", legalBeginning(fam)}, {"Организации", legalBeginning(otkg)}}, "ФИО"),
                        list.allRecordsButton()},
            .extent = Workspace::Extent::Designed,
        });
}

} // namespace

void dover1(Desk& desk)
{
    openOlder(desk, {.name = "dover1", .cardName = "vvoddov", .pictureTypes = "JPG", .isFirst = true});
}

void dover2(Desk& desk)
{
    openOlder(desk, {.name = "dover2", .cardName = "vvoddov1", .pictureTypes = "TXT", .isFirst = false});
}

} // namespace tarvel::attorney
