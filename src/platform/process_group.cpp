/*
 * Runs a program as the leader of a new process group, so that one signal can reach its
 * descendants too.
 */
#include "platform/process_group.h"

#include "core/error.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tarvel {

ProcessGroup::ProcessGroup(const QString& program, const QStringList& arguments, int inherited)
{
    m_process.setChildProcessModifier([inherited] {
        // The group's number becomes the child's own process id, which is why kill() can signal
        // the negated id.
        setpgid(0, 0);
        // Clears close-on-exec in the child alone; the parent's descriptor keeps its flag.
        if (inherited >= 0)
            fcntl(inherited, F_SETFD, 0);
    });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted())
        throw Error("Не удалось запустить программу " + program);
}

ProcessGroup::~ProcessGroup()
{
    kill();
}

void ProcessGroup::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    if (const auto group = pid_t(m_process.processId()))
        ::kill(-group, SIGKILL);
    m_process.waitForFinished();
}

} // namespace tarvel
