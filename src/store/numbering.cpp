#include "store/numbering.h"

#include "store/store.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <limits>

namespace tarvel {
namespace {

int numberAfter(int number)
{
    if (number == std::numeric_limits<int>::max())
        throw Error("Номер не выдан: счётчик достиг наибольшего значения.");
    return number + 1;
}

/// In the folder's own order: a register's folder of documents holds tens of thousands, and sorting them by name took
/// three quarters of each number issued (100 ms for 44,000 files, against 25 unsorted).
QStringList storedNames(const QString& dataFolder, const HeldNumbers::Stored& stored)
{
    QStringList names;
    QDirIterator found(QDir(dataFolder).filePath(stored.folder), QDir::Files | QDir::Hidden | QDir::System);
    while (found.hasNext()) {
        found.next();
        names += found.fileName();
    }
    return names;
}

} // namespace

int Numbers::next(const Counter& counter)
{
    return issue(counter, {}, true);
}

int Numbers::next(const Counter& counter, const HeldNumbers& alsoHeld)
{
    return issue(counter, alsoHeld, true);
}

int Numbers::nextId(const Counter& counter)
{
    return issue(counter, {}, false);
}

int Numbers::issue(const Counter& counter, const HeldNumbers& alsoHeld, bool marks)
{
    return m_store.transaction([&] {
        const Row row = m_store.first(counter.table);
        if (!row) // starting afresh would issue old numbers again
            throw Error("Номер не выдан: в счётчике нет записи.\n\nТаблица: " + counter.table.name());
        const int stands = row[counter.pn];
        const int after = counter.counts == Counts::LastIssued ? numberAfter(stands) : stands;
        const int number = firstUnheld(std::max(after, 1), HeldNumbers(counter.numbered()).orIn(alsoHeld));
        Values values{{counter.pn, counter.counts == Counts::LastIssued ? number : numberAfter(number)}};
        if (marks)
            values.push_back({counter.pn1, 1});
        m_store.update(row.id(), values);
        return number;
    });
}

int Numbers::next(const Field<int>& lastIssued, RowId id, const HeldNumbers& held)
{
    return m_store.transaction([&] {
        const int number = firstUnheld(numberAfter(m_store.row(lastIssued.table(), id)[lastIssued]), held);
        m_store.update(id, {{lastIssued, number}});
        return number;
    });
}

int Numbers::take(const Field<int>& nextToIssue, RowId id, const HeldNumbers& held)
{
    return m_store.transaction([&] {
        const int number = firstUnheld(m_store.row(nextToIssue.table(), id)[nextToIssue], held);
        m_store.update(id, {{nextToIssue, numberAfter(number)}});
        return number;
    });
}

int Numbers::firstUnheld(int number, const HeldNumbers& held) const
{
    const QString dataFolder = QFileInfo(m_store.path()).absolutePath();
    const auto isHeld = [&](int candidate) {
        bool found = false;
        for (const HeldNumbers::Place& place : held.places()) {
            const Query holding = place.holding(candidate);
            if (place.plain) { // found by the field's indexes of live and of deleted rows
                found = found || m_store.exists(holding.liveOnly()) || m_store.exists(holding.deletedOnly());
                continue;
            }
            m_store.forEach(holding, [&](const Row& holder) { found = found || place.carried(holder) == candidate; });
        }
        for (const HeldNumbers::Stored& stored : held.stored()) {
            found = found || std::ranges::any_of(storedNames(dataFolder, stored), [&](const QString& name) {
                        return stored.carried(name) == candidate;
                    });
        }
        return found;
    };
    if (!isHeld(number))
        return number;
    // Set back far below what was given: what the records carry is read once, not a number at a time.
    QSet<int> carried;
    for (const HeldNumbers::Place& place : held.places()) {
        m_store.forEach(place.carrying(), [&](const Row& holder) {
            if (const std::optional<int> number = place.carried(holder))
                carried.insert(*number);
        });
    }
    for (const HeldNumbers::Stored& stored : held.stored()) {
        for (const QString& name : storedNames(dataFolder, stored)) {
            if (const std::optional<int> number = stored.carried(name))
                carried.insert(*number);
        }
    }
    while (carried.contains(number))
        number = numberAfter(number);
    return number;
}

std::optional<HeldNumber> Numbers::highestHeld(const HeldNumbers& held) const
{
    std::optional<HeldNumber> highest;
    const auto consider = [&](int number, const QString& text, bool written) {
        // Said as the records write it, where some write it with a prefix.
        if (!highest || number > highest->number || (number == highest->number && written))
            highest = HeldNumber{number, text};
    };
    for (const HeldNumbers::Place& place : held.places()) {
        if (place.plain) {
            if (m_store.exists(place.holders)) {
                const int number = m_store.max(*place.plain, place.holders);
                consider(number, place.text(number), false);
            }
            continue;
        }
        m_store.forEach(place.carrying(), [&](const Row& holder) {
            if (const std::optional<int> number = place.carried(holder))
                consider(*number, place.text(*number), true);
        });
    }
    const QString dataFolder = QFileInfo(m_store.path()).absolutePath();
    for (const HeldNumbers::Stored& stored : held.stored()) {
        QStringList names = storedNames(dataFolder, stored);
        names.sort(Qt::CaseInsensitive); // of two files with the same number, the same one is named each time
        for (const QString& name : std::as_const(names)) {
            if (const std::optional<int> number = stored.carried(name))
                consider(*number, name, false);
        }
    }
    return highest;
}

RowId Numbers::insertNumbered(const Field<int>& number, const Query& siblings, const Values& values)
{
    return m_store.transaction([&] {
        return m_store.insert(number.table(), values + Values{{number, numberAfter(m_store.last(siblings)[number])}});
    });
}

} // namespace tarvel
