#pragma once

#include "core/clock.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace tarvel {

class Connection;
class Schema;
class Store;
class Table;

/// The file as a whole: made, checked and brought up to date with the schema. Damage that a check or any statement
/// finds, and a restore elsewhere, stop this workstation's writes; reads go on.
class Container {
public:
    /// Told which table or index a long check reads, and how many of them it has done, of how many.
    using Progress = std::function<void(const QString& part, int done, int total)>;
    /// Runs a check of the whole container, or the building of what its opening adds, either of which may take long,
    /// and passes on what it throws. Neither touches widgets, and nothing else uses the store meanwhile, so they may
    /// run on another thread.
    using CheckWait = std::function<void(const std::function<void(const Progress&)>& check)>;
    /// Writes on the background check's thread, into a store of its own, once the check has passed.
    using AfterCheck = std::function<void(Store& own)>;

    /// Makes a container, which appears under `path` only when it is whole.
    static void create(const QString& path, const Schema& schema);
    /// Reads all of a container and throws unless it is ours and sound. Changes nothing.
    static void verify(const QString& path);
    /// The same for a container in use, a table at a time, so that nobody waits long. Free pages are not read.
    static void verifyInSteps(const QString& path, const Progress& progress = {});
    /// A connection to a file that is ours, or Error.
    static std::unique_ptr<Connection> openOurs(const QString& path, std::chrono::milliseconds lockWait,
                                                std::stop_token stop = {}, const Clock& clock = Clock::system());

    /// Of the store's connection, as its generation, damage and check stand: a sibling's as its store's.
    Container(Store& store, int generation, QString damage = {}, bool checkedWhole = false);
    Q_DISABLE_COPY_MOVE(Container)

    /// Checks the whole container through `wait` before the first write that its opening makes, unless this store
    /// has done so already. Throws when it is damaged, and refuses every write from then on.
    void checkWhole(const CheckWait& wait = {});
    /// Looks through the whole container on a thread of its own, in short steps, so that nobody waits on it, unless
    /// `checkWhole` has done so. Then it runs `afterwards`, and tells the planner the tables' sizes where they have
    /// changed much. Damage found there or by any statement here stops this workstation's writes; reads go on.
    void checkInBackground(const AfterCheck& afterwards = {});
    /// Returns when the background check has ended. What it found still comes by the event loop.
    void waitForCheck();

private:
    friend class Store;
    friend class Writing;
    friend class Upkeep;
    friend class Copies;

    static int generationOf(Connection& connection);

    /// Adds the tables, columns, indexes and first rows that the file lacks, once it has been found sound.
    void upgrade(const CheckWait& wait);
    bool lacksAnything() const;
    std::vector<const Table*> tablesLackingFirstRows() const;
    void refuseIfDamaged() const;
    void refuseIfRestored() const;
    /// Whether a write would be refused, for damage or a restore.
    bool refusesWrites() const;
    void noteDamage(const QString& detail);

    Store& m_store;
    int m_generation; // as it was at opening; every restore gives the container a new one
    QString m_damage; // found by the background check
    bool m_checkedWhole = false; // and found sound since it was opened
    std::atomic<bool> m_hurried = false; // the check no longer waits for the screens' work
    std::jthread m_check; // last, so that it ends before the rest goes
};

} // namespace tarvel
