#include "counterparties/prints.h"

#include "core/text.h"
#include "counterparties/rules/requisites.h"
#include "screens/office_output.h"
#include "screens/printing.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

QString programName(const Desk& desk)
{
    return desk.settings.oof ? "OO Writer" : "MS Word";
}

Item outputControls(const QString& caption, const QString& officeCaption, Action toOffice,
                    std::function<void(Destination)> toPaper)
{
    Editor& preview = previewBox();
    Editor& inOffice = input(officeCaption, false);
    inOffice.onChange([&] { preview.setEnabled(!inOffice.get<bool>()); });
    const auto print = [&inOffice, &preview, toOffice, toPaper] {
        inOffice.get<bool>() ? toOffice() : toPaper(destinationOf(preview));
    };
    return HBox{button(caption, print).withIcon("printer"), inOffice, preview};
}

office::LabelledLines listLines(const Desk& desk)
{
    QStringList lines;
    desk.db.apart().forEachInOrder(live(), [&lines](const Row& row) {
        lines += digits(lines.size() + 1).rightJustified(10) + ". " + row.text(namek) + " - " + row.text(sdel);
    });
    return {desk.settings.oof ? "Список контрагентов" : "Список контрагентов.", {lines}, "dokkont.doc"};
}

void jourka(RecordList& journal, Destination destination)
{
    ListLayout layout{.name = "jourka", .title = "Список контрагентов", .orientation = paper::Orientation::Portrait};
    layout.columns = {Column{npor, "№"}};
    for (int place = 0; const Column& column : journal.columns())
        layout.columns.push_back(Column(column).hidden(journal.isColumnHidden(place++)));
    layout.columns.emplace_back(chs, "В черном списке");
    printList(journal.desk(), layout, journal.rows().query(), destination);
}

QString cardHeading(Party party)
{
    return "Контрагент - " + partyName(party);
}

office::LabelledLines cardLines(const Desk& desk, Party party, const Row& row)
{
    const bool runTogether = party == Party::Person && desk.settings.oof;
    office::LabelledLines document{.heading = cardHeading(party)};
    for (const RequisiteGroup& group : printedRequisites(party, desk.release)) {
        if (document.blocks.empty() || !runTogether)
            document.blocks.emplace_back();
        if (!group.heading.isEmpty())
            document.blocks.back() += group.heading;
        for (const Requisite& line : group.lines)
            document.blocks.back() += line.label + ":   " + line.printedValue(row);
    }
    return document;
}

/// The lines of a group that are filled in.
paper::Card filledLines(const RequisiteGroup& group, const Row& row)
{
    paper::Card block{.title = group.heading};
    for (const Requisite& line : group.lines) {
        if (!isBlank(row.value(line.field)))
            block.lines.emplace_back(line.label, line.printedValue(row));
    }
    return block;
}

/// `karul`, `karfl` and `karpb`: the counterparty as it stands, then each of its versions.
Report cardReport(const Desk& desk, Party party, const Row& shown)
{
    Report report{.name = std::array{"karul", "karfl", "karpb"}[size_t(party)], .title = cardHeading(party)};
    report.blocks.emplace_back(paper::Heading{report.title, shown.text(namek)});
    const std::vector<RequisiteGroup> groups = printedRequisites(party, desk.release);
    for (const Row& row : desk.db.rows(rowsWith(npor, shown[npor]))) {
        if (row[his]) {
            const QString version = ("Версия от " + row.text(datt) + ' ' + row.text(user1)).trimmed();
            report.blocks.insert(report.blocks.end(),
                                 {paper::Gap{24}, paper::Text{version, paper::Align::Centre, 12, true}});
        }
        for (const RequisiteGroup& group : groups) {
            paper::Card block = filledLines(group, row);
            // On paper only a title parts a group from the one above it.
            if (block.title.isEmpty() && &group != &groups.front())
                block.title = "Связь и прочие сведения";
            if (!block.lines.empty())
                report.blocks.emplace_back(std::move(block));
        }
    }
    return report;
}

/// The card's report leaves the journal beneath it on all live rows.
void dropSearch(Selection& rows)
{
    const Row shown = rows.current();
    if (shown[his] || rows.size() == rows.db().count(live()))
        return;
    rows.show(!his);
    rows.moveToRow(shown.id());
}

} // namespace

Item journalPrintControls(RecordList& journal)
{
    Desk& desk = journal.desk();
    return outputControls(
        "Печать Журнала", programName(desk), [&desk] { showLines(desk, [&desk] { return listLines(desk); }); },
        [&journal](Destination destination) { jourka(journal, destination); });
}

Item cardPrintControls(Desk& desk, Selection& rows, const QString& caption)
{
    const auto party = [&rows] { return partyOf(rows.current()).value_or(Party::Company); };
    return outputControls(
        caption, "В " + programName(desk),
        [&desk, &rows, party] { showLines(desk, cardLines(desk, party(), rows.current())); },
        [&desk, &rows, party](Destination destination) {
            printReport(cardReport(desk, party(), rows.current()), destination);
            dropSearch(rows);
        });
}

} // namespace tarvel::counterparties
