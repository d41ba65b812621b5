#pragma once

#include "store/connection.h"
#include "support/workstation_test.h"

namespace tarvel {

/// Another workstation, which holds the whole data file while the test says so: the program can neither read nor
/// write it. Meanwhile the program's waits for it run on the test's clock, and sleep through nothing.
class OtherWorkstation {
public:
    OtherWorkstation(const QString& path, TestClock& clock);
    ~OtherWorkstation();
    Q_DISABLE_COPY_MOVE(OtherWorkstation)

    void hold();
    /// Holds it as a write under way does: the program may read, but not write.
    void holdForWriting();
    void letGo();
    /// Lets go once the program has waited `span` for the file, by the test's clock, on whichever thread waits.
    void letGoWithin(std::chrono::microseconds span);
    bool holds() const { return m_holds; }
    /// Writes a row that the program does not show, so that it finds the file changed at its next read.
    void write();
    /// The whole file, to tell whether it has been written.
    QByteArray checksum() const;
    /// What the file's tables hold but for the event log, whose rows a busy file only puts off. Not while it holds.
    QByteArray checksumBesideTheLog();
    /// What these tables hold. Not while it holds.
    QByteArray checksumOf(const QStringList& tables);
    /// The tables but the event log.
    QStringList tablesBesideTheLog();
    /// What a table holds as a person sees it: its rows in any order, and each without its own number, which a row
    /// written again takes anew. Not while it holds.
    QByteArray contentsOf(const QString& table);

    Connection& connection() { return m_connection; }

private:
    Connection m_connection;
    TestClock& m_clock;
    std::atomic<bool> m_holds = false;
};

} // namespace tarvel
