#include "store/numbering.h"

#include "store/store.h"
#include "store/table.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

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
QStringList storedNames(const QString& dataFolder, const QString& folder)
{
    QStringList names;
    QDirIterator found(QDir(dataFolder).filePath(folder), QDir::Files | QDir::Hidden | QDir::System);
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
    // Numbers only grow: a counter set back below what it gave goes on past the highest, not into the gaps below it,
    // where a removed record's number may still be named by the rows that cited it.
    const std::optional<HeldNumber> highest = highestHeld(held);
    return highest && highest->number >= number ? numberAfter(highest->number) : number;
}

std::optional<HeldNumber> Numbers::highestHeld(const HeldNumbers& held) const
{
    std::optional<HeldNumber> highest;
    Source foundIn = Source::Field;
    const Consider consider = [&](int number, const QString& text, Source source) {
        // Said as the records write it, where some write it with a prefix; of two files, the same one each time.
        const bool before = highest && number == highest->number
                            && (source == Source::Written
                                || (source == Source::File && foundIn == Source::File
                                    && text.compare(highest->text, Qt::CaseInsensitive) < 0));
        if (!highest || number > highest->number || before) {
            highest = HeldNumber{number, text};
            foundIn = source;
        }
    };
    for (const HeldNumbers::Place& place : held.places())
        considerPlace(place, consider);
    for (const HeldNumbers::Stored& stored : held.stored()) {
        forEachName(stored, [&](const QString& name) {
            if (const std::optional<int> number = stored.carried(name))
                consider(*number, name, Source::File);
        });
    }
    return highest;
}

bool Numbers::holds(const HeldNumbers& held, int number) const
{
    bool found = false;
    for (const HeldNumbers::Place& place : held.places()) {
        const Query holding = place.holding(number);
        if (place.plain) { // found by the field's indexes of live and of deleted rows
            found = found || m_store.exists(holding.liveOnly()) || m_store.exists(holding.deletedOnly());
            continue;
        }
        m_store.forEach(holding, [&](const Row& holder) { found = found || place.carried(holder) == number; });
    }
    for (const HeldNumbers::Stored& stored : held.stored())
        forEachName(stored, [&](const QString& name) { found = found || stored.carried(name) == number; });
    return found;
}

void Numbers::forEachName(const HeldNumbers::Stored& stored, const std::function<void(const QString&)>& visit) const
{
    const FolderNames names = namesOf(stored.folder);
    for (const QStringList* some : {&names.files, &names.named})
        for (const QString& name : *some)
            visit(name);
}

namespace {

/// A full path into `folder`, as another program may store it, names that folder's file as its bare name does.
QString asNamedIn(const QString& folder, const QString& text)
{
    const QString path = QDir::cleanPath(text.trimmed());
    return QDir::isAbsolutePath(path) && QFileInfo(path).absolutePath() == folder ? QFileInfo(path).fileName() : text;
}

} // namespace

Numbers::FolderNames Numbers::namesOf(const QString& folder) const
{
    const QString root = QFileInfo(m_store.path()).absolutePath();
    const QString inTree = QDir::cleanPath(root + u'/' + folder);
    FolderNames names{.files = storedNames(root, folder)};
    // A row whose file is gone still owns its name.
    for (const FileName* field : m_store.schema().fileNames()) {
        if (field->folder() != folder)
            continue;
        for (const QString& text :
             m_store.texts(*field, from(field->table()).withDeleted().where(field->namesSomething())))
            names.named += asNamedIn(inTree, text);
    }
    return names;
}

void Numbers::considerPlace(const HeldNumbers::Place& place, const Consider& consider) const
{
    if (place.plain) { // by the field's indexes of live and of deleted rows
        for (const Query& rows : {place.holders.liveOnly(), place.holders.deletedOnly()}) {
            if (m_store.exists(rows)) {
                const int number = m_store.max(*place.plain, rows);
                consider(number, place.text(number), Source::Field);
            }
        }
        return;
    }
    // The file reads a number amid every text, malformed ones too, which the composition then refuses: the highest
    // that it reads and the composition takes is found by the file alone, without a row brought over for each.
    const Expr<int> amid = place.amid();
    for (int below = std::numeric_limits<int>::max();;) {
        const int number = m_store.max(amid, place.carrying().where(amid > 0 && amid < below));
        if (number <= 0)
            return;
        bool carried = false;
        m_store.forEach(place.holding(number),
                        [&](const Row& holder) { carried = carried || place.carried(holder) == number; });
        if (carried) {
            consider(number, place.text(number), Source::Written);
            return;
        }
        below = number;
    }
}

RowId Numbers::insertNumbered(const Field<int>& number, const Query& siblings, const Values& values)
{
    return m_store.transaction([&] {
        return m_store.insert(number.table(), values + Values{{number, numberAfter(m_store.last(siblings)[number])}});
    });
}

} // namespace tarvel
