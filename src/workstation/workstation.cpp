#include "workstation/workstation.h"

#include "core/error.h"
#include "data/users.h"
#include "store/kept_writes.h"
#include "store/waiting.h"

#include <QFileInfo>

namespace tarvel {

Admission Admission::read(const Store& db, const Row& account, const QString& typedName, Release release)
{
    // Both are read before either is taken on: a failure must not leave this user with full rights.
    return {.user = User::load(db, account, typedName, release),
            .rights = Rights::load(db, account[login9::usv], release)};
}

void writeLogRow(Store& db, const QDateTime& moment, const QString& user, const QString& event)
{
    db.insert(syslog::table, {{syslog::dtime, moment}, {syslog::usr, user}, {syslog::inout, event}});
}

void logEvent(Store& db, const QDateTime& moment, const QString& user, const QString& event)
{
    appendWhenFree(db, [moment, user, event](Store& db) { writeLogRow(db, moment, user, event); },
                   {.field = "журнал событий", .value = event});
}

Workstation::Workstation(Store& db, Release release, const Clock& clock, Launcher& launcher)
    : db(db), release(release), clock(clock), launcher(launcher), pth(QFileInfo(db.path()).absoluteDir()),
      settings(Settings::load(db, release)), rights(Rights::all(release))
{
    m_lettingGo = QObject::connect(&db, &Store::leftForGood, [this](const Table*, const NamesLeft& left) {
        for (const auto& [folder, names] : left)
            tolerate([&] { files(folderCalled(folder)).letGoOfRemoved(names); });
    });
}

Workstation::~Workstation()
{
    QObject::disconnect(m_lettingGo);
    QObject::disconnect(m_rereading);
}

void Workstation::signIn(const Row& account, const QString& typedName)
{
    signIn(Admission::read(db, account, typedName, release));
}

void Workstation::signIn(Admission admitted)
{
    user = std::move(admitted.user);
    rights = admitted.rights;
    takeUsersChoices();
}

void Workstation::reloadSettings()
{
    // Nobody waits for it, as a settings window has closed by then: a busy file only puts it off until it is free.
    bool read = false;
    passOver(Unasked::ReadAgainWhenFree, [&] {
        settings = Settings::load(db, release);
        read = true;
    });
    if (read) {
        takeUsersChoices();
        QObject::disconnect(std::exchange(m_rereading, {}));
    } else if (!m_rereading) {
        // Queued, after what the file kept back has been written.
        m_rereading = QObject::connect(&db, &Store::freeAgain, &db, [this] { reloadSettings(); }, Qt::QueuedConnection);
    }
}

void Workstation::takeUsersChoices()
{
    if (user.isSignedIn())
        settings.oof = user.account[login9::msopen];
}

Access Workstation::access(const SectionRights& section) const
{
    if (user.onlyReads())
        return Access::readOnly();
    return {.add = !section.noAdding, .remove = !section.noDeleting && !section.noEditing, .edit = !section.noEditing};
}

Filter Workstation::maySee(const Visibility& fields) const
{
    if (!user.svrsv)
        return everyRow();
    QStringList names;
    for (const QString& name : {user.ispp7.trimmed(), user.grupper.trimmed()}) {
        if (!name.isEmpty()) // or it would match every empty slot
            names += name;
    }
    if (names.isEmpty())
        return noRow();
    // The store keeps the slots trimmed, so a plain comparison finds a name: no function runs for each row. It is
    // asked of the few sets of slots, and the rows are chosen by their set's number, which the indexes hold.
    Filter named = isOneOf(fields.pop1, names);
    for (const Field<QString>* slot : {&fields.pop2, &fields.pop3, &fields.pop4, &fields.pop5})
        named = named || isOneOf(*slot, names);
    return fields.sets.passing(named);
}

Query Workstation::visibleRows(const Visibility& fields) const
{
    return from(fields.pop1.table()).where(maySee(fields));
}

Values Workstation::creatorStamp(const Visibility& fields) const
{
    return {{fields.pop1, user.ispp7}, {fields.npop1, user.nompopolz}};
}

void Workstation::log(const QString& event)
{
    if (settings.podrosos)
        logAlways(event);
}

void Workstation::logAlways(const QString& event)
{
    logEvent(db, clock.now(), user.usid, event);
}

void Workstation::logOrFail(const QString& event)
{
    writeLogRow(db, clock.now(), user.usid, event);
}

bool Workstation::isFirstTime(const QString& what)
{
    const bool first = !m_done.contains(what);
    m_done += what;
    return first;
}

} // namespace tarvel
