#include "app/ending.h"

#include "app/end_of_run.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tarvel::app {

namespace {

// A signal handler and a message handler are the process's own: what they need lies here, for the one Ending.
// An ending signal writes a byte into the first, which the event loop reads from the second.
int signalled[2] = {-1, -1};
QSocketNotifier* notifier = nullptr;
Action orderlyEnd;
Action hurriedEnd;
std::array<struct sigaction, endingSignals.size()> earlierActions;
struct sigaction earlierOnBrokenPipe = {};
QtMessageHandler earlierHandler = nullptr;

void onEndingSignal(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(signalled[1], &byte, 1); // a pipe full already says it as well
}

/// What Qt's xcb platform says just before it calls exit(): the connection to the display server is broken.
bool tellsDisplayLost(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith("The X11 connection broke");
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    earlierHandler(type, context, message);
    if (!tellsDisplayLost(type, message))
        return;
    if (hurriedEnd)
        hurriedEnd();
    endRun(Leaving::Hurried, {}); // never returns, as Qt's exit() must not come
}

} // namespace

Ending::Ending(Action orderly, Action hurried)
{
    orderlyEnd = std::move(orderly);
    hurriedEnd = std::move(hurried);
    earlierHandler = qInstallMessageHandler(onMessage);
    // A display server gone away would end the process at the next write to it, by SIGPIPE, before Qt reads that the
    // connection broke: the write fails instead, and the loss is told and ended as one. A handler that does nothing,
    // not SIG_IGN, which the programs started from here would inherit.
    struct sigaction onBrokenPipe = {};
    onBrokenPipe.sa_handler = [](int) {};
    sigemptyset(&onBrokenPipe.sa_mask);
    onBrokenPipe.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &onBrokenPipe, &earlierOnBrokenPipe);
    if (pipe2(signalled, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Signals are left to end the program at once: %s", std::strerror(errno));
        return;
    }
    notifier = new QSocketNotifier(signalled[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (read(signalled[0], bytes, sizeof bytes) > 0) {
        }
        if (orderlyEnd)
            std::exchange(orderlyEnd, {})();
    });
    struct sigaction action = {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < endingSignals.size(); ++i) {
        sigaction(endingSignals[i], nullptr, &earlierActions[i]);
        // One ignored by whoever started the program, as nohup ignores the hanging up, stays ignored.
        if (earlierActions[i].sa_handler != SIG_IGN)
            sigaction(endingSignals[i], &action, nullptr);
    }
}

Ending::~Ending()
{
    sigaction(SIGPIPE, &earlierOnBrokenPipe, nullptr);
    if (notifier) // else the signals were left as they were
        for (size_t i = 0; i < endingSignals.size(); ++i)
            sigaction(endingSignals[i], &earlierActions[i], nullptr);
    delete std::exchange(notifier, nullptr);
    for (int& end : signalled)
        if (end >= 0)
            close(std::exchange(end, -1));
    qInstallMessageHandler(earlierHandler);
    orderlyEnd = {};
    hurriedEnd = {};
}

} // namespace tarvel::app
