/*
 * Asks the user for one search entry and its values, and turns them into a filter. All boxes are
 * created at once; the choice only changes which are visible, first before the dialog runs and
 * then at each change. Once the dialog is accepted, the entry's kind decides which boxes are read
 * and who builds the filter: the entry itself or, for numbers, the caller's function.
 */
#include "correspondence/search_dialog.h"

#include "ui/controls.h"
#include "ui/dialog.h"

namespace tarvel::correspondence {

namespace {

using EntryKind = DocumentSearch::Kind;

/// Every box of the dialog; the chosen entry shows the ones it needs.
struct SearchBoxes {
    Editor& text;
    Editor& fromDate;
    Editor& toDate;
    Editor& fromNumber;
    Editor& toNumber;
    Editor& year;

    // Sets every box each time, so those of the previous choice disappear. Asking and Fixed match
    // no test and leave them all hidden.
    void showFor(EntryKind kind) const
    {
        text.setVisible(kind == EntryKind::Text);
        for (Editor* box : {&fromDate, &toDate})
            box->setVisible(kind == EntryKind::Dates);
        for (Editor* box : {&fromNumber, &toNumber, &year})
            box->setVisible(kind == EntryKind::Numbers);
    }
};

} // namespace

std::optional<Filter> askSearch(Desk& desk, const PageTexts& texts, const std::vector<DocumentSearch>& entries,
                                const std::function<Filter(int year, int from, int to)>& numbers)
{
    QStringList captions;
    for (const DocumentSearch& entry : entries)
        captions += entry.caption;
    const Date today = desk.today();
    // The dates start as 1 January of the current year to today, the numbers as 0 to 0.
    const SearchBoxes boxes{
        .text = input(QString("Текст поиска")).wide(30),
        .fromDate = input("с даты", Date(today.year(), 1, 1)),
        .toDate = input("по дату", today),
        .fromNumber = input("с номера", 0).wide(8),
        .toNumber = input("по номер", 0).wide(8),
        .year = input("за год", today.year()).wide(6),
    };
    // indexOf gives -1 for a caption that is not among the entries, and max turns it into 0, the
    // first entry.
    Editor& choice = input("Поиск по", int(std::max(qsizetype(0), captions.indexOf(texts.firstSearch))))
                         .oneOf(numberedChoices(captions))
                         .wide(22);
    // The choice's value is an index into `entries`, so the captions must keep their order.
    // `entries` must not be empty, as at() would throw.
    const auto chosen = [&]() -> const DocumentSearch& { return entries.at(choice.get<int>()); };
    choice.onChange([&] { boxes.showFor(chosen().kind); });

    Dialog dialog(texts.searchName, texts.searchTitle);
    dialog.setContent(VBox{choice, boxes.text, HBox{boxes.fromDate, boxes.toDate, Stretch{}},
                           HBox{boxes.fromNumber, boxes.toNumber, boxes.year, Stretch{}}},
                      {dialog.acceptButton("Поиск"), dialog.closeButton("Отмена")});
    boxes.showFor(chosen().kind);
    if (!dialog.run())
        return std::nullopt;

    const DocumentSearch& entry = chosen();
    switch (entry.kind) {
    case EntryKind::Text: return entry.byText(boxes.text.get<QString>().trimmed());
    case EntryKind::Dates: return entry.byDates(boxes.fromDate.get<Date>(), boxes.toDate.get<Date>());
    case EntryKind::Numbers:
        return numbers(boxes.year.get<int>(), boxes.fromNumber.get<int>(), boxes.toNumber.get<int>());
    // May come back without a filter, which is passed on just like a closed dialog.
    case EntryKind::Asking: return entry.ask();
    case EntryKind::Fixed: break;
    }
    // A Fixed entry has its filter ready, and no box is read.
    return entry.filter;
}

} // namespace tarvel::correspondence
