#pragma once

#include "store/pending.h"

#include <QInputEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

namespace tarvel {

/// Marks a window that a person only waits on, as a wait's notice or a progress window: keys typed ahead are not meant
/// for it.
void markAsOnlyWaitedOn(QWidget& window);

/// Whether keys kept during a wait are being sent on now, each in a turn of its own: the program has not yet done with
/// what the person typed.
bool sendingKeptKeys();

/// Everything that a person does to the program's windows while a wait is under way takes this one way: kept, in the
/// order done, and sent on once the wait is over. The notice shows without modality, since a modal window would drop
/// the clicks on the windows that it blocks, and the keys typed after such a click would then go into the box that had
/// the focus before it. Keys typed into the notice, or into the window behind it, are meant for that window, where the
/// person goes on typing, and never for a window that the waiting command opens after it; a click goes to the widget
/// that it was made on, and a close box to its window. Escape and «Отмена» still give the wait up. It lives as long as
/// the notice `notice` shows.
class KeptKeys : public QObject {
public:
    /// A key typed while a wait was under way, or a click made meanwhile, with where it was typed or made.
    struct Kept {
        std::shared_ptr<QKeyEvent> key; // none for a click
        bool own; // typed into the waiting command's window or the notice: it goes where the command's keys go
        QPointer<QWidget> into; // else the window typed into, or the widget clicked
        std::shared_ptr<QInputEvent> click = {}; // a press, a release, a double click or a shortcut menu's request
        QPoint at = {}; // of a click, within `into`
        std::shared_ptr<QEvent> close = {}; // the window manager's, of `into`, a window
    };
    using Keys = std::deque<Kept>;

    explicit KeptKeys(QWidget& notice);
    ~KeptKeys() override;
    KeptKeys(const KeptKeys&) = delete;
    KeptKeys& operator=(const KeptKeys&) = delete;

    /// The wait gave up or was cancelled. What was typed meanwhile into the box whose typing waits is still the box's;
    /// the rest was meant for what did not happen, such as a window that the command was to open, and a click made
    /// meanwhile and all that followed it for where the click led. They are dropped.
    void giveUp() { m_gaveUp = true; }

private:
    void tellBlocked(QEvent::Type told);
    void giveTheKeyboardBack() const;
    /// What the clicks that it keeps would have done to buttons, and the closes of windows that it keeps.
    std::vector<Unwritten> clicksUndone() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isTheNotices(const QObject& watched) const;
    void keepClick(QObject& watched, const QInputEvent& click);
    void keepClose(QObject& watched, const QEvent& close);
    Kept kept(const QWidget& target, const QKeyEvent& key);

    QWidget& m_notice;
    QPointer<QWidget> m_behind;
    QPointer<QWidget> m_typedInto;
    QPointer<QWidget> m_active; // as the wait began
    // The command's, which the wait's own loop runs above; before the program's loop runs, its first turn ends the
    // command.
    int m_level;
    Keys m_keys;
    ActUnderWay m_underWay; // the clicks that it keeps
    bool m_gaveUp = false;
    QPointer<QWidget> m_pressedOn; // by the last press kept, which its release goes to, as Qt sends it
    std::vector<QPointer<QWidget>> m_blocked; // the windows that the notice stands over
};

} // namespace tarvel
