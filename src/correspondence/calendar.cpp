/*
 * Opens a calendar of the control dates of one kind of document. The kind comes from the open
 * pages, with a question to the user when there are several. One query over that kind's register
 * then feeds both the calendar's rows and the search for the date on which it opens. With no open
 * page, or after the question is cancelled, no calendar appears.
 */
#include "screens/calendar.h"
#include "correspondence/journal_reports.h"
#include "correspondence/print.h"
#include "ui/dialog.h"

namespace tarvel::correspondence {
namespace {

const Noun documentNoun{"документ", "документа", "документов"};

/// Where more than one page is open, the user says whose control dates to show.
std::optional<Kind> chosenKind(const std::vector<Kind>& kinds)
{
    // No open page gives no kind and a single one is taken unasked, so the dialog below has at
    // least two choices.
    if (kinds.size() < 2)
        return kinds.empty() ? std::nullopt : std::optional(kinds.front());
    QStringList pages;
    for (const Kind kind : kinds)
        pages += registerOf(kind).caption;
    Dialog dialog("kalendarv", "Календарь контроля документов");
    dialog.setPreferredSize(380); // the title is wider than the choice
    Editor& page = input("Документы", 0).options(numberedChoices(pages), Qt::Vertical);
    dialog.setContent(Group{"Документы", page.withoutCaption()},
                      {Stretch{}, dialog.acceptButton("Открыть"), dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    // The chosen value serves as an index into kinds, so the captions must be collected in the
    // order of kinds.
    return kinds[page.get<int>()];
}

} // namespace

void correspondenceCalendar(Desk& desk)
{
    const std::optional<Kind> kind = chosenKind(openKinds(desk));
    if (!kind)
        return;
    const Register& documents = registerOf(*kind);
    // A document flagged for control but without a control date has no day to stand on, so it is
    // left out.
    const Query onControl = documentsOf(desk, *kind)
                                .where(documents.control && !isEmpty(documents.controlDate))
                                .orderedBy(Order(documents.controlDate).then(documents.number));
    // It opens on the next control date to come.
    const Row next = desk.db.first(onControl.where(documents.controlDate >= desk.today()));
    // With today 10 May and control dates 3, 12 and 20 May, the row found is that of 12 May.
    kalendar(desk, {.title = "Календарь контроля: " + documents.caption.toLower() + " документы",
                    .rows = onControl,
                    .dates = {&documents.controlDate},
                    .columns = {Column{documents.number, "Номер"}, Column{documents.date, "Дата"},
                                Column{documents.name, "Наименование документа"}.wide(24),
                                Column{documents.executor, "Исполнитель"}.wide(14),
                                Column{documents.controlDate, "Дата контроля"}},
                    .noun = documentNoun,
                    .marked = "документы на контроле",
                    .shown = next[documents.controlDate]});
}

} // namespace tarvel::correspondence
