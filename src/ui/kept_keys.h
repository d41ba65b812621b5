#pragma once

#include "store/pending.h"
#include "ui/key_relay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>

namespace tarvel {

/// Marks a window that a person only waits on, as a wait's notice or a progress window: keys typed ahead are not meant
/// for it.
void markAsOnlyWaitedOn(QWidget& window);

/// Whether keys kept during a wait are being sent on now, each in a turn of its own: the program has not yet done with
/// what the person typed.
bool sendingKeptKeys();

/// Every key typed while a wait is under way takes this one way: kept with the window that it was typed into, and sent
/// on once the wait is over, in the order typed. Those typed into the notice, or into the window behind it, are meant
/// for that window, where the person goes on typing, or for what the waiting command opens. Escape still gives the
/// wait up. It lives as long as the notice `notice` shows.
class KeptKeys : public QObject {
public:
    /// A key typed while a wait was under way, or a click that moved the focus meanwhile, with where it was typed.
    struct Kept {
        std::shared_ptr<QKeyEvent> key; // none for a click
        bool own; // typed into the waiting command's window or the notice: it goes where the command's keys go
        QPointer<QWidget>
            into; // else the window typed into, the widget that a click gave the focus, or the one released
        std::shared_ptr<QMouseEvent> release = {}; // of a click whose press came before the wait, as it moved the focus
    };
    using Keys = std::deque<Kept>;

    explicit KeptKeys(const QWidget& notice);
    ~KeptKeys() override;
    KeptKeys(const KeptKeys&) = delete;
    KeptKeys& operator=(const KeptKeys&) = delete;

    /// The wait gave up or was cancelled. What was typed meanwhile into the box whose typing waits is still the box's;
    /// the rest was meant for what did not happen, such as a window that the command was to open, and is dropped.
    void giveUp() { m_gaveUp = true; }

    /// Takes the keys typed while the statement waited before the notice shows: once it shows, they would come to a
    /// window that it blocks, which drops them. A click meanwhile acts only as far as it moves the focus, in its turn
    /// among the keys; the rest of it is dropped, as the notice would drop it. But a release whose press came before
    /// the wait, whose move of the focus the wait came within (a box left reads or writes), ends that click in its
    /// turn: else the click that ticks a check box or presses a button as it leaves such a box would be lost.
    void takeTypedBefore();

private:
    void giveTheKeyboardBack() const;
    /// What the clicks whose release it keeps would have done.
    std::vector<Unwritten> clicksUndone() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    Kept kept(const QWidget& target, const QKeyEvent& key);

    const QWidget& m_notice;
    QPointer<QWidget> m_behind;
    QPointer<QWidget> m_typedInto;
    QPointer<QWidget> m_active; // as the wait began
    // The command's, which the wait's own loop runs above; before the program's loop runs, its first turn ends the
    // command.
    int m_level;
    Keys m_keys;
    KeysToTheNotice m_relayed; // typed before it took the keyboard
    ActUnderWay m_underWay; // the clicks whose release it keeps
    bool m_gaveUp = false;
    bool m_droppingClicks = false;
    Qt::MouseButtons m_pressed; // since the wait began
};

} // namespace tarvel
