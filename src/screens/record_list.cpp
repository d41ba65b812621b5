#include "screens/record_list.h"

#include "core/error.h"
#include "screens/counting.h"
#include "screens/period.h"
#include "store/kept_writes.h"
#include "store/waiting.h"
#include "ui/typing.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>

namespace tarvel {

namespace {

/// What a filter's box shows, as the person chose it.
QString shownIn(const Editor& editor)
{
    const QWidget* box = editor.box();
    if (const auto* list = qobject_cast<const QComboBox*>(box))
        return list->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return spin->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* tick = qobject_cast<const QAbstractButton*>(box))
        return tick->isChecked() ? "да" : "нет";
    return {};
}

/// A filter that a busy file kept the list from reading is read once it is free (`Selection` reads it again), and
/// the boxes go on showing it: it is a choice put off, not one to make again, so it is told so, naming it.
[[noreturn]] void keptAsChosen(const Busy& busy, const FilterSource& by)
{
    QStringList chosen;
    if (const Unwritten* choice = Editor::choosing(); choice && !choice->field.isEmpty())
        chosen += QString("«%1» «%2»").arg(choice->field, choice->value);
    else if (by)
        for (const Editor* box : by->boxes)
            chosen += QString("«%1» «%2»").arg(box->caption(), shownIn(*box));
    const QString words =
        QString(busy.message()).replace(busyAdvice, "Список покажет выбранное, как только база данных освободится.");
    throw KeptBusy(chosen.isEmpty() ? words : "Выбрано: " + chosen.join(", ") + ". " + words);
}

} // namespace

RowText followedBy(const QString& prefix, const AnyField& field)
{
    return [prefix, &field](const Row& row) { return prefix + row.text(field); };
}

Search anyContains(std::vector<Expr<QString>> fields)
{
    return Search::narrowing([fields = std::move(fields)](const QString& text) {
        Filter found = noRow();
        for (const Expr<QString>& field : fields)
            found = found || containsIfGiven(field, text);
        return found;
    });
}

Search nameBegins(const Expr<QString>& field)
{
    return Search::narrowing([field](const QString& text) { return beginsWith(field, text); });
}

Search anyHolds(std::vector<Expr<QString>> fields)
{
    return Search::narrowing([fields = std::move(fields)](const QString& text) {
        Filter found = noRow();
        for (const Expr<QString>& field : fields)
            found = found || contains(field, text);
        return found;
    });
}

Search prefixMatch(const Expr<QString>& field)
{
    return Search::narrowing([field](const QString& text) { return agreesAtStart(field, text); });
}

RecordList::RecordList(Desk& desk, std::shared_ptr<Selection> rows, Columns columns, const LayoutMemory& memory)
    : Grid(std::move(rows), std::move(columns), desk.marks()), m_desk(desk)
{
    requireOwnColumns(this->rows().table(), this->columns());
    rememberLayout(*this, memory);
    // Not while a cell is open: the filter would close it unasked. It is made on the next freeing then.
    connect(&this->rows().db(), &Store::freeAgain, this, [this] {
        if (m_unmade && !isTyping())
            tolerate([this, unmade = *m_unmade] { makeAndShow(unmade.making, unmade.by, unmade.shown); });
        if (std::exchange(m_activeAgainBehind, false))
            becomeActive();
    });
}

Row RecordList::current() const
{
    rows().reread();
    return rows().current();
}

void RecordList::applyFilter(const Filter& filter, const FilterSource& by, bool staysOnRow)
{
    if (!finishCell())
        return;
    focusFirstColumn(); // or typing on in a search would write over a cell of the first row found
    showFilter(filter, by, staysOnRow);
}

void RecordList::applyFilter(const FilterMaking& making, const FilterSource& by, bool staysOnRow)
{
    if (!finishCell())
        return;
    focusFirstColumn();
    showFilter(making, by, staysOnRow);
}

void RecordList::showFilter(const FilterMaking& making, const FilterSource& by, bool staysOnRow)
{
    makeAndShow(making, by, staysOnRow ? Shown::OnTheRow : Shown::FromTheTop);
}

void RecordList::makeAndShow(const FilterMaking& making, const FilterSource& by, Shown shown,
                             const std::function<std::optional<Narrowing>()>& narrowing)
{
    if (!finishCell())
        return;
    m_unmade.reset(); // whatever was asked for before is asked for no longer
    std::optional<Filter> made;
    std::optional<Narrowing> narrowed;
    try {
        made = making();
        narrowed = narrowing ? narrowing() : std::nullopt;
    } catch (const Error& error) {
        // The boxes show what was asked for, so the list is to show it too as soon as it can be read: whole, as the
        // rows that a narrowing would have begun from may have changed by then.
        if (rows().db().waits().foundBusy()) {
            m_unmade = Unmade{making, by, shown};
            if (const auto* busy = dynamic_cast<const Busy*>(&error); busy && !dynamic_cast<const KeptBusy*>(busy))
                keptAsChosen(*busy, by);
        }
        throw;
    }
    if (narrowed)
        narrowFilter(*made, *narrowed, by);
    else
        showFilter(*made, by, shown == Shown::OnTheRow);
}

void RecordList::showFilter(const Filter& filter, const FilterSource& by, bool staysOnRow)
{
    m_unmade.reset();
    putInForce(filter, by, [&] {
        if (!staysOnRow)
            rows().show(filter);
        else if (rows().filter().sql() == filter.sql())
            rows().refresh(); // as asked for again, such as "Все записи": with what others have written since
        else
            rows().setFilter(filter);
    });
}

void RecordList::narrowFilter(const Filter& filter, const Narrowing& narrowing, const FilterSource& by)
{
    m_unmade.reset();
    putInForce(filter, by, [&] { rows().narrow(filter, narrowing); });
}

void RecordList::putInForce(const Filter& filter, const FilterSource& by, const Action& show)
{
    // Other rows would leave an open cell over a row that it does not belong to.
    if (!finishCell())
        return;
    m_filterInForce = by;
    m_filterApplied = filter.sql();
    try {
        show();
    } catch (const KeptBusy&) {
        throw;
    } catch (const Busy& busy) {
        keptAsChosen(busy, by);
    }
    markFiltersInForce();
}

FilterSource RecordList::filterShownBy(std::vector<Editor*> boxes, Action restored)
{
    if (m_filterSources.empty()) {
        // Whatever else replaces the filter, such as a new row that must be seen, puts the boxes out of force too.
        connect(&rows(), &Selection::reset, this, [this] { markFiltersInForce(); });
        connect(&rows(), &Selection::rowsChanged, this, [this] { markFiltersInForce(); });
    }
    m_filterSources.push_back(std::make_shared<FilterBoxes>(std::move(boxes), std::move(restored)));
    markFiltersInForce();
    return m_filterSources.back();
}

bool RecordList::isInForce(const FilterSource& by) const
{
    return by && by == m_filterInForce && rows().filter().sql() == m_filterApplied;
}

FiltersShown RecordList::filtersShown() const
{
    FiltersShown shown;
    for (const FilterSource& source : m_filterSources) {
        if (isInForce(source))
            shown.inForce = int(shown.values.size());
        auto& values = shown.values.emplace_back();
        for (const Editor* box : source->boxes)
            values.push_back(box->value());
    }
    return shown;
}

void RecordList::showFiltersAgain(const FiltersShown& shown)
{
    for (size_t each = 0; each < std::min(shown.values.size(), m_filterSources.size()); ++each) {
        const FilterBoxes& source = *m_filterSources[each];
        for (size_t box = 0; box < std::min(source.boxes.size(), shown.values[each].size()); ++box)
            source.boxes[box]->setValue(shown.values[each][box]);
        if (source.restored)
            source.restored();
    }
    const bool known = shown.inForce >= 0 && size_t(shown.inForce) < m_filterSources.size();
    m_filterInForce = known ? m_filterSources[size_t(shown.inForce)] : FilterSource();
    m_filterApplied = rows().filter().sql();
    markFiltersInForce();
}

void RecordList::markFiltersInForce()
{
    for (const FilterSource& source : m_filterSources) {
        const bool inForce = isInForce(source);
        for (const Editor* editor : source->boxes) {
            QWidget* box = editor->box();
            if (box->property("inForce").isValid() && box->property("inForce").toBool() == inForce)
                continue;
            box->setProperty("inForce", inForce);
            box->setAccessibleDescription(inForce ? QString() : "не применяется");
            // A box not yet shown takes its look at its first polish: polished here too, it would be styled twice.
            if (box->testAttribute(Qt::WA_WState_Polished)) {
                box->style()->unpolish(box);
                box->style()->polish(box);
            }
        }
    }
}

void RecordList::follow(std::function<void(const Row&)> update)
{
    // One function for all the signals, so that what it keeps between calls is kept once.
    const auto following = std::make_shared<Following>(std::move(update));
    const auto run = [this, following] {
        following->behind = !attempt([&] { following->update(rows().current()); }) && rows().db().waits().foundBusy();
    };
    for (const auto signal : {&Selection::currentChanged, &Selection::rowsChanged, &Selection::reset})
        connect(&rows(), signal, this, run);
    // What a busy file kept it from reading, such as the rows of another list, it reads once the file is free, as the
    // row asks: nobody asks again, since the row stays as it is.
    connect(&rows().db(), &Store::freeAgain, this, [this, following] {
        if (!following->behind)
            return;
        try {
            following->update(rows().current());
            following->behind = false;
        } catch (const Busy&) {
            // behind until the next freeing
        } catch (const Error& error) {
            following->behind = false;
            qWarning("%s", error.what());
        }
    });
    run();
}

Action RecordList::onCurrent(std::function<void(const Row&)> action, const QString& noRow)
{
    return [this, action = std::move(action), noRow] {
        if (const Row row = current())
            action(row);
        else if (!noRow.isEmpty())
            notice(noRow);
    };
}

void RecordList::appendAndType(const std::function<Values()>& values)
{
    rows().appendBy([&] { return m_desk.db.insert(rows().table(), values ? values() : Values()); });
    focusForTyping();
}

void RecordList::appendChosen(std::function<Values()> values, const Unwritten& chosen)
{
    const auto keep = [&] {
        // Each add is a choice of its own, kept by a key that lives as long as its write.
        const auto key = std::make_shared<const char>();
        const auto write = [key, &table = rows().table(), values](Store& db) {
            db.transaction([&] { db.insert(table, values()); });
        };
        const auto shown = [list = QPointer(this)] {
            if (list)
                tolerate([&] { list->rows().refresh(); }); // shown once written, where the list is still open
        };
        keepChosen(m_desk.db, key.get(), write, chosen, shown);
        return true;
    };
    // A lost display never returns to the wait, to keep it: it names the entry instead.
    const ActUnderWay underWay([&chosen] { return std::vector{chosen}; }, true);
    writeChoice([&] { appendAndType(values); }, keep);
}

void RecordList::revert()
{
    const bool refused = holdsRefusedValue();
    Grid::revert();
    // A new row whose first value is refused and given up leaves no empty row behind.
    if (refused)
        attempt([this] { rows().withdrawNewRow(); });
}

void RecordList::deleteCurrent(const Deletion& deletion)
{
    // A write where there is a row to delete; on an empty list it only looks.
    std::optional<AskedWrite> deleting;
    if (!rows().isEmpty())
        deleting.emplace();
    const Row row = current();
    const int index = rows().currentIndex();
    if (!ask(deletion.title, "Удалить эту запись?")) {
        rows().moveTo(deletion.noMovesOn ? index + 1 : index);
    } else if (row && rows().moveToRow(row.id())) {
        rows().db().transaction([&] {
            if (deletion.alsoRemoves)
                deletion.alsoRemoves(rows().db(), row);
            rows().removeCurrent();
        });
        if (deletion.logText)
            m_desk.log(deletion.logText(row));
        if (deletion.goesBack)
            rows().moveTo(index - 1);
    }
    setFocus();
}

Button& RecordList::addButton(const QString& caption, Action add)
{
    return button(caption, std::move(add)).writes().withIcon("plus-lg").shownIf(rows().access().add);
}

Button& RecordList::addChosenButton(const QString& caption, std::function<std::optional<Row>()> choose,
                                    std::function<Values(const Row&)> values, std::function<QString(const Row&)> named)
{
    const auto add = [this, caption, choose = std::move(choose), values = std::move(values), named = std::move(named)] {
        if (const std::optional<Row> chosen = choose())
            appendChosen(
                [values, chosen = *chosen] { return values(chosen); },
                {.window = screenTitle(*this), .field = caption, .fieldIs = "кнопка", .value = named(*chosen)});
    };
    return addButton(caption, add);
}

Button& RecordList::addingButton(const QString& caption)
{
    return addButton(caption, [this] {
        if (m_adding)
            m_adding();
    });
}

Button& RecordList::removingButton(const QString& caption)
{
    return button(caption,
                  [this] {
                      // A write where there is a row to delete, whether the list deletes it alone or with its file.
                      std::optional<AskedWrite> deleting;
                      if (!rows().isEmpty())
                          deleting.emplace();
                      if (m_removing)
                          m_removing();
                  })
        .withIcon("trash")
        .shownIf(rows().access().remove);
}

Button& RecordList::copyButton(const QString& caption, Action copy)
{
    return addButton(caption, std::move(copy)).withIcon("files");
}

Button& RecordList::deleteButton(const QString& caption, const Deletion& deletion)
{
    const auto remove = [this, deletion] { deleteCurrent(deletion); };
    return button(caption, remove).withIcon("trash").shownIf(rows().access().remove);
}

Button& RecordList::editToggle(const QString& logText)
{
    setLocked(true);
    const auto toggle = [this, logText](bool editing) {
        setLocked(!editing);
        if (editing && !logText.isEmpty())
            m_desk.log(logText);
        setFocus();
    };
    return toggleButton("Редактировать", "Сохранить", toggle).shownIf(rows().access().edit);
}

Button& RecordList::allRecordsButton(const Filter& filter, bool staysOnRow)
{
    return button("Все записи", [this, filter, staysOnRow] { applyFilter(filter, {}, staysOnRow); });
}

Editor& RecordList::searchBox(const QString& caption, Search search, const FilterSource& by)
{
    Editor& box = input(caption);
    // The arrows walk through what is found while the focus stays in the box.
    for (const auto& [key, by] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Up, -1}})
        new QShortcut(
            key, box.box(),
            [this, by = by] {
                if (finishCell())
                    rows().moveTo(rows().currentIndex() + by);
            },
            Qt::WidgetShortcut);
    return box.onTyping([this, &box, search = std::move(search), by, searched = std::make_shared<QString>()] {
        if (!finishCell())
            return;
        const auto text = box.get<QString>();
        const QString before = std::exchange(*searched, text);
        // A search may read as it makes its filter, such as the order that it finds in: made again once the file is
        // free, from what the box holds then.
        const FilterMaking making = [search, &box] { return search(box.get<QString>()); };
        // While this box's filter is in force and its text only grows at its end, what it finds is among what is
        // shown, but for what the search may find besides. A blank text may have found nothing at all.
        const auto narrowing = [this, &search, &before, &text]() -> std::optional<Narrowing> {
            const bool grown =
                !before.trimmed().isEmpty() && text.startsWith(before) && rows().filter().sql() == search(before).sql();
            return grown ? search.narrowing(before, text) : std::nullopt;
        };
        makeAndShow(making, by, Shown::FromTheTop, narrowing);
    });
}

Editor& RecordList::yearBox(const Expr<Date>& date, int shownYear)
{
    Editor& box = yearSpinner(input("Год", shownYear));
    const FilterSource by = filterShownBy({&box});
    return box.onChoice([this, &box, date, by] {
        JournalPeriod& shared = journalPeriod(m_desk);
        shared.year = box.get<int>();
        shared.isStart = false;
        showFilter(yearBegins(date, box.get<int>()), by);
    });
}

Editor& RecordList::colouringChoice(Highlight highlight)
{
    const QString on = "На контроле";
    Editor& choice = input("Выделение цветом", on).oneOf(textChoices({"Нет", "Желтые полосы", on}));
    setHighlight([&choice, on, highlight = std::move(highlight)](const Row& row) {
        return choice.get<QString>() == on ? highlight(row) : QColor();
    });
    return choice.onChange([this] { viewport()->update(); });
}

QLabel& RecordList::countLabel(const Noun& noun)
{
    QLabel& count = label({});
    count.setObjectName("count");
    keepCounting(count, rows(), rows().table(), [this, &count, noun] { count.setText(noun.counted(rows().size())); });
    return count;
}

bool RecordList::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked)
        m_blocked = type == QEvent::WindowBlocked;
    // Queued, so that the command which opened the dialog finishes with the rows as it knew them.
    const bool inFront = type == QEvent::Show || type == QEvent::WindowUnblocked || type == QEvent::WindowActivate;
    if (inFront && !std::exchange(m_activationQueued, true))
        QMetaObject::invokeMethod(this, [this] { becomeActive(); }, Qt::QueuedConnection);
    return Grid::event(event);
}

void RecordList::becomeActive()
{
    if (isVisible() && !m_blocked && !isTyping()) {
        // A message box would bring the list to the front once more, and so repeat a lasting failure for ever.
        try {
            rows().refresh();
            for (const Action& hook : m_onActiveAgain)
                hook();
        } catch (const Busy&) {
            // Only a glance, since a wait here would follow every other one: what it missed is taken in once the
            // file is free, as with the file free all along.
            m_activeAgainBehind = true;
        } catch (const Error& error) {
            notice(error.message(), 6);
        }
    }
    m_activationQueued = false;
}

RecordList& recordList(Desk& desk, const Query& rows, const Access& access, Columns columns, const LayoutMemory& memory)
{
    const auto selection = std::make_shared<Selection>(desk.db, rows, access, Selection::Reading::InBackground);
    return *new RecordList(desk, selection, std::move(columns), memory);
}

int nextCode(const Store& db, const Field<int>& code)
{
    return db.numberAfter(code, from(code.table()).withDeleted());
}

QString nextCode(const Store& db, const Field<QString>& code)
{
    return digits(db.numberAfter(asNumber(code), from(code.table()).withDeleted()));
}

} // namespace tarvel
