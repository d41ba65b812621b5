#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <stop_token>

namespace tarvel {

class Store;
class Table;

/// Copies of the container, as of one moment, and stores of it on connections of their own (siblings), with the
/// version that tells this store when its copy of the rows is another's.
class Copies {
public:
    explicit Copies(Store& store) : m_store(store) {}
    Q_DISABLE_COPY_MOVE(Copies)

    /// Writes a copy of the container, as of one moment, into a new file. That moment lasts until `meanwhile` has
    /// run: nobody can commit before then.
    void snapshot(const QString& path, const std::function<void()>& meanwhile = {}) const;
    /// Replaces the whole content with a snapshot's, in one step that other workstations see whole or not at all.
    /// Their row ids may mean other records from then on, so they cannot write until they open the container anew.
    void restore(const QString& snapshotPath);

    /// Changes when another workstation has written, or the container has been restored. For the writes made here
    /// there is `written`.
    qint64 version() const;

    /// A store of the same container on a connection of its own, for a write that may run on another thread while
    /// this one goes on working: a commit waits on the disk, which may be busy for long. It refuses to write where
    /// this one would, and waits for other workstations without showing it. To this store its commits are another
    /// workstation's; `tellWritten` tells this workstation's screens of them.
    std::unique_ptr<Store> sibling() const;
    /// Opens such a store wherever it is called: opening reads the file, which may wait for another workstation, so
    /// that a worker may open it. What the sibling takes of this store is taken now. Unlike `sibling` it opens one
    /// for a damaged container too, to read: its writes are refused. Once `stop` has been asked for, its statements
    /// and its opening's own fail soon, and its waits for other workstations end.
    std::function<std::unique_ptr<Store>()> siblingOpener(std::stop_token stop = {}) const;
    /// Tells this workstation's screens that rows of the table have been committed by a sibling.
    void tellWritten(const Table& table);

private:
    Store& m_store;
    qint64 m_restores = 0;
};

} // namespace tarvel
