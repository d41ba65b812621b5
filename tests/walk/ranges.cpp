/*
 * Makes the walk enter a range backwards once before it goes on with its own move. The trial finds
 * the range that the move's box belongs to, types a fixed pair of bounds, presses the button that
 * takes them and compares the resulting message word for word. It then checks that the prompt
 * still shows both texts and restores the earlier values. The sets of declared and tried ranges
 * share one naming, so that they can be compared.
 */
#include "walk/ranges.h"

#include "support/input.h"
#include "ui/bounds.h"
#include "ui/editor.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

namespace tarvel::walk {
namespace {

QString rangeName(const Bounds& range)
{
    // The object name tells apart ranges of one window whose boxes have the same captions; without
    // one the name is just window and captions.
    const QString mode = range.objectName().isEmpty() ? QString() : range.objectName() + ": ";
    return QString("%1: %2%3 – %4")
        .arg(range.from().window()->objectName(), mode, range.from().caption(), range.to().caption());
}

/// An end before its start, and the words that must refuse it.
struct Reversed {
    QString start;
    QString end;
    QString told;
};

// The refusal is kept whole, so a change to the program's wording or number format must be made
// here too: an amount typed as 500,00 has to come back as 500,00, not 500.
Reversed reversedOf(Kind kind)
{
    switch (kind) {
    case Kind::Day: return {"31.12.2024", "01.01.2024", "Начало периода 31.12.2024 позже его конца 01.01.2024."};
    case Kind::Amount: return {"500,00", "100,00", "Начало интервала 500,00 больше его конца 100,00."};
    default: return {"500", "100", "Начало интервала 500 больше его конца 100."};
    }
}

// Tab takes the keyboard out of the box, as a user would on finishing the entry.
void typeAndLeave(QWidget& box, const QString& text)
{
    box.setFocus();
    typeOver(box, text);
    QTest::keyPress(&box, Qt::Key_Tab);
}

/// The button of the prompt that takes the range: the one named, or else the main one.
QAbstractButton* takerOf(const Bounds& range)
{
    // Hidden buttons are passed over. A range that names no takers falls to the default push
    // button; one that names some accepts the first visible button so named.
    for (auto* button : range.from().window()->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        const auto* push = qobject_cast<const QPushButton*>(button);
        if (range.takers().isEmpty() ? push && push->isDefault() : range.takers().contains(nameOf(*button)))
            return button;
    }
    return nullptr;
}

} // namespace

RangeTrial::RangeTrial(Driver& user, std::function<void(const QString&)> report)
    : m_user(user), m_report(std::move(report))
{}

Action RangeTrial::operator()(QWidget& screen, const Move& move, const QString& key)
{
    if (&m_user.screen() != &screen)
        return {};
    // The search goes on past a match, since it also records every range of the window as
    // declared, even for a move without a box.
    Bounds* range = nullptr;
    for (QObject* child : screen.window()->findChildren<QObject*>()) {
        if (auto* found = dynamic_cast<Bounds*>(child)) {
            m_declared += rangeName(*found);
            if (move.box && (found->from().box() == move.box || found->to().box() == move.box))
                range = found;
        }
    }
    // A range is tried once, from whichever of its two boxes is met first. It counts as tried
    // before its button is sought, so a missing button is reported once.
    if (!range || m_tried.contains(rangeName(*range)))
        return {};
    const QString name = rangeName(*range);
    m_tried += name;
    QAbstractButton* const taker = takerOf(*range);
    if (!taker) {
        m_report(QString("%1: %2 is taken by no button shown").arg(key, name));
        return {};
    }
    const Reversed typed = reversedOf(range->from().kind());
    // Read before the typing, which replaces them, to be put back at the end.
    const Value from = range->from().value();
    const Value to = range->to().value();
    // Guarded pointers, as pressing the button may close the prompt and delete its boxes.
    const QPointer<QWidget> starts = range->from().box();
    const QPointer<QWidget> ends = range->to().box();
    m_user.run([&] {
        typeAndLeave(*starts, typed.start);
        typeAndLeave(*ends, typed.end);
    });
    m_user.run([taker = QPointer(taker)] {
        if (taker)
            clickOn(*taker, {8, taker->height() / 2});
    });
    const QString way =
        QString("%1: «%2» to «%3» in %4, then «%5»").arg(key, typed.start, typed.end, name, nameOf(*taker));
    QWidget& front = m_user.screen();
    if (front.objectName() != u"error") {
        // Without an error message, another screen in front means that the range was taken: that
        // is reported and the trial ends. If the prompt is still in front, the missing message is
        // reported and the checks below go on.
        const QStringList notices = m_user.takeNotices();
        if (&front != &screen) {
            m_report(QString("%1 shows «%2», %3").arg(way, m_user.title(), m_user.screenName()));
            return {};
        }
        m_report(way + " is refused with no message that waits"
                 + (notices.isEmpty() ? QString() : ", told as «" + notices.join(" ") + "»"));
    } else {
        const QString told = front.property("text").toString();
        if (told != typed.told)
            m_report(way + " is refused as «" + told + "»");
        m_user.answer(told);
    }
    // Looked at once the message is answered, as until then the message itself would be in front.
    if (&m_user.screen() != &screen) {
        m_report(way + " leaves the prompt for " + m_user.screenName());
        return {};
    }
    if (!starts || !ends || textIn(*starts) != typed.start || textIn(*ends) != typed.end)
        m_report(way + " does not keep what was typed");
    // Puts the values back even after a reported fault, so that the walk's own move starts from
    // the same prompt.
    m_user.run([range = QPointer(range), from, to] {
        if (range) {
            range->from().setValue(from);
            range->to().setValue(to);
        }
    });
    return {};
}

} // namespace tarvel::walk
