#include "store/container.h"

#include "core/data_root.h"
#include "store/background_work.h"
#include "store/connection.h"
#include "store/file_refusal.h"
#include "store/inspection.h"
#include "store/statistics.h"
#include "store/store.h"
#include "store/upgrade.h"

#include <QDir>
#include <QScopeGuard>

#include <condition_variable>
#include <mutex>

namespace tarvel {

namespace {

using namespace std::chrono_literals;

constexpr int applicationId = 0x5452564c; // "TRVL": tells our files from other SQLite files

FileRefusal damageFound(const QString& path, const QString& detail)
{
    return FileRefusal(Refused::Damage, QString("Файл базы данных повреждён. %1\n\nФайл: %2\nПодробности: %3")
                                            .arg(damageAdvice, QDir::toNativeSeparators(path), detail));
}

void checkIntegrity(Connection& connection, const QString& pragma)
{
    if (const auto verdict = fromValue<QString>(connection.scalar({pragma})); verdict != u"ok")
        throw damageFound(connection.path(), verdict);
}

/// What is wrong with the container, read a table at a time on a connection of its own.
std::optional<QString> damageInFile(const QString& path, const Container::Progress& progress)
{
    return damageIn(*Container::openOurs(path, Store::usualLockWait), [&](const InspectionStep& step) {
        if (progress) // the parts' names are the file's own, which say nothing to a user
            progress({}, step.done, step.total);
    });
}

/// Gives the triggers of an earlier spelling their present one, which every connection opened later parses quicker.
void respell(Store& store, Connection& own, const Schema& schema)
{
    try {
        if (respelling(own, schema).empty())
            return; // as nearly always: no lock taken
        store.transaction([&] {
            // Looked at under the lock, since another workstation may have been quicker.
            for (const Sql& statement : respelling(own, schema))
                own.run(statement);
        });
    } catch (const Error& error) {
        qWarning("%s", error.what()); // done at a later start
    }
}

} // namespace

std::unique_ptr<Connection> Container::openOurs(const QString& path, std::chrono::milliseconds lockWait,
                                                std::stop_token stop, const Clock& clock)
{
    auto connection = std::make_unique<Connection>(path, Connection::Mode::Existing, lockWait, std::move(stop), clock);
    if (fromValue<int>(connection->scalar({"PRAGMA application_id"})) != applicationId)
        throw FileRefusal(Refused::Damage, "Файл повреждён или не является базой данных программы.\n\nФайл: "
                                               + QDir::toNativeSeparators(path));
    return connection;
}

int Container::generationOf(Connection& connection)
{
    return fromValue<int>(connection.scalar({"PRAGMA user_version"}));
}

void Container::create(const QString& path, const Schema& schema)
{
    const DataRoot root = DataRoot::beside(path);
    const QString draft = root.newContainerDraft();
    const auto removeDraft = qScopeGuard([&] { root.removeContainerDraft(draft); });
    {
        auto connection = std::make_unique<Connection>(draft, Connection::Mode::Existing, Store::usualLockWait);
        connection->run({QString("PRAGMA application_id = %1").arg(applicationId)});
        Store filled(std::move(connection), schema);
        filled.m_container.upgrade({});
    }
    root.publishContainer(draft);
}

void Container::verify(const QString& path)
{
    checkIntegrity(*openOurs(path, Store::usualLockWait), "PRAGMA integrity_check(1)");
}

void Container::verifyInSteps(const QString& path, const Progress& progress)
{
    if (const std::optional<QString> damage = damageInFile(path, progress))
        throw damageFound(path, *damage);
}

Container::Container(Store& store, int generation, QString damage, bool checkedWhole)
    : m_store(store), m_generation(generation), m_damage(std::move(damage)), m_checkedWhole(checkedWhole)
{}

void Container::checkWhole(const CheckWait& wait)
{
    if (m_checkedWhole)
        return;
    std::optional<QString> damage;
    const auto check = [&damage, path = m_store.path()](const Progress& progress) {
        damage = damageInFile(path, progress);
    };
    wait ? wait(check) : check({});
    if (damage) {
        m_damage = *damage;
        throw damageFound(m_store.path(), *damage);
    }
    m_checkedWhole = true;
}

void Container::checkInBackground(const AfterCheck& afterwards)
{
    m_check = std::jthread([this, path = m_store.path(), checked = m_checkedWhole, afterwards](std::stop_token stop) {
        try {
            // One connection for the check, the steps and the figures: each holds a copy of the whole schema, which
            // would otherwise stand beside the screens' while they read.
            const Clock& clock = m_store.waits().clock();
            Store checking(
                std::make_unique<Connection>(path, Connection::Mode::Existing, Store::usualLockWait, stop, clock),
                m_store.m_schema);
            checking.waits().setClock(clock);
            Connection& own = checking.connection();
            const auto pause = [&stop](std::chrono::nanoseconds length) {
                std::mutex mutex;
                std::unique_lock lock(mutex);
                std::condition_variable_any().wait_for(lock, stop, length, [] { return false; });
            };
            // What a person waits for comes first: while the screens read on threads of their own, the check and its
            // writes wait, since they would slow those reads and a commit would have them read again.
            const auto yieldToScreens = [&] {
                while (BackgroundWork::inProgress() > 0 && !m_hurried && !stop.stop_requested())
                    pause(5ms);
            };
            // Resting as long as each step took leaves the disk, or the network to a share, at least half free.
            const auto rest = [&](const InspectionStep& step) {
                pause(std::min<std::chrono::nanoseconds>(step.held, 1s));
                yieldToScreens();
            };
            // The window's writes go first: a commit waits until a read under way has ended, and a write for
            // the write before it.
            const auto untilWritten = [&] {
                while (Connection::writesInProgress() > 0 && !stop.stop_requested())
                    pause(2ms);
            };
            const auto whileWritten = [&](const QString&) { untilWritten(); };
            if (const std::optional<QString> damage = checked ? std::nullopt : damageIn(own, rest, whileWritten)) {
                QMetaObject::invokeMethod(
                    &m_store, [this, detail = *damage] { noteDamage(detail); }, Qt::QueuedConnection);
                return;
            }
            // The figures are a write like any other, so they wait until the file is known to be sound.
            yieldToScreens();
            respell(checking, own, m_store.m_schema);
            if (afterwards) {
                try {
                    afterwards(checking);
                } catch (const Error& error) {
                    qWarning("%s", error.what()); // done at a later start
                }
            }
            try {
                updateStatistics(own, m_store.m_schema, untilWritten);
            } catch (const Error&) {
                // A lock held too long only leaves the figures as they were.
            }
        } catch (const Error& error) {
            if (!stop.stop_requested())
                qWarning("%s", error.what()); // the check is left undone, as it was before there was one
        }
    });
}

void Container::waitForCheck()
{
    m_hurried = true; // the screens' background work ends on this thread's event loop, which the wait holds up
    if (m_check.joinable())
        m_check.join();
}

void Container::noteDamage(const QString& detail)
{
    if (!m_damage.isEmpty())
        return;
    m_damage = detail;
    emit m_store.damaged(QString("Файл базы данных повреждён:\n%1\n\nЗапись в него остановлена, чтобы не испортить "
                                 "данные сильнее; просматривать записи можно. %2\n\nПодробности: %3")
                             .arg(QDir::toNativeSeparators(m_store.path()), damageAdvice, detail));
}

bool Container::lacksAnything() const
{
    return !missingStructure(m_store.connection(), m_store.m_schema).empty() || !tablesLackingFirstRows().empty();
}

void Container::upgrade(const CheckWait& wait)
{
    if (!lacksAnything())
        return;
    checkWhole(wait); // a damaged file is left as it is
    // Indexes of a large table take long to build, so they are built where the check ran, behind its window.
    const auto build = [this](const Progress& progress) {
        m_store.transaction([&] {
            // Looked at again under the lock, since another workstation may have been quicker.
            const std::vector<Sql> statements = missingStructure(m_store.connection(), m_store.m_schema);
            for (size_t done = 0; done < statements.size(); ++done) {
                if (progress)
                    progress("Обновление структуры базы данных", int(done), int(statements.size()));
                m_store.connection().run(statements[done]);
            }
            for (const Table* table : tablesLackingFirstRows()) {
                for (const Values& values : table->firstRows())
                    m_store.insert(*table, values);
            }
        });
    };
    wait ? wait(build) : build({});
}

std::vector<const Table*> Container::tablesLackingFirstRows() const
{
    std::vector<const Table*> tables;
    for (const Table* table : m_store.m_schema.tables()) {
        if (table->hasFirstRows() && !m_store.exists(from(*table).withDeleted()))
            tables.push_back(table);
    }
    return tables;
}

void Container::refuseIfDamaged() const
{
    if (!m_damage.isEmpty() || m_store.connection().sawDamage()) {
        throw FileRefusal(Refused::Damage, "Изменение не сохранено: файл базы данных повреждён.\n\nФайл: "
                                               + QDir::toNativeSeparators(m_store.path()) + "\n\n" + damageAdvice);
    }
}

bool Container::refusesWrites() const
{
    return !m_damage.isEmpty() || m_store.connection().sawDamage()
           || generationOf(m_store.connection()) != m_generation;
}

void Container::refuseIfRestored() const
{
    if (generationOf(m_store.connection()) != m_generation) {
        throw FileRefusal(Refused::Restore, "Изменение не сохранено: база данных восстановлена из резервной копии.\n\n"
                                            "Закройте программу и запустите её заново.");
    }
}

} // namespace tarvel
