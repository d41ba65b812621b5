#pragma once

#include <QProcess>

namespace tarvel {

/// Another program, started in a process group of its own: whatever it starts in turn can then be ended with it.
/// Destroying one that still runs kills the whole group.
class ProcessGroup {
public:
    /// Throws Error when the program cannot be started. The program and all that it starts keep `inherited` open, if
    /// given, so that a lock on it lasts as long as any of them.
    ProcessGroup(const QString& program, const QStringList& arguments, int inherited = -1);
    ~ProcessGroup();
    Q_DISABLE_COPY_MOVE(ProcessGroup)

    QProcess& process() { return m_process; }
    /// Ends the program and all that it started, at once, and waits for the program.
    void kill();

private:
    QProcess m_process;
};

} // namespace tarvel
