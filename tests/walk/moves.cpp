#include "walk/moves.h"

#include "support/input.h"
#include "ui/activation.h"
#include "ui/editor.h"
#include "ui/grid.h"
#include "ui/typed_over.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

namespace tarvel::walk {
namespace {

/// Does something once, as the notice of a wait has come up and taken the keyboard, while it lives.
class OnNotice : public QObject {
public:
    explicit OnNotice(std::function<void()> act) : m_act(std::move(act)) { qApp->installEventFilter(this); }
    ~OnNotice() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->objectName() == u"lockwait" && m_act)
            std::exchange(m_act, {})();
        return false;
    }

private:
    std::function<void()> m_act;
};

constexpr int mostEntries = 30;
constexpr int mostRows = 8;

template <class... Widgets>
bool isOneOf(const QWidget* widget)
{
    return (qobject_cast<const Widgets*>(widget) || ...);
}

void collect(const QWidget& parent, QList<QWidget*>& found)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        found += widget;
        // Most widgets hold nothing, and asking each of them its kind took a good part of every look at a screen.
        if (!widget->children().isEmpty()
            && !isOneOf<QAbstractItemView, QAbstractSpinBox, QCalendarWidget, QComboBox, QLineEdit, QTabBar>(widget))
            collect(*widget, found);
    }
}

QList<QWidget*> widgetsOf(const QWidget& screen)
{
    QList<QWidget*> found;
    collect(screen, found);
    return found;
}

const Editor* editorOf(const QWidget& control)
{
    for (const QWidget* above = &control; !above->isWindow(); above = above->parentWidget()) {
        if (const auto* editor = dynamic_cast<const Editor*>(above))
            return editor;
    }
    return nullptr;
}

/// As far as a person can tell by looking.
Kind kindHeldBy(const Editor& editor)
{
    const auto opensCalendar = [](const QAbstractButton* button) { return button->toolTip() == u"Выбрать дату"; };
    if (editor.box()->inherits("QCheckBox"))
        return Kind::Logical;
    // Its own buttons: a box beside it, in it, has buttons of its own.
    if (std::ranges::any_of(editor.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly), opensCalendar))
        return Kind::Day;
    const Value value = editor.value();
    return std::holds_alternative<QString>(value)  ? Kind::Text
           : std::holds_alternative<double>(value) ? Kind::Real
                                                   : Kind::Number;
}

/// What goes into a record.
QString awkwardText(Kind kind)
{
    switch (kind) {
    case Kind::Text: return R"(О'Нил "5%_" <b>../)";
    case Kind::Day:
    case Kind::Moment: return "29.02.2024";
    case Kind::Real:
    case Kind::Amount: return "12,5";
    default: return "2";
    }
}

/// What finds many records. Figures and dates come in pairs, "from" and "to".
QString searchText(Kind kind, bool isUpperBound)
{
    switch (kind) {
    case Kind::Text: return "о";
    case Kind::Day:
    case Kind::Moment: return isUpperBound ? "31.12.2030" : "01.01.2015";
    default: return isUpperBound ? "999999999" : "1";
    }
}

void typeInto(QWidget& box, const QString& text)
{
    box.setFocus();
    typeOver(box, text);
}

void typeAndLeave(QWidget& box, const QString& text)
{
    typeInto(box, text);
    QTest::keyPress(&box, Qt::Key_Tab);
}

QPoint spotOf(QAbstractItemView& view, const QModelIndex& cell)
{
    view.scrollTo(cell);
    return view.visualRect(cell).center();
}

/// Takes the focus from a box, so that a click comes into it anew.
void leaveAlone(QWidget& box)
{
    if (box.hasFocus())
        box.clearFocus();
}

/// A click as the display server sends it, behind what the program does now: to the window, which the window manager
/// activates, at the middle of `box`.
void clickLater(const QPointer<QWidget>& box)
{
    QMetaObject::invokeMethod(
        qApp,
        [box] {
            if (!box)
                return;
            QWidget* window = box->window();
            window->activateWindow();
            clickInto(*window->windowHandle(), box->mapTo(window, box->rect().center()));
        },
        Qt::QueuedConnection);
}

/// The ways into a box that `typed` is typed into. Tab is as Tab brings it, whatever stands before it. A box whose
/// picker a gesture opens is not come into by that gesture: a click or a double click there is the picker's. A click
/// back into the box just left, with `typed`, comes during the wait that its leaving begins, where the file is held;
/// without `typed`, none.
std::vector<Entry> entriesOf(QWidget& box, std::optional<Gesture> picking, const QString& typed)
{
    const auto tab = [&box] { box.setFocus(Qt::TabFocusReason); };
    const auto click = [&box] { clickOn(middlePart(box), middlePart(box).rect().center()); };
    const auto away = [&box] { leaveAlone(box); };
    std::vector<Entry> entries{{"Tab", tab}};
    if (picking != Gesture::Click) {
        entries.push_back({"a click", click, away});
        entries.push_back({"a click into it open", [tab, click] {
                               tab();
                               click();
                           }});
        if (!typed.isEmpty())
            entries.push_back({"a click back into it just left, during the wait", [box = QPointer(&box), typed] {
                                   // Its own, since the walk may take its moves anew as the box is left.
                                   const QPointer<QWidget> at = box;
                                   const QString text = typed;
                                   bool clicked = false;
                                   {
                                       // Before the keys that the way's own notice sends on, as it was made first.
                                       const OnNotice back([&clicked, at] {
                                           clicked = true;
                                           if (at)
                                               clickLater(&middlePart(*at));
                                       });
                                       typeAndLeave(*at, text);
                                   }
                                   // What its leaving did may have closed it; where Tab leaves for nothing, the
                                   // click comes into it anew all the same.
                                   if (!clicked && at) {
                                       leaveAlone(*at);
                                       clickOn(middlePart(*at), middlePart(*at).rect().center());
                                   }
                               }});
    }
    if (!picking)
        entries.push_back(
            {"a double click", [&box] { doubleClickOn(middlePart(box), middlePart(box).rect().center()); }, away});
    return entries;
}

/// A cell that opens a box to type into.
bool opensForTyping(Grid& grid, const QModelIndex& cell)
{
    if (!cell.isValid())
        return false;
    const Column& column = grid.columns()[cell.column()];
    return grid.mayChange(cell) && column.kind() != Kind::Logical && !column.pick && !column.press && !column.isInert;
}

/// The ways into a grid's cell. Typing at once leaves the first key to open it; Tab comes from the cell before it,
/// where that opens too.
std::vector<Entry> entriesOf(Grid& grid, const QModelIndex& cell)
{
    const auto standOn = [&grid](const QModelIndex& at) {
        grid.setFocus();
        grid.setCurrentIndex(at);
    };
    const auto open = [&grid, standOn](const QModelIndex& at) {
        standOn(at);
        QTest::keyClick(&grid, Qt::Key_F2);
    };
    std::vector<Entry> entries{{"typing at once", [standOn, cell] { standOn(cell); }},
                               {"F2", [open, cell] { open(cell); }},
                               {"a click into it open", [&grid, open, cell] {
                                    open(cell);
                                    if (QWidget* box = grid.indexWidget(cell))
                                        clickOn(*box, box->rect().center());
                                }}};
    const QHeaderView& header = *grid.horizontalHeader();
    int place = header.visualIndex(cell.column()) - 1;
    while (place >= 0 && grid.isColumnHidden(header.logicalIndex(place)))
        --place;
    const QModelIndex before = place < 0 ? QModelIndex() : cell.siblingAtColumn(header.logicalIndex(place));
    if (opensForTyping(grid, before))
        entries.push_back({"Tab", [&grid, open, before] {
                               open(before);
                               if (QWidget* box = grid.indexWidget(before))
                                   QTest::keyClick(box, Qt::Key_Tab);
                           }});
    // Where a double click does something of the grid's own, it is no way into the cell.
    if (!grid.actsOnDoubleClick())
        entries.push_back({"a double click", [&grid, standOn, cell] {
                               standOn(cell);
                               doubleClickOn(*grid.viewport(), spotOf(grid, cell));
                           }});
    return entries;
}

Turn turnOf(const QAbstractButton& button)
{
    static const QRegularExpression leaving("^(выход|отмена|закрыть)$", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression adding("^(Добав|Созда|Скопир|Копир|Нов)");
    if (button.isCheckable())
        return Turn::Changing;
    if (button.property("primary").toBool())
        return Turn::Accepting;
    if (nameOf(button).contains(leaving))
        return Turn::Leaving;
    return nameOf(button).contains(adding) ? Turn::Adding : Turn::Buttons;
}

/// The ticks in one row with a button choose what it does, so each state of theirs makes another move.
QString ticksBeside(QAbstractButton& button)
{
    QString ticks;
    for (const QHBoxLayout* row : button.parentWidget()->findChildren<QHBoxLayout*>()) {
        for (int index = row->indexOf(&button); index >= 0 && index < row->count(); ++index) {
            const auto* editor = dynamic_cast<Editor*>(row->itemAt(index)->widget());
            if (editor && kindHeldBy(*editor) == Kind::Logical && !editor->writesRecord())
                ticks += editor->get<bool>() ? " ☑" : " ☐";
        }
    }
    return ticks;
}

/// A tick is put back by a click on it again, an option by a click on the one chosen before.
Action putBack(QAbstractButton& button)
{
    QAbstractButton* chosen = &button;
    if (button.autoExclusive()) {
        for (QAbstractButton* option : button.parentWidget()->findChildren<QAbstractButton*>()) {
            if (option->autoExclusive() && option->isChecked())
                chosen = option;
        }
    }
    return [chosen = QPointer(chosen)] {
        if (chosen)
            clickOn(*chosen, {8, chosen->height() / 2});
    };
}

/// The last line of a list that a person ticks, as the rights of an account.
QModelIndex lastTicked(const QAbstractItemModel& model, const QModelIndex& parent = {})
{
    for (int line = model.rowCount(parent) - 1; line >= 0; --line) {
        const QModelIndex index = model.index(line, 0, parent);
        if (const QModelIndex within = lastTicked(model, index); within.isValid())
            return within;
        if (model.flags(index).testFlag(Qt::ItemIsUserCheckable) && index.data(Qt::CheckStateRole).isValid())
            return index;
    }
    return {};
}

class Survey {
public:
    explicit Survey(QWidget& screen)
        : m_grids(shownOn<Grid>(screen)), m_isJournal(!screen.isWindow() && !m_grids.isEmpty())
    {
        for (QWidget* widget : widgetsOf(screen)) {
            if (isOneOf<QAbstractButton, QAbstractItemView, QComboBox, QLineEdit, QPlainTextEdit, QSpinBox, QTabBar>(
                    widget))
                add(*widget);
        }
        const auto accepting = std::ranges::find(moves, Turn::Accepting, &Move::turn);
        if (accepting != moves.end() && m_asksForInput && m_grids.isEmpty()) {
            const Move accept = *accepting;
            moves.push_back({accept.name + " at once", Turn::Untouched, accept.make});
            moves.push_back({accept.name + " when filled in", Turn::Buttons, accept.make});
        }
    }

    std::vector<Move> moves;

private:
    /// Hidden controls are counted too, so that the others keep their names.
    QString uniqueName(const QWidget& control, const Editor* editor)
    {
        static const QRegularExpression count(R"( ?\(\d+\))");
        QString name = nameOf(control).remove(count);
        if (editor && editor->box() != &control)
            name.prepend(editor->caption() + ": ");
        const int nth = ++m_namesakes[name];
        return nth == 1 ? name : QString("%1 #%2").arg(name).arg(nth);
    }

    void add(QWidget& control)
    {
        const Editor* editor = editorOf(control);
        const QString name = uniqueName(control, editor);
        if (!control.isVisible() || !control.isEnabled() || control.property("readOnly").toBool())
            return;
        const bool isBound = editor && editor->writesRecord();
        m_asksForInput |= editor && !isBound;

        if (auto* button = qobject_cast<QAbstractButton*>(&control))
            addButton(*button, name);
        else if (auto* tabs = qobject_cast<QTabBar*>(&control))
            addTabs(*tabs, name);
        else if (auto* list = qobject_cast<QComboBox*>(&control))
            addEntries(*list, name, isBound);
        else if (auto* grid = qobject_cast<Grid*>(&control))
            addCells(*grid, name);
        else if (auto* view = qobject_cast<QAbstractItemView*>(&control))
            addLastLine(*view, name);
        else if (auto* spinner = qobject_cast<QSpinBox*>(&control))
            addSpinner(*spinner, name, isBound);
        else if (editor)
            addTyping(*editor, name);
    }

    void addButton(QAbstractButton& button, QString name)
    {
        // A command is tried on an empty list, and again once the list has a row.
        const Turn turn = turnOf(button);
        if (turn == Turn::Buttons && !editorOf(button) && m_grids.size() == 1 && m_grids.first()->rows().isEmpty())
            name += " without a row";
        const Action click = [&button] { clickOn(button, {8, button.height() / 2}); };
        moves.push_back({turn == Turn::Buttons ? name + ticksBeside(button) : name, turn, click, false,
                         button.isCheckable() ? putBack(button) : Action()});
        const Editor* editor = editorOf(button);
        moves.back().chooses = button.isCheckable() && editor && editor->field();
        moves.back().sets = button.isCheckable() && editor;
        if (m_isJournal && name.startsWith("Карточка"))
            addEachRow(name, click);
    }

    /// Records of different kinds have different cards.
    void addEachRow(const QString& name, const Action& click)
    {
        Selection& rows = m_grids.first()->rows();
        for (int row = 1; row < std::min(rows.size(), mostRows); ++row) {
            const auto clickOnRow = [&rows, row, click] {
                rows.moveTo(row);
                click();
            };
            moves.push_back({QString("%1 on row %2").arg(name).arg(row + 1), Turn::Buttons, clickOnRow});
        }
    }

    void addTabs(QTabBar& tabs, const QString& name)
    {
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.isTabVisible(tab) && tabs.isTabEnabled(tab))
                moves.push_back({QString("%1 tab %2").arg(name).arg(tab + 1), Turn::Tabs,
                                 [&tabs, tab] { tabs.setCurrentIndex(tab); }, true,
                                 [tabs = QPointer(&tabs), shown = tabs.currentIndex()] {
                                     if (tabs)
                                         tabs->setCurrentIndex(shown);
                                 }});
        }
    }

    /// Any entry of a filter may run code of its own; the entries of a field only differ in the value.
    void addEntries(QComboBox& list, const QString& name, bool isBound)
    {
        const int count = std::min(list.count(), mostEntries);
        const auto chooser = [&list](int entry) {
            return [&list, entry] {
                list.setCurrentIndex(entry);
                emit list.activated(entry);
            };
        };
        // Undone after another move, whose aftermath may have made the list anew. Where nothing is chosen, a person
        // cannot choose nothing again. A field's entry is undone too, which writes the entry chosen before.
        const int chosen = list.currentIndex();
        const Action undo = [list = QPointer(&list), chosen] {
            if (list && chosen >= 0 && chosen < list->count()) {
                list->setCurrentIndex(chosen);
                emit list->activated(chosen);
            }
        };
        for (int entry = isBound ? std::max(count - 1, 0) : 0; entry < count; ++entry) {
            moves.push_back({isBound ? name : QString("%1 entry %2").arg(name).arg(entry + 1), Turn::Changing,
                             chooser(entry), false, chosen < 0 ? Action() : undo});
            moves.back().chooses = editorOf(list) && editorOf(list)->field();
            moves.back().sets = editorOf(list) != nullptr;
        }
    }

    /// Each is typed into after each way of coming into it. One that chooses as each digit is typed is
    /// typed into key by key, as a person types: the digits after the first come while the choice of the first may be
    /// waiting.
    void addSpinner(QSpinBox& spinner, const QString& name, bool isBound)
    {
        moves.push_back({name, Turn::Changing, [&spinner] { QTest::keyPress(&spinner, Qt::Key_Down); }});
        QString typed = QString::number(std::clamp(2019, spinner.minimum(), spinner.maximum()));
        // A filter's other number, so that the typing chooses something; a record's stays, so that the move looked
        // for again once a trial has stored it types the same.
        if (!isBound && typed == spinner.text() && spinner.minimum() < spinner.maximum())
            typed = QString::number(spinner.value() == spinner.minimum() ? spinner.maximum() : spinner.minimum());
        const QString shown = spinner.text();
        const Action typeKeys = [&spinner, typed] {
            spinner.setFocus();
            QTest::keyClick(&spinner, Qt::Key_A, Qt::ControlModifier);
            for (const QChar digit : typed + '\t')
                QMetaObject::invokeMethod(
                    &spinner,
                    [&spinner, digit] {
                        QTest::keyClick(&spinner, digit == u'\t' ? Qt::Key_Tab : Qt::Key(digit.unicode()));
                    },
                    Qt::QueuedConnection);
        };
        const Action putBack = [spinner = QPointer(&spinner), shown] {
            if (spinner)
                typeAndLeave(*spinner, shown);
        };
        const bool takesTyping = spinner.minimum() < spinner.maximum();
        moves.push_back({name + " typed", isBound ? Turn::Changing : Turn::Filling,
                         spinner.keyboardTracking() ? typeKeys : [&spinner, typed] { typeAndLeave(spinner, typed); },
                         !isBound && m_grids.isEmpty(), isBound ? Action() : putBack, &spinner, typed,
                         isBound ? [&spinner, typed] { typeInto(spinner, typed); } : Action(),
                         takesTyping ? entriesOf(spinner, std::nullopt, typed) : std::vector<Entry>(),
                         [&spinner] { return &spinner; }});
    }

    void addTyping(const Editor& editor, const QString& name)
    {
        QWidget& box = *editor.box();
        const Kind kind = kindHeldBy(editor);
        if (editor.writesRecord()) {
            const QString text = awkwardText(kind);
            const bool typedOver = isTypedOver(kind) && qobject_cast<QLineEdit*>(&box);
            return moves.push_back({name,
                                    Turn::Changing,
                                    [&box, text] { typeAndLeave(box, text); },
                                    false,
                                    {},
                                    &box,
                                    text,
                                    [&box, text] { typeInto(box, text); },
                                    typedOver ? entriesOf(box, editor.pickGesture(), text) : std::vector<Entry>(),
                                    [&box] { return &box; },
                                    {},
                                    {},
                                    editor.field(),
                                    editor.rows()});
        }
        const QString text = searchText(kind, m_boxes[kind]++ % 2 == 1);
        const QString shown = textIn(box);
        // A prompt's figure or date is come into by each way too, as a record's is.
        const bool typedOver = isTypedOver(kind) && qobject_cast<QLineEdit*>(&box);
        if (kind != Kind::Text || isBlank(editor.value()))
            moves.push_back({name,
                             Turn::Filling,
                             [&box, text] { typeAndLeave(box, text); },
                             m_grids.isEmpty(),
                             [box = QPointer(&box), shown] {
                                 if (box)
                                     typeAndLeave(*box, shown);
                             },
                             &box,
                             text,
                             {},
                             typedOver ? entriesOf(box, editor.pickGesture(), text) : std::vector<Entry>(),
                             [&box] { return &box; }});
    }

    void addLastLine(QAbstractItemView& view, const QString& name)
    {
        QModelIndex last;
        while (const int lines = view.model()->rowCount(last))
            last = view.model()->index(lines - 1, 0, last);
        if (!last.isValid())
            return;
        moves.push_back({name, Turn::Filling, [&view, last] { clickOn(*view.viewport(), spotOf(view, last)); }, true});
        moves.push_back({name + " double click", Turn::Changing,
                         [&view, last] { doubleClickOn(*view.viewport(), spotOf(view, last)); }});
        if (const QModelIndex ticked = lastTicked(*view.model()); ticked.isValid()) {
            const Action tick = [view = QPointer(&view), line = QPersistentModelIndex(ticked)] {
                if (!view || !line.isValid())
                    return;
                view->setFocus();
                view->setCurrentIndex(line);
                QTest::keyClick(view, Qt::Key_Space);
            };
            moves.push_back({name + " tick", Turn::Changing, tick, false, tick});
        }
    }

    void addCells(Grid& grid, const QString& name)
    {
        QModelIndex plain;
        for (int index = 0; index < int(grid.columns().size()); ++index) {
            if (grid.isColumnHidden(index))
                continue;
            const Column& column = grid.columns()[index];
            const QString cellName = QString("%1, column %2 \"%3\"").arg(name).arg(index + 1).arg(column.header);
            if (column.order)
                addHeader(grid, index, cellName);
            const QModelIndex cell = grid.model()->index(grid.rows().currentIndex(), index);
            if (cell.isValid())
                addCell(grid, cell, cellName);
            if (!plain.isValid() && !column.pick && !column.press && !column.isInert)
                plain = cell;
        }
        if (plain.isValid())
            moves.push_back({name + " double click", Turn::Changing,
                             [&grid, plain] { doubleClickOn(*grid.viewport(), spotOf(grid, plain)); }});
        addNextRow(grid, name);
    }

    /// A list whose current row chooses what another one shows, such as a period its hearings, reads as it moves.
    void addNextRow(Grid& grid, const QString& name)
    {
        if (grid.rows().currentIndex() < 0 || grid.rows().currentIndex() + 1 >= grid.rows().size())
            return;
        const auto press = [grid = QPointer(&grid)](Qt::Key key) {
            if (!grid)
                return;
            grid->setFocus();
            QTest::keyClick(grid, key);
        };
        moves.push_back(
            {name + " next row", Turn::Cells, [press] { press(Qt::Key_Down); }, false, [press] { press(Qt::Key_Up); }});
    }

    void addHeader(Grid& grid, int column, const QString& name)
    {
        const auto sort = [&grid, column] { emit grid.horizontalHeader()->sectionClicked(column); };
        moves.push_back({name + " header", Turn::Changing, sort});
    }

    void addCell(Grid& grid, const QModelIndex& cell, const QString& name)
    {
        const Column& column = grid.columns()[cell.column()];
        const Action click = [&grid, cell] { clickOn(*grid.viewport(), spotOf(grid, cell)); };
        const Action doubleClick = [&grid, cell] { doubleClickOn(*grid.viewport(), spotOf(grid, cell)); };
        const Action typeOnly = [&grid, cell, kind = column.kind()] {
            grid.setFocus();
            grid.setCurrentIndex(cell);
            QTest::keyPress(&grid, Qt::Key_F2);
            if (QWidget* box = grid.indexWidget(cell))
                typeOver(*box, awkwardText(kind));
        };
        const Action type = [&grid, typeOnly] {
            typeOnly();
            grid.commit();
        };
        if (column.press)
            moves.push_back({name, Turn::Cells, click});
        else if (!grid.mayChange(cell))
            return;
        else if (column.pick)
            moves.push_back({name, Turn::Cells, column.gesture == Gesture::Click ? click : doubleClick});
        else if (column.kind() == Kind::Logical) {
            moves.push_back(
                {name, Turn::Cells, click, false, [grid = QPointer(&grid), cell = QPersistentModelIndex(cell)] {
                     if (grid && cell.isValid())
                         clickOn(*grid->viewport(), spotOf(*grid, cell));
                 }});
            moves.back().chooses = true;
        } else
            moves.push_back(
                {name,
                 Turn::Cells,
                 type,
                 false,
                 {},
                 {},
                 awkwardText(column.kind()),
                 typeOnly,
                 isTypedOver(column.kind()) && !column.isMultiline ? entriesOf(grid, cell) : std::vector<Entry>(),
                 [&grid, cell] { return grid.indexWidget(cell); },
                 &grid,
                 cell,
                 column.field,
                 &grid.rows()});
    }

    QList<Grid*> m_grids;
    bool m_isJournal;
    QHash<QString, int> m_namesakes;
    std::map<Kind, int> m_boxes;
    bool m_asksForInput = false;
};

} // namespace

std::vector<Move> movesOn(QWidget& screen)
{
    return Survey(screen).moves;
}

QList<QWidget*> shownOn(const QWidget& screen)
{
    QList<QWidget*> widgets = widgetsOf(screen);
    widgets.removeIf(std::not_fn(&QWidget::isVisible));
    return widgets;
}

QString textIn(const QWidget& box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(&box))
        return lines->toPlainText();
    if (const auto* list = qobject_cast<const QComboBox*>(&box))
        return list->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        return spin->text();
    return {};
}

namespace {

/// Turns the pages around the box to it, so that it can take the keyboard as a person's click gives it.
void bringToFront(QWidget& box)
{
    for (QWidget* part = &box; part && !part->isWindow(); part = part->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(part->parentWidget()))
            pages->setCurrentWidget(part);
    }
    activateAtOnce(box.window());
    box.setFocus();
}

} // namespace

std::function<void(const QString&)> typingOver(const Move& move)
{
    if (move.box) {
        return [box = move.box](const QString& text) {
            if (!box)
                return;
            bringToFront(*box);
            typeOver(*box, text);
            QTest::keyPress(box, Qt::Key_Tab);
        };
    }
    if (move.grid && move.cell.isValid()) {
        return [grid = move.grid, cell = move.cell](const QString& text) {
            if (!grid || !cell.isValid())
                return;
            grid->setFocus();
            grid->setCurrentIndex(cell);
            QTest::keyPress(grid, Qt::Key_F2);
            if (QWidget* box = grid->indexWidget(cell))
                typeOver(*box, text);
            grid->commit();
        };
    }
    return [](const QString&) {};
}

namespace {

/// As the display server sends a key: to the window that has the keyboard then, such as a wait's notice that has come
/// up meanwhile, which a key sent to the window behind it would never reach.
void pressLater(const QPointer<QWidget>& window, Qt::Key key, const QString& text)
{
    QMetaObject::invokeMethod(
        qApp,
        [window, key, text] {
            QWindow* keyboard = QGuiApplication::focusWindow();
            if (!keyboard && window)
                keyboard = window->windowHandle();
            if (keyboard)
                QTest::sendKeyEvent(QTest::Click, keyboard, key, text, Qt::NoModifier);
        },
        Qt::QueuedConnection);
}

} // namespace

void typeKeyByKey(QWidget& window, const QString& text)
{
    // With its text, which a letter beyond the ASCII ones would otherwise go without.
    for (const QChar letter : text)
        pressLater(&window, Qt::Key(letter.toUpper().unicode()), QString(letter));
}

Qt::Key leavingKey(const Move& move)
{
    return move.box ? Qt::Key_Tab : Qt::Key_Return;
}

Action enteredBy(const Move& move, const Entry& entry)
{
    const QPointer<QWidget> at = move.box ? move.box.data() : move.grid.data();
    return [at, enter = entry.enter, typed = move.typed, leaving = leavingKey(move)] {
        if (!at)
            return;
        const QPointer<QWidget> window = at->window();
        const auto typeOn = [window, typed, leaving] {
            if (!window)
                return;
            typeKeyByKey(*window, typed);
            pressLater(window, leaving, {});
        };
        // A way in that waits, as F2 for a cell that reads first, has the person type on meanwhile, as they do without
        // looking: the keys come while it waits, not once it is over.
        bool waited = false;
        {
            const OnNotice meanwhile([&waited, typeOn] {
                waited = true;
                typeOn();
            });
            enter();
        }
        if (!waited)
            typeOn();
    };
}

QString editorKindOf(const Move& move)
{
    if (move.grid && move.cell.isValid())
        return QString("cell %1").arg(int(move.grid->columns()[move.cell.column()].kind()));
    if (!move.box)
        return {};
    const Editor* editor = around<Editor>(move.box);
    return QString("%1 %2").arg(move.box->metaObject()->className()).arg(editor ? int(kindHeldBy(*editor)) : -1);
}

void giveUpTyped()
{
    if (auto* typing = around<Typing>(QApplication::focusWidget()))
        typing->revert();
}

QString captionOf(const Move& move)
{
    if (const auto* editor = around<Editor>(move.box))
        return editor->caption();
    if (move.grid && move.cell.isValid())
        return move.grid->columns()[move.cell.column()].header;
    return {};
}

QString nameOf(const QWidget& control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (button && std::ranges::any_of(button->text(), [](QChar sign) { return sign.isLetterOrNumber(); }))
        return button->text();
    return control.accessibleName().isEmpty() ? control.toolTip() : control.accessibleName();
}

} // namespace tarvel::walk
