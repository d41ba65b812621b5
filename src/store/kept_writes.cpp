#include "store/kept_writes.h"

#include "store/file_refusal.h"
#include "store/lock_wait.h"
#include "store/selection.h"
#include "store/store.h"
#include "store/waiting.h"

#include <QScopedValueRollback>
#include <QVariant>

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarvel {

namespace {

/// A kept choice whose row is gone by the time that the file is free: told by what was chosen, and named at an end by
/// why alone, as the end names what.
class ChoiceGone : public Error {
public:
    explicit ChoiceGone(const Unwritten& chosen) : Error(chosen.line()), why(chosen.why) {}
    QString why;
};

/// The writes that a busy file has put off, until the store finds it free or a way out writes them.
class PutOff : public QObject {
    Q_OBJECT

public:
    using Write = std::function<void(Store&)>;
    struct Named {
        Write write;
        Unwritten what;
        bool keptPastAWait = false; // a person's choice, which the file held past the wait
    };

    static PutOff& of(Store& db)
    {
        PutOff* const own = find(db);
        return own ? *own : *new PutOff(db);
    }

    static PutOff* find(const Store& db) { return db.findChild<PutOff*>(name, Qt::FindDirectChildrenOnly); }

    ~PutOff() override { forgetPutOff(this); }

    bool writing() const { return m_writing; }

    /// A person's choice of a row's fields, shown as chosen until its write is over.
    struct Chosen {
        RowId id;
        Values values;
        std::function<void()> settled;
    };

    void write(KeptKey key, Named write, std::optional<Chosen> chosen = std::nullopt)
    {
        m_writes[key] = std::move(write);
        if (chosen)
            m_chosen[key] = std::move(*chosen);
        tryWriting(key, Glancing::Yes);
    }

    std::optional<Value> chosen(RowId id, const AnyField& field) const
    {
        for (const auto& [key, chosen] : m_chosen)
            if (chosen.id == id)
                for (const Assignment& value : chosen.values)
                    if (value.field == &field)
                        return value.value;
        return std::nullopt;
    }

    void overtake(RowId id, const Values& values)
    {
        if (m_writing)
            return; // what a kept write writes is its own, and what follows from it
        const auto written = [&](const void* field) {
            return std::ranges::find(values, field, [](const Assignment& value) -> const void* { return value.field; })
                   != values.end();
        };
        std::vector<KeptKey> overtaken;
        for (const auto& [key, chosen] : m_chosen)
            if (chosen.id ? chosen.id == id
                                && std::ranges::any_of(chosen.values,
                                                       [&](const Assignment& kept) { return written(kept.field); })
                          : written(key.what))
                overtaken.push_back(key);
        for (const KeptKey& key : overtaken) {
            m_writes.erase(key);
            settle(key);
        }
    }

    void append(Named write)
    {
        m_appended.push_back(std::move(write));
        if (m_appended.size() == 1 && mayTryNow())
            writeAppended(Glancing::Yes); // else it is busy still, or was when those before were put off
    }

private:
    static constexpr const char* name = "putOff";

    /// Whether a write glances, as when nobody waits for it, or waits as what is under way lets it: a way out's.
    enum class Glancing { No, Yes };
    enum class Outcome { Written, PutOff, Failed };

    explicit PutOff(Store& db) : QObject(&db), m_db(db)
    {
        setObjectName(name);
        connect(&db, &Store::freeAgain, this, [this] { writeAll(Glancing::Yes); });
        countPutOff(
            this, [this] { return writeAll(Glancing::No); },
            [this] {
                return std::ranges::any_of(m_writes, [](const auto& kept) { return kept.second.keptPastAWait; });
            });
    }

    /// Those appended first, in order, then the kept ones; says what could not be written.
    std::vector<Unwritten> writeAll(Glancing glancing)
    {
        if (!mayTryNow())
            return pending();
        std::vector<Unwritten> unwritten = writeAppended(glancing);
        std::vector<KeptKey> keys;
        for (const auto& [key, write] : m_writes)
            keys.push_back(key);
        for (const KeptKey& key : keys)
            if (std::optional<Unwritten> left = tryWriting(key, glancing))
                unwritten.push_back(*left);
        return unwritten;
    }

    /// Not within another write's wait, which would refuse it as a second write, nor within one of these.
    bool mayTryNow() const { return !m_writing && !ShownWait::underWay(); }

    /// All that waits, untried, as a later try may write it.
    std::vector<Unwritten> pending() const
    {
        std::vector<Unwritten> all;
        for (const Named& appended : m_appended)
            all.push_back(appended.what);
        for (const auto& [key, write] : m_writes)
            all.push_back(write.what);
        for (Unwritten& one : all) {
            one.why =
                "Изменение не сохранено: ещё не сохранено предыдущее. Повторите попытку, когда оно будет сохранено.";
            one.lasts = false;
        }
        return all;
    }

    std::optional<Unwritten> tryWriting(const KeptKey& key, Glancing glancing)
    {
        if (!mayTryNow())
            return std::nullopt; // kept for the next
        const auto write = m_writes.find(key);
        std::optional<Unwritten> left;
        if (writes(write->second, glancing, left) != Outcome::PutOff) {
            m_writes.erase(write);
            settle(key);
        }
        return left;
    }

    void settle(const KeptKey& key)
    {
        const auto chosen = m_chosen.find(key);
        if (chosen == m_chosen.end())
            return;
        const std::function<void()> settled = std::move(chosen->second.settled);
        m_chosen.erase(chosen);
        if (settled)
            settled();
    }

    /// In the order asked, up to the first that the file puts off again.
    std::vector<Unwritten> writeAppended(Glancing glancing)
    {
        std::vector<Unwritten> unwritten;
        while (!m_appended.empty()) {
            std::optional<Unwritten> left;
            const Outcome outcome = writes(m_appended.front(), glancing, left);
            if (left)
                unwritten.push_back(*left);
            if (outcome == Outcome::PutOff) {
                // What follows it waits its turn, and is named with it.
                for (size_t later = 1; later < m_appended.size() && left; ++later) {
                    Unwritten waiting = m_appended[later].what;
                    waiting.why = left->why;
                    waiting.lasts = false;
                    unwritten.push_back(waiting);
                }
                break;
            }
            m_appended.pop_front();
        }
        return unwritten;
    }

    /// Put off where the file stays busy; `left` says what a way out could not write.
    Outcome writes(const Named& named, Glancing glancing, std::optional<Unwritten>& left)
    {
        try {
            // A person waits for what they asked, not for this: it glances at most, behind any wait shown.
            std::optional<OnlyShowing> unasked;
            if (glancing == Glancing::Yes)
                unasked.emplace();
            const QScopedValueRollback writing(m_writing, true);
            named.write(m_db);
            return Outcome::Written;
        } catch (const Error& error) {
            // A wait that the person gave up, or that gave up itself, leaves it for a later try.
            const auto* byFile = dynamic_cast<const FileRefusal*>(&error);
            const bool busy =
                m_db.waits().foundBusy() || dynamic_cast<const Cancelled*>(&error) || (byFile && byFile->passes());
            Unwritten unwritten = named.what;
            const auto* gone = dynamic_cast<const ChoiceGone*>(&error);
            unwritten.why = gone ? gone->why : error.message();
            unwritten.lasts = !busy;
            if (glancing == Glancing::No)
                left = unwritten;
            else if (!busy && named.keptPastAWait)
                emit m_db.keptRefused(error.message()); // told as a free file would have told it
            else if (!busy)
                noteUnwritten(unwritten); // named as the run ends, since nobody was asked
            return busy ? Outcome::PutOff : Outcome::Failed;
        }
    }

    Store& m_db;
    std::map<KeptKey, Named> m_writes;
    std::map<KeptKey, Chosen> m_chosen;
    std::deque<Named> m_appended;
    bool m_writing = false;
};

} // namespace

void keepWritten(Store& db, KeptKey key, std::function<void(Store&)> write, Unwritten what)
{
    PutOff::of(db).write(key, {std::move(write), std::move(what)});
}

namespace {

Unwritten asKept(Unwritten chosen)
{
    chosen.why.clear(); // the busy file told of as it gave up, which a later try may find free
    chosen.lasts = false;
    chosen.writtenSince = {}; // the keeping knows
    return chosen;
}

} // namespace

void keepChosen(Store& db, KeptKey key, std::function<void(Store&)> write, Unwritten chosen,
                std::function<void()> settled)
{
    // Of no row, so no screen shows it by `keptChoice`; a later write of the field that it is kept by overtakes it.
    PutOff::of(db).write(key, {std::move(write), asKept(std::move(chosen)), true},
                         PutOff::Chosen{0, {}, std::move(settled)});
}

void keepChosenIn(const Selection& rows, RowId id, const Values& values, const Unwritten& chosen,
                  std::function<void()> settled, FollowOn then)
{
    // Not through the selection, which may be gone by then: the row as it sees it, if still there and in sight. A
    // person was told that it would be written, and is told where it cannot be.
    Unwritten gone = chosen;
    gone.why = "Запись удалена или изменена другим рабочим местом, пока база данных была занята.";
    gone.writtenSince = {};
    const auto write = [row = rows.base().withId(id), &table = rows.table(), id, values, then, gone](Store& db) {
        db.transaction([&] {
            if (!db.first(row))
                throw ChoiceGone(gone);
            db.update(id, values);
            if (then)
                then(db, db.row(table, id));
        });
    };
    PutOff::of(rows.db()).write({values.front().field, id}, {write, asKept(chosen), true},
                                PutOff::Chosen{id, values, std::move(settled)});
}

std::optional<Value> keptChoice(const Store& db, RowId id, const AnyField& field)
{
    const PutOff* const putOff = PutOff::find(db);
    return putOff ? putOff->chosen(id, field) : std::nullopt;
}

void overtakeKeptChoices(Store& db, RowId id, const Values& values)
{
    if (PutOff* const putOff = PutOff::find(db))
        putOff->overtake(id, values);
}

void writeChoice(const std::function<void()>& write, const std::function<bool()>& keep)
{
    try {
        write();
    } catch (const Busy& busy) {
        if (!keep())
            throw;
        throw KeptBusy(QString(busy.message()).replace(busyAdvice, keptAdvice));
    }
}

namespace {

thread_local KeepingPicks* keepingPicks = nullptr;

QString textOf(const Value& value)
{
    return std::visit([](const auto& held) { return QVariant(held).toString(); }, value);
}

} // namespace

KeepingPicks::KeepingPicks(const Selection& rows, const AnyField* field, Unwritten named, Follows follows,
                           std::function<void()> settled)
    : m_rows(rows), m_field(field), m_named(std::move(named)), m_follows(std::move(follows)),
      m_settled(std::move(settled)), m_outer(std::exchange(keepingPicks, this))
{}

KeepingPicks::~KeepingPicks()
{
    keepingPicks = m_outer;
}

bool picksAreKept()
{
    return keepingPicks != nullptr;
}

bool picksInto(const Selection& rows)
{
    return keepingPicks && &keepingPicks->m_rows == &rows && !keepingPicks->m_writing;
}

void writePicked(Selection& target, RowId id, const Values& values, const FollowOn& then)
{
    const AskedWrite picked;
    KeepingPicks* const keeping = keepingPicks;
    const bool intoTheBox = picksInto(target); // not a pick within the picker
    const bool ofTheBox = intoTheBox && !values.empty();
    const KeepingPicks::Follows follows = ofTheBox ? keeping->m_follows : KeepingPicks::Follows();
    const auto whole = [values, follows](const Row& row) { return follows ? follows(row, values) : values; };
    Store& file = target.db();
    const auto write = [&] {
        const auto writeRow = [&] {
            const std::optional<QScopedValueRollback<bool>> writing =
                intoTheBox ? std::optional<QScopedValueRollback<bool>>(std::in_place, keeping->m_writing, true)
                           : std::nullopt;
            target.write(id, follows ? whole(file.row(target.table(), id)) : values);
        };
        if (!then)
            return writeRow();
        file.transaction([&] {
            writeRow();
            then(file, file.row(target.table(), id));
        });
    };
    if (!ofTheBox)
        return write();
    // A second write would be lost where a busy file keeps the first back: it is the first's follow-on.
    if (std::exchange(keeping->m_written, true))
        throw std::logic_error("a pick writes its entry once, and what follows from it as its follow-on");
    Unwritten named = keeping->m_named;
    const auto ofTheField = std::ranges::find(values, keeping->m_field, &Assignment::field);
    named.value = textOf((ofTheField == values.end() ? values.front() : *ofTheField).value);
    // What the box makes of the entry is worked out again from the row as the file holds it once it is written.
    const FollowOn keptThen = [whole, then, &table = target.table()](Store& db, const Row& row) {
        db.update(row.id(), whole(row));
        if (then)
            then(db, db.row(table, row.id()));
    };
    const auto keep = [&] {
        keepChosenIn(target, id, values, named, keeping->m_settled, keptThen);
        return true;
    };
    // A lost display never returns to the wait, to keep it: it names the pick instead.
    const ActUnderWay underWay([&named] { return std::vector{named}; });
    writeChoice(write, keep);
}

void appendWhenFree(Store& db, std::function<void(Store&)> write, Unwritten what)
{
    PutOff::of(db).append({std::move(write), std::move(what)});
}

bool writingKept(const Store& db)
{
    const PutOff* const putOff = PutOff::find(db);
    return putOff && putOff->writing();
}

} // namespace tarvel

#include "kept_writes.moc"
