#include "walk/entering.h"

#include "store/table.h"
#include "ui/typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <iostream>

namespace tarvel::walk {
namespace {

/// Another text of the same kind, so that keys that went nowhere do not pass for keys taken: the last figure is the
/// next one.
QString otherThan(const QString& typed)
{
    QString other = typed;
    for (qsizetype at = other.size() - 1; at >= 0; --at) {
        if (other[at].isDigit()) {
            other[at] = QChar(u'0' + (other[at].digitValue() + 1) % 10);
            break;
        }
    }
    return other;
}

/// The same text with a Cyrillic «о» after its first figure, as typed for a nought by mistake: no value of any kind.
QString mixedOf(const QString& typed)
{
    return typed.left(1) + u'о' + typed.mid(1);
}

Typing* typingAround(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* typing = dynamic_cast<Typing*>(widget))
            return typing;
    }
    return nullptr;
}

} // namespace

EnteringTrial::EnteringTrial(Driver& user, Store& programs, std::function<void(const QString&)> report)
    : m_user(user), m_programs(programs), m_report(std::move(report))
{}

Action EnteringTrial::operator()(QWidget& screen, const Move& move, const QString& key)
{
    const QPointer<QWidget> at(&screen);
    for (const Entry& entry : move.entries) {
        if (!stillOn(at))
            return {};
        if (qEnvironmentVariableIsSet("WALK_TRACE"))
            std::cerr << "    entering " << qPrintable(key) << " by " << qPrintable(entry.way) << '\n';
        ++m_tried;
        comeInto(at, entry);
        if (!stillOn(at))
            return {};
        const QWidget* opened = move.openBox();
        const QString typed = opened && textIn(*opened) == move.typed ? otherThan(move.typed) : move.typed;
        typeKeys(*at->window(), typed);
        if (!stillOn(at))
            return {};
        const QWidget* box = move.openBox();
        if (!box)
            m_report(QString("%1: «%2» typed after %3 opens no box").arg(key, typed, entry.way));
        else if (textIn(*box) != typed)
            m_report(QString("%1: «%2» typed after %3 shows «%4»").arg(key, typed, entry.way, textIn(*box)));
        if (Typing* typing = typingAround(QApplication::focusWidget()))
            m_user.run([typing] { typing->revert(); });
        refusesUnreadable(at, move, entry, key);
    }
    if (move.field && move.field->table().holdsAtLeastZero(*move.field))
        typeBelowZero(at, move, key);
    return {};
}

void EnteringTrial::comeInto(const QPointer<QWidget>& screen, const Entry& entry)
{
    // There is no window manager to hand the focus back when a message closes. The walk's typing, which sends Tab
    // to the box itself, may have left another box's list of earlier texts popped up, which a person's Tab closes.
    m_user.run([window = screen->window()] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (!window->isActiveWindow())
            window->activateWindow();
    });
    // Its own copy: the way in may run in a later turn, within a window that the last one opened, once this trial has
    // gone on to the next move.
    m_user.run([entry] {
        if (entry.away)
            entry.away();
        entry.enter();
    });
}

void EnteringTrial::refusesUnreadable(const QPointer<QWidget>& at, const Move& move, const Entry& entry,
                                      const QString& key)
{
    if (!stillOn(at))
        return;
    comeInto(at, entry);
    if (!stillOn(at))
        return;
    const QString typed = mixedOf(move.typed);
    typeKeys(*at->window(), typed);
    QWidget* box = move.openBox();
    if (!stillOn(at) || !box)
        return;
    QStringList writes;
    const QMetaObject::Connection counting =
        QObject::connect(&m_programs, &Store::written, [&writes](const Table* table) { writes += table->name(); });
    m_user.press(Qt::Key_Tab);
    QStringList told = m_user.takeNotices();
    // The one box of its window, which Tab leaves for nothing: Enter is the way on then.
    const bool stayed = told.isEmpty() && box->hasFocus() && !box->property("refused").toBool();
    if (stayed) {
        m_user.press(Qt::Key_Return);
        told = m_user.takeNotices();
    }
    QObject::disconnect(counting);
    const QString way =
        QString("%1: «%2» typed after %3 and left by %4").arg(key, typed, entry.way, stayed ? "Enter" : "Tab");
    if (told.isEmpty())
        m_report(way + " is refused with no words");
    if (!writes.isEmpty())
        m_report(way + " writes " + writes.join(", "));
    if (!at || &m_user.screen() != at)
        return m_report(way + " takes the person elsewhere");
    if (move.openBox() != box || textIn(*box) != typed || !box->property("refused").toBool())
        m_report(way + " is not kept as typed, refused");
    // A cell's box is put back to what it opened with first, as given up refused the row that it opened for would go.
    if (auto* line = qobject_cast<QLineEdit*>(box); line && box->property("untouched").isValid())
        m_user.run([line] { line->setText(line->property("untouched").toString()); });
    if (Typing* typing = typingAround(box))
        m_user.run([typing] { typing->revert(); });
}

void EnteringTrial::typeBelowZero(const QPointer<QWidget>& screen, const Move& move, const QString& key)
{
    if (!stillOn(screen) || move.entries.empty())
        return;
    const QString typed = "-5";
    comeInto(screen, move.entries.front());
    if (!stillOn(screen))
        return;
    typeKeys(*screen->window(), typed);
    QWidget* box = stillOn(screen) ? move.openBox() : nullptr;
    if (!box || textIn(*box) != typed)
        return; // told as the ways of entering were
    ++m_belowZero;
    // Left as a person leaves it: a box by Tab, a grid's cell by Enter.
    m_user.run([box = QPointer(box), key = move.box ? Qt::Key_Tab : Qt::Key_Return] {
        if (box)
            QTest::keyClick(box, key);
    });
    static const QRegularExpression refusal("^«[^»]+» -5(,00)? меньше нуля\\.$");
    const auto* message = qobject_cast<const QMessageBox*>(&m_user.screen());
    if (!message || !refusal.match(message->text()).hasMatch()) {
        m_report(QString("%1: «%2» is taken below zero%3")
                     .arg(key, typed, message ? ", told as «" + message->text() + "»" : QString()));
        if (message)
            m_user.answer({});
    } else {
        m_user.answer(message->text());
        const QWidget* kept = move.openBox();
        if (!kept || textIn(*kept) != typed || !holdsFocus(*kept))
            m_report(QString("%1: the refused «%2» is not kept in its box").arg(key, typed));
    }
    if (Typing* typing = typingAround(QApplication::focusWidget()))
        m_user.run([typing] { typing->revert(); });
}

bool EnteringTrial::stillOn(const QPointer<QWidget>& screen)
{
    // A notice, as a rule's on leaving the box before, ends the trial of the move: the keys no longer went to the box
    // alone.
    return screen && &m_user.screen() == screen && m_user.takeNotices().isEmpty();
}

void EnteringTrial::typeKeys(QWidget& window, const QString& text)
{
    m_user.run([window = QPointer(&window), text] {
        if (window)
            typeKeyByKey(*window, text);
    });
}

} // namespace tarvel::walk
