#include "walk/keys.h"

#include "support/input.h"
#include "ui/editor.h"
#include "ui/grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

namespace tarvel::walk {
namespace {

/// What shows only while the program works, or pops up from a control: no window that a person types into.
bool isPassing(const QWidget& window)
{
    static const QStringList passing{"lockwait", "progress", "notice"};
    return window.windowType() == Qt::Popup || window.windowType() == Qt::ToolTip
           || passing.contains(window.objectName());
}

/// A box of `window` that a click gives the keyboard and in which letters show: a search or a filter, which writes
/// nothing. Where a modal window blocks it, any control that a click would give the focus: the click is dropped.
QWidget* boxToClickOn(const QWidget& window)
{
    for (const Editor* editor : shownOn<Editor>(window)) {
        QWidget* box = editor->box();
        if (!editor->writesRecord() && !editor->isReadOnly() && box->isEnabled() && qobject_cast<QLineEdit*>(box))
            return box;
    }
    if (!QApplication::activeModalWidget())
        return nullptr;
    for (QWidget* control : shownOn(window)) {
        if (control->isEnabled() && (control->focusPolicy() & Qt::ClickFocus))
            return control;
    }
    return nullptr;
}

/// What keys left in the fields of the record or a cell's box, as the walk drops them before its next move.
void dropTyped(QWidget& window)
{
    for (Editor* editor : shownOn<Editor>(window)) {
        if (editor->writesRecord() && editor->isModified())
            editor->revert();
    }
    for (Grid* grid : shownOn<Grid>(window))
        grid->revert();
}

QString focusIn(const QWidget* window)
{
    if (!window)
        return "closed";
    const QWidget* focus = window->focusWidget();
    return QString("focus %1 «%2»")
        .arg(window->findChildren<QWidget*>().indexOf(focus))
        .arg(focus ? textIn(*focus) : QString());
}

/// Where the click into `box` moves the focus of its window, rather than finding it there already.
void focusAwayFrom(const QWidget& box)
{
    QWidget* window = box.window();
    if (window->focusWidget() != &box)
        return;
    for (QWidget* control : shownOn(*window)) {
        if (control != &box && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus();
            return;
        }
    }
}

bool messageInFront()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
}

} // namespace

KeysTrial::KeysTrial(Driver& user, OtherWorkstation& other, std::function<bool()> hold,
                     std::function<void(const QString&)> report)
    : m_user(user), m_other(other), m_hold(std::move(hold)), m_report(std::move(report))
{}

void KeysTrial::operator()(QWidget& screen, const Move& move, const QString& key,
                           const std::function<void()>& closeDown)
{
    if (!move.box || !move.box->isVisible() || m_screens.contains(screen.objectName()))
        return;
    m_screens += screen.objectName();
    // Held first: a field of the record that the free run has written would not be written again.
    const std::optional<Ended> held = typeAcross(true, screen, move, closeDown);
    if (!held)
        return;
    const std::optional<Ended> free = typeAcross(false, screen, move, closeDown);
    if (!free)
        return;
    ++m_tried;
    if (*held != *free) {
        m_report(QString("%1: keys typed across windows while the file is held end\n    %2\n  where with the file "
                         "free they end\n    %3")
                     .arg(key, held->join(" | "), free->join(" | ")));
    }
}

std::optional<KeysTrial::Ended> KeysTrial::typeAcross(bool held, QWidget& screen, const Move& move,
                                                      const std::function<void()>& closeDown)
{
    // What a notice told of the moves is the walk's to look at, where they are made as usual.
    const auto run = [this](const Action& action) {
        m_user.takeNotices();
        m_user.run(action);
    };
    const QPointer<QWidget> at(&screen);
    const QPointer<QWidget> window = screen.window();
    // Each run begins where the walk stood: the box as it showed, a field of the record as it is stored.
    if (move.undo)
        run(move.undo);
    run([window] { dropTyped(*window); });
    QPointer<QWidget> opened;
    const QPointer<QWidget> beside = at && move.box ? boxBeside(screen, opened) : nullptr;
    if (!beside) {
        if (held)
            ++m_alone;
        return std::nullopt;
    }
    const QPointer<QWidget> besideWindow = beside->window();
    const QString besideText = textIn(*beside);
    run([window, beside] {
        focusAwayFrom(*beside);
        window->activateWindow();
    });
    if (held && !m_hold()) {
        if (opened)
            run([opened] { opened->close(); });
        return std::nullopt;
    }

    Typist person{window};
    run([&] {
        person.click(*beside);
        person.type("zz");
        move.make();
    });
    const bool waited = m_user.screenName() == u"lockwait";
    if (held)
        m_other.letGo();
    for (int turn = 0; turn < 40 && m_user.screenName() == u"lockwait"; ++turn)
        run([] {});
    m_user.takeNotices();
    if (!messageInFront())
        run([] {});
    const Ended ended{m_user.screenName(), "box «" + (move.box ? textIn(*move.box) : QString()) + "»",
                      "typed into: " + focusIn(window),
                      "beside: " + focusIn(besideWindow) + ", its box «" + (beside ? textIn(*beside) : QString())
                          + "»"};

    m_user.takeNotices();
    if (opened && !messageInFront())
        run([opened] { opened->close(); });
    closeDown();
    if (beside && textIn(*beside) != besideText)
        run([&] { typeOver(*beside, besideText); });
    if (window)
        run([window] { dropTyped(*window); });
    m_user.takeNotices();
    if (held && !waited)
        return std::nullopt;
    return ended;
}

QWidget* KeysTrial::boxBeside(const QWidget& screen, QPointer<QWidget>& opened)
{
    const QWidget* const window = screen.window();
    // The window behind the screen first, as a person would click into it, then the others, as they were named.
    QList<QWidget*> others = QApplication::topLevelWidgets();
    std::ranges::sort(others, {}, &QObject::objectName);
    if (QWidget* behind = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        others.prepend(behind);
    for (QWidget* other : others) {
        if (other == window || !other->isVisible() || isPassing(*other))
            continue;
        if (QWidget* box = boxToClickOn(*other))
            return box;
    }
    if (QApplication::activeModalWidget())
        return nullptr; // nothing else can be opened meanwhile
    try {
        m_user.takeNotices();
        m_user.menu("Сервис", "Журнал системных событий");
    } catch (const Missing&) {
        return nullptr; // not this person's
    }
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->objectName() == u"syssob")
            opened = other;
    }
    return opened ? boxToClickOn(*opened) : nullptr;
}

} // namespace tarvel::walk
