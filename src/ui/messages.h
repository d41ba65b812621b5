#pragma once

#include "store/lock_wait.h"
#include "store/unasked.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

class QObject;
class QWidget;

// Everything here appears over the window that the user is working in, so callers name no parent.

namespace tarvel {

class WatchedWaits;

using Action = std::function<void()>;

/// The window that the user is working in; null before the first one opens.
QWidget* frontWindow();

/// A text with places to break at in every run of letters longer than a line, such as a name that another program
/// stored: a label wraps only where a line may break, and would otherwise be as wide as the run.
QString breakable(const QString& text);
/// A line that closes itself, or at a key or a click. Returns at once.
void notice(const QString& text, double seconds = 3);
/// Closes the notice of `text` where one shows, as something that waits for an answer says it now.
void withdrawNotice(const QString& text);
/// Closes the open messages that say a choice will be written once the file is free: one of them was refused since,
/// whose refusal is told in their stead.
void withdrawKeeping();
/// Does ahead, while the window waits, the first showing's own cost of a notice like `text`; nothing is shown.
void warmNotice(const QString& text);

// Message boxes. Each waits for its answer, and is named "message".
void inform(const QString& title, const QString& text);
void warn(const QString& title, const QString& text);
/// The box named "error" that `attempt` shows.
void showError(const QString& text);
/// The same box, once the event loop is back: for a failure in a paint or a slot that no window may interrupt. A text
/// that is waiting to be shown already is shown once.
void showErrorLater(const QString& text);
/// Да or Нет, with Нет preselected.
bool ask(const QString& title, const QString& question);

/// While it lives, what runs here in this event loop follows from a box or a list that the person left as it stood:
/// what cannot be worked out from it (`NotWorkedOut`) is no failure, since nobody typed a value for it to refuse, and
/// `attempt` tells nothing of it; and what it writes is written unasked (`WritingUnasked`).
class LeftAsItStood {
public:
    LeftAsItStood();
    ~LeftAsItStood();
    LeftAsItStood(const LeftAsItStood&) = delete;
    LeftAsItStood& operator=(const LeftAsItStood&) = delete;

    static bool underWay();

private:
    LeftAsItStood* m_outer;
    int m_loopLevel;
    WritingUnasked m_unasked;
};

/// Runs what the user asked for. When it throws, shows why in a box named "error" and returns false.
/// Buttons, editors and grids run their actions through this; so must any other slot that can fail.
bool attempt(const Action& action);
/// The same, but leaves the telling to the caller: nothing when the action was done, else what `attempt` would show,
/// which is empty when the user cancelled it.
std::optional<QString> failureOf(const Action& action);

/// Runs `job` on a worker thread behind a progress window named "progress", and passes on what it throws.
/// The job must touch neither widgets nor the workstation's Store, and must have its own time limit.
void waitFor(const QString& text, const Action& job);
/// Runs `job` on a worker thread while the window goes on painting, and passes on what it throws. Input waits until
/// the job has ended, so that no screen acts meanwhile: for a step that is mostly short but reads the disk, such as
/// opening the data, where a progress window would only flash. The same rules hold for the job as for `waitFor`.
/// A job that has found the file held by another workstation (a `Watching` of `watched` on its thread) shows so after
/// `after`, as the window store's waits do, naming `writer()`; "Отмена" then has it give up, and throws Cancelled.
void waitQuietly(const Action& job, WatchedWaits& watched, std::chrono::milliseconds after,
                 const std::function<QString()>& writer);
/// Tells the progress window what a job is doing, and what part of it is done. Safe to call from the job.
using Progress = std::function<void(const QString& step, int done, int total)>;
void waitFor(const QString& text, const std::function<void(const Progress&)>& job);
/// The same with "Отмена", which asks the job to stop. False when it was pressed, however the job then ended.
bool waitUnlessCancelled(const QString& text, const std::function<void(std::stop_token)>& job);
/// The same without a button: the job is asked to stop only where the run ends meanwhile, since nobody waits for it
/// then, such as a letter to a server that keeps silent.
void waitUnlessEnding(const QString& text, const std::function<void(std::stop_token)>& job);
/// For an end that never returns to the jobs behind the progress windows, the display gone: their waits for a busy
/// file give up at once, as a signal's end has them do. Says whether any had found the file held, which was then the
/// end's one wait.
bool giveUpTheJobsWaits();

/// Shows that a read or write waits for another workstation, named by `writer` when known, and tries `again` until it
/// finds it done, each next try after the span it returns, in the event loop. Throws Cancelled when the user gives it
/// up. For `Waits::show`.
void waitForLock(LockWait what, const QString& writer, const std::function<Retry()>& again);
/// A try's span for what only a wake ends, such as a worker's end.
inline constexpr std::chrono::microseconds untilWoken = std::chrono::microseconds::max();
/// The same for work on a worker: `wake` is handed the notice, which lives as long as the wait, and a call that tries
/// at once, for the work's end to make, through the notice, from any thread.
void waitForWorkersLock(LockWait what, const QString& writer, const std::function<Retry()>& again,
                        const std::function<void(QObject& notice, const std::function<void()>& tryNow)>& wake);
/// Whether the window is one that a person only waits on, as those two: what has the focus behind it keeps it.
bool isOnlyWaitedOn(const QWidget* window);
/// Marks a window that tells or asks, as a message box does: keys typed while a wait was under way, before it showed,
/// are never its answer.
void markAsMessage(QWidget& window);
bool isMessage(const QWidget& window);

/// `extensions` is a list such as "JPG;PDF"; empty for any file.
std::optional<QString> chooseFile(const QString& title, const QString& extensions = {});
std::optional<QString> chooseFolder(const QString& title);

} // namespace tarvel
