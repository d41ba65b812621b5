#include "walk/entering.h"

#include "store/table.h"
#include "ui/typing.h"

#include <QApplication>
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

Typing* typingAround(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* typing = dynamic_cast<Typing*>(widget))
            return typing;
    }
    return nullptr;
}

} // namespace

EnteringTrial::EnteringTrial(Driver& user, std::function<void(const QString&)> report)
    : m_user(user), m_report(std::move(report))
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
    m_user.run(entry.enter);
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

// Each key in a turn of its own, as a person's come, to the window that has the keyboard.
void EnteringTrial::typeKeys(QWidget& window, const QString& text)
{
    m_user.run([window = QPointer(&window), text] {
        for (const QChar letter : text) {
            QMetaObject::invokeMethod(
                qApp,
                [window, key = Qt::Key(letter.unicode())] {
                    if (window)
                        QTest::keyClick(window->windowHandle(), key);
                },
                Qt::QueuedConnection);
        }
    });
}

} // namespace tarvel::walk
