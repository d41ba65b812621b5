#pragma once

#include "core/clock.h"
#include "core/release.h"
#include "data/lusam.h"
#include "platform/launcher.h"
#include "platform/scanner.h"
#include "store/selection.h"
#include "workstation/rights.h"
#include "workstation/settings.h"
#include "workstation/stored_files.h"
#include "workstation/user.h"

#include <QDir>
#include <QSet>

namespace tarvel {

/// A user's row with that user's rights, read whole before any of it is taken on, on whichever thread reads.
struct Admission {
    static Admission read(const Store& db, const Row& account, const QString& typedName, Release release);

    User user;
    Rights rights;
};

/// Writes a row of the event log, and throws where the write fails.
void writeLogRow(Store& db, const QDateTime& moment, const QString& user, const QString& event);
/// The same, never waiting: a row that another workstation's holding the file keeps back is written once the file is
/// free, after those before it; any other failure passes it over.
void logEvent(Store& db, const QDateTime& moment, const QString& user, const QString& event);

/// Everything that lasts for one run of the program.
class Workstation {
public:
    /// Starts as a run without sign-in, with full rights.
    Workstation(Store& db, Release release, const Clock& clock, Launcher& launcher);
    ~Workstation();
    Q_DISABLE_COPY_MOVE(Workstation)

    /// Takes on the user of a row of login9, with that user's rights and choices.
    void signIn(const Row& account, const QString& typedName);
    /// The same, read beforehand: reads nothing.
    void signIn(Admission admitted);
    /// Reads the settings anew, after a settings screen has written them, or once the file is free where it is busy.
    /// Nothing else writes `settings`.
    void reloadSettings();

    Date today() const { return clock.today(); }
    bool isRelease28() const { return release == Release::V28; }

    /// What the user may do in a section's lists.
    Access access(const SectionRights& section) const;
    /// The row visibility rule: passes the records that this user may see.
    Filter maySee(const Visibility& fields) const;
    /// The records of a register that this user may see.
    Query visibleRows(const Visibility& fields) const;
    /// Marks a new record as this user's.
    Values creatorStamp(const Visibility& fields) const;

    /// Writes an event log row when detailed logging is on. A failure is passed over.
    void log(const QString& event);
    void logAlways(const QString& event);
    /// Failing as a write fails: for the farewell, which a person's way out stays for while another workstation holds
    /// the file.
    void logOrFail(const QString& event);

    /// The door to the files of a subfolder of the data folder.
    StoredFiles files(Folder folder) const { return {db, pth, folder}; }

    /// True the first time that it is asked about `what` in this run.
    bool isFirstTime(const QString& what);
    /// Whether `isFirstTime` would be true, without asking it.
    bool isStillFirstTime(const QString& what) const { return !m_done.contains(what); }

    Store& db;
    const Release release;
    const Clock& clock;
    Launcher& launcher;
    const QDir pth; // the data folder
    Settings settings;
    User user;
    Rights rights;
    std::optional<ScanOptions> lastScan; // offered again for the next one

private:
    /// The signed-in user's own choice of office suite wins over the setting.
    void takeUsersChoices();

    QSet<QString> m_done;
    QMetaObject::Connection m_lettingGo; // of the files of rows removed for good
    QMetaObject::Connection m_rereading; // of the settings that a busy file kept from being read
};

} // namespace tarvel
