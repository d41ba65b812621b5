#include "correspondence/page.h"

#include "core/words.h"
#include "correspondence/card.h"
#include "correspondence/print.h"
#include "correspondence/rules/filters.h"
#include "data/correspondence.h"
#include "screens/period.h"
#include "ui/bounds.h"
#include "ui/controls.h"

#include <QEvent>

namespace tarvel::correspondence {

namespace {

/// The document type chosen last on any of the three pages: a row of the types' directory, none before the first.
const Kept<int> chosenType;

/// What the page's steps share once its list exists.
struct PageContext {
    PageDescription description;
    Numbering numbering;
    Columns columns;
    /// The page of the window for those who only read, whose cards are the read-only ones and whose cells open nothing.
    bool isInReadOnlyWindow = false;
};
using Context = std::shared_ptr<const PageContext>;

Values trimmedValues(const Row& model, const std::vector<FieldRef>& fields)
{
    Values values = model.values(fields);
    for (Assignment& value : values)
        if (QString* text = std::get_if<QString>(&value.value))
            *text = text->trimmed();
    return values;
}

void showCard(RecordList& list, const Context& page)
{
    showDocumentCard(list, page->description.kind);
}

/// A new document, or a copy of the current one, with the next number and key; its card opens on it.
void addDocument(RecordList& list, const Context& page, bool isCopy)
{
    Desk& desk = list.desk();
    Selection& rows = list.rows();
    const PageDescription& description = page->description;
    const DocumentFields& fields = description.fields;
    const Row model = isCopy ? list.current() : Row();
    if (isCopy && (!model || model[fields.key] == 0))
        return;
    const int organisation = desk.settings.basaooo;
    QString number;
    rows.appendBy([&] {
        // The registration number first, then the key: the order in which every workstation takes them.
        number = takeNumber(desk.db, organisation, description.kind, page->numbering);
        const bool keepsDate = isCopy && description.rules.copyDate == PageRules::CopyDate::Source;
        const Values own{{fields.key, desk.db.numbers().next(fields.counter)},
                         {fields.date, keepsDate ? model[fields.date] : desk.today()},
                         {fields.organisation, organisation},
                         {fields.number, number}};
        return desk.db.insert(fields.table, trimmedValues(model, description.parts.copied) + own
                                                + desk.creatorStamp(fields.visibility));
    });
    const PageTexts& texts = description.texts;
    desk.log(isCopy ? texts.copied + model.text(fields.number).trimmed() + ", новый номер " + number
                    : texts.added + number);
    showCard(list, page);
    rows.settleNewRow();
    if (!description.rules.keepsFilterAfterAdding)
        list.applyFilter(everyRow(), {}, true);
    list.setFocus();
}

/// "Карточка", and a double click on the number or the date.
void openCard(RecordList& list, const Context& page)
{
    const Row document = list.current();
    if (!document || document[page->description.fields.key] == 0)
        return notice("Выберите запись!");
    showCard(list, page);
    list.setFocus();
}

Commands documentCommands(RecordList& list, const Context& page)
{
    const PageTexts& texts = page->description.texts;
    const Deletion deletion{.logText = followedBy(texts.deleted, page->description.fields.number), .noMovesOn = true};
    return {"Документ",
            {list.addButton({}, [&list, page] { addDocument(list, page, false); }).withTip(texts.addTip),
             list.copyButton({}, [&list, page] { addDocument(list, page, true); }).withTip(texts.copyTip),
             list.deleteButton({}, deletion).withTip(texts.deleteTip),
             button("Карточка", [&list, page] { openCard(list, page); }).withIcon("card-text")}};
}

Item periodFilter(RecordList& list, const Context& page)
{
    JournalPeriod& period = journalPeriod(list.desk());
    QStringList names;
    for (int number = 1; number <= 12; ++number)
        names += monthName(number);
    Editor& year = yearSpinner(input("Год", period.year));
    Editor& month = input("Месяц", period.month).oneOf(numberedChoices(names, 1)).wide(10);
    const FilterSource by = list.filterShownBy({&year, &month});
    const Field<Date>& date = page->description.fields.date;
    // A page filters by what its own boxes show; the period last chosen is the one that every journal shares.
    const auto chosen = [&year, &month, &period, &date] {
        period = {year.get<int>(), month.get<int>()};
        return inMonth(date, period.year, period.month);
    };
    // A step or Enter hands the keyboard to the grid; a year typed and left keeps it where the person went.
    year.onChoice([&list, &year, chosen, by] {
        if (year.box()->hasFocus())
            list.applyFilter(chosen(), by);
        else
            list.showFilter(chosen(), by);
    });
    month.onChoice([&list, chosen, by] { list.applyFilter(chosen(), by); });
    // Another page or journal may have chosen another period meanwhile. A page shows it when it is made again, as its
    // boxes come back as they were; while the page stays open, its filter by period follows it, and its boxes show it.
    auto isNew = std::make_shared<bool>(true);
    list.onActiveAgain([&list, &year, &month, &period, &date, by, isNew] {
        const bool isMade = std::exchange(*isNew, false);
        const bool inForce = list.isInForce(by);
        if ((!isMade && !inForce) || (year.get<int>() == period.year && month.get<int>() == period.month))
            return;
        year.setValue(period.year);
        month.setValue(period.month);
        if (inForce)
            list.showFilter(inMonth(date, period.year, period.month), by, true);
    });
    return HBox{year, month};
}

Item typeFilter(RecordList& list, const Context& page)
{
    const RowChoice types(list.desk().db, "Тип Док.", from(tipdoc::table), {tipdoc::tipdoc1, tipdoc::ntip1});
    const FilterSource by = list.filterShownBy({&types.box()});
    const Field<QString>& type = page->description.fields.type;
    const bool beginsWith = page->description.rules.typeMatch == PageRules::TypeMatch::BeginsWith;
    const auto byType = [types, &type, beginsWith] {
        const QString name = types.chosen().text(tipdoc::tipdoc1).trimmed();
        return beginsWith ? beginsExactlyWith(trimmed(type), name) : sameName(type, name);
    };
    int& shared = list.desk().kept(chosenType);
    // Like the period, the type is the three pages' one: a type chosen on another page is this page's too.
    list.onActiveAgain([&list, types, by, byType, &shared] {
        if (!list.isInForce(by) || types.box().get<int>() == shared)
            return;
        types.box().setValue(shared);
        list.showFilter(byType, by, true);
    });
    return types.box().wide(24).onChoice([&list, types, by, byType, &shared] {
        shared = types.box().get<int>();
        list.applyFilter(byType, by);
    });
}

Button& searchButton(RecordList& list, const Context& page)
{
    const PageDescription& description = page->description;
    const PageTexts& texts = description.texts;
    Desk& desk = list.desk();
    std::vector<SearchMode> buttons;
    if (const auto& extended = description.parts.extendedSearch)
        buttons.push_back(SearchMode::asking("Расширенный поиск", [&desk, extended] { return extended(desk); }));
    return searchScreenButton(list, "ПОИСК",
                              {.name = texts.searchName,
                               .title = texts.searchTitle,
                               .modes = description.parts.searches(desk, page->numbering),
                               .blankTextSearches = true,
                               .firstMode = texts.firstSearch,
                               .buttons = std::move(buttons),
                               .dropDown = true,
                               .captions = {.choice = "Поиск по", .text = "Текст поиска", .find = "Поиск"}});
}

Items filterControls(RecordList& list, const Context& page)
{
    // "Все записи" leaves the document that was found current, now among all the others.
    return {periodFilter(list, page), typeFilter(list, page), list.allRecordsButton(everyRow(), true),
            searchButton(list, page)};
}

/// Opens the card from the number and the date; the other columns without a picker are typed in.
void openFromNumberAndDate(RecordList& list, const Context& page)
{
    list.setDoubleClick([&list, page] {
        const QModelIndex cell = list.currentIndex();
        if (!cell.isValid())
            return;
        const AnyField* field = list.columns()[cell.column()].field;
        const DocumentFields& fields = page->description.fields;
        if (field == &fields.number || field == &fields.date)
            openCard(list, page);
    });
}

/// Tells each time its widget is shown: when its window opens, or its page is chosen.
class ShownWatch : public QObject {
public:
    ShownWatch(QWidget& widget, std::function<void()> shown) : QObject(&widget), m_shown(std::move(shown))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_shown();
        return false;
    }

private:
    std::function<void()> m_shown;
};

/// A visit is the page coming to the front; a dialog that closes over it is none.
void logVisits(RecordList& list, const Context& page)
{
    new ShownWatch(list, [&list, page] {
        Desk& desk = list.desk();
        if (!page->description.rules.logsVisitsOnlyBeforeACard || !anyCardOpened(desk))
            desk.log(page->description.texts.visited + desk.settings.basaooo1.trimmed());
    });
}

FrameStep pageStep(const Context& page, bool isReadOnly)
{
    return [page, isReadOnly](Frame& frame, RecordList& list) {
        Desk& desk = list.desk();
        const DocumentFields& fields = page->description.fields;
        list.setHighlight([&desk, &fields](const Row& document) {
            return isOverdue(document, fields.control, fields.controlDate, desk.today()) ? desk.reminderColour()
                                                                                         : QColor();
        });
        list.sortOnRightClick();
        if (!page->isInReadOnlyWindow)
            openFromNumberAndDate(list, page);
        logVisits(list, page);
        frame.commands.push_back(documentCommands(list, page));
        // Beside the document's buttons, so that the wide row of details takes a line of its own. That row goes
        // without a caption: with the counts on its buttons it wraps at 800 pixels, and then the caption's line
        // would leave the list too little room.
        frame.commands.push_back({"Печать", {printControls(list, page->description.kind, page->numbering)}});
        if (page->description.parts.details)
            frame.commands.push_back({"", page->description.parts.details(list, isReadOnly)});
        frame.filters = filterControls(list, page);
        frame.above.push_back(hint("* RightClk на заголовок упорядочивает таблицу по соответствующему  столбцу;  "
                                   "порядок столбцов настраивается перетаскиванием заголовка"));
    };
}

} // namespace

SearchMode textSearch(QString caption, std::vector<Expr<QString>> fields)
{
    return {std::move(caption), Search::narrowing([fields = std::move(fields)](const QString& typed) {
                Filter any = noRow();
                for (const Expr<QString>& field : fields)
                    any = any || contains(field, typed.trimmed());
                return any;
            })};
}

SearchMode dateSearch(const Desk& desk, QString caption, const Expr<Date>& date)
{
    const QString name = caption; // of the range, beside the other dates' of the screen
    return SearchMode::boxed(std::move(caption), [date, &desk, name] {
        const Date today = desk.today();
        Editor& from = input("с даты", Date(today.year(), 1, 1));
        Editor& to = input("по дату", today);
        Bounds& range = bounds(from, to);
        range.setObjectName(name);
        const auto found = [&from, &to, &range, date] {
            range.require();
            // The empty date comes before every other: an empty upper bound admits only the rows without a date.
            return between(date, from.get<Date>(), to.get<Date>());
        };
        return std::pair<Item, std::function<Filter()>>{HBox{from, to, Stretch{}}, found};
    });
}

SearchMode numberSearch(const Desk& desk, const Expr<QString>& number, const Expr<Date>& date,
                        const Numbering& numbering)
{
    return SearchMode::boxed("Интервал номеров", [&desk, number, date, numbering] {
        Editor& from = input("с номера", 0).wide(8);
        Editor& to = input("по номер", 0).wide(8);
        Editor& inYear = input("за год", desk.today().year()).wide(6);
        const Bounds& range = bounds(from, to, {}, ZeroIs::ABound);
        return std::pair<Item, std::function<Filter()>>{
            HBox{from, to, inYear, Stretch{}}, [&from, &to, &inYear, &range, number, date, numbering] {
                range.require();
                return numbersWithin(number, date, numbering, inYear.get<int>(), from.get<int>(), to.get<int>());
            }};
    });
}

Query pageRows(const Workstation& ws, const DocumentFields& fields)
{
    return ws.visibleRows(fields.visibility)
        .where(fields.organisation == ws.settings.basaooo)
        .orderedBy(defaultOrder(fields));
}

Order defaultOrder(const DocumentFields& fields)
{
    return Order(fields.key).reversed();
}

Order numberOrder(const Field<QString>& number, const Numbering& numbering)
{
    if (numbering.prefix.isEmpty() && numbering.suffix.isEmpty())
        return Order(asNumber(number)).then(number);
    return Order(number);
}

Page correspondencePage(Desk& desk, const PageDescription& description, const Numbering& numbering, bool isReadOnly)
{
    const SectionRights& rights = desk.rights.*description.rights;
    const Columns columns = description.parts.columns(desk, numbering);
    const auto page = std::make_shared<const PageContext>(PageContext{description, numbering, columns, isReadOnly});
    const Query rows = pageRows(desk, description.fields);
    return {.caption = description.texts.caption,
            .rows = rights.open ? rows : rows.where(noRow()),
            .access = rights.open && !isReadOnly ? desk.access(rights) : Access::readOnly(),
            .columns = columns,
            .memory = description.parts.memory,
            .steps = {pageStep(page, isReadOnly || !desk.access(rights).edit)},
            .isEnabled = rights.open};
}

} // namespace tarvel::correspondence
