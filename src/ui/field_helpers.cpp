/*
 * Builds the line box, memo box and calendar that form fields use, and a dialog that picks a date.
 * Both text boxes go through one template, which replaces Qt's own context menu with a Russian one
 * that depends on whether the box is read-only. A dynamic property on the box, read at each
 * request, decides whether a read-only box still shows a menu.
 */
#include "ui/field_helpers.h"

#include "ui/dialog.h"
#include "ui/theme.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QToolButton>

namespace tarvel {

namespace {

const char* const menuWhileLocked = "tarvelMenuWhileLocked";

// A template because QLineEdit and QPlainTextEdit share these slots by name only, not through a
// common base class.
template <class Box>
Box* withShortcutMenu(Box* box)
{
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](const QPoint& at) {
        // Asked at each request, so a box locked or unlocked after it was made gets the right
        // menu: a locked one offers only copying and selecting.
        const bool locked = box->isReadOnly();
        if (locked && !box->property(menuWhileLocked).toBool())
            return;
        auto* menu = new QMenu(box);
        menu->setObjectName("vspl");
        // popup returns at once, so the menu must outlive this handler and deletes itself when
        // closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (!locked) {
            menu->addAction("Отменить ввод", box, &Box::undo);
            menu->addSeparator();
            menu->addAction("Вырезать", box, &Box::cut);
        }
        menu->addAction("Копировать", box, &Box::copy);
        if (!locked)
            menu->addAction("Вставить", box, &Box::paste);
        menu->addSeparator();
        menu->addAction("Выделить всё", box, &Box::selectAll);
        menu->popup(box->mapToGlobal(at));
    });
    return box;
}

} // namespace

QCalendarWidget* newCalendar()
{
    auto* calendar = new QCalendarWidget;
    calendar->setAccessibleName("Календарь");
    calendar->setLocale(QLocale::Russian);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setMinimumSize(320, 240);
    // QCalendarWidget gives its arrow buttons these object names, so they must match exactly.
    calendar->findChild<QToolButton*>("qt_calendar_prevmonth")->setIcon(icon("arrow-left", Qt::white));
    calendar->findChild<QToolButton*>("qt_calendar_nextmonth")->setIcon(icon("arrow-right", Qt::white));
    calendar->setStyleSheet("#qt_calendar_navigationbar { background: " + colours::accent.name()
                            + " } QToolButton { color: white; border: none; padding: 5px 10px }"
                              " QToolButton::menu-indicator { image: none }");
    QTextCharFormat weekend;
    weekend.setForeground(colours::alarm);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        calendar->setWeekdayTextFormat(day, weekend);
    return calendar;
}

std::optional<Date> kalendar0(Date shown)
{
    Dialog dialog("kalendar0", "Выбор даты");
    QCalendarWidget* calendar = newCalendar();
    calendar->setSelectedDate(shown.toQDate());
    // One click on a day accepts the dialog; activated does the same for Enter.
    QObject::connect(calendar, &QCalendarWidget::clicked, &dialog, &QDialog::accept);
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    dialog.setContent(calendar, {dialog.acceptButton(), dialog.closeButton("Отмена")});
    return dialog.run() ? std::optional(Date(calendar->selectedDate())) : std::nullopt;
}

QLineEdit* newLineBox()
{
    auto* box = new QLineEdit;
    box->setMaxLength(std::numeric_limits<int>::max()); // the usual limit cuts a pasted text without a word
    return withShortcutMenu(box);
}

QPlainTextEdit* newMemoBox()
{
    auto* box = new QPlainTextEdit;
    // Tab moves on to the next field instead of entering a tab character.
    box->setTabChangesFocus(true);
    return withShortcutMenu(box);
}

// Works before or after the box is locked, but only on boxes made by newLineBox or newMemoBox,
// whose menu handler reads the property.
void offerMenuWhileLocked(QWidget* box)
{
    box->setProperty(menuWhileLocked, true);
}

} // namespace tarvel
