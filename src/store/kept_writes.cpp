#include "store/kept_writes.h"

#include "store/store.h"

#include <QScopedValueRollback>

#include <deque>
#include <map>
#include <vector>

namespace tarvel {

namespace {

/// The writes that a busy file has put off, until the store finds it free.
class PutOff : public QObject {
public:
    using Write = std::function<void(Store&)>;

    static PutOff& of(Store& db)
    {
        PutOff* const own = find(db);
        return own ? *own : *new PutOff(db);
    }

    static PutOff* find(const Store& db) { return db.findChild<PutOff*>(name, Qt::FindDirectChildrenOnly); }

    bool writing() const { return m_writing; }

    void write(KeptKey key, Write write)
    {
        m_writes[key] = std::move(write);
        tryWriting(key);
    }

    void append(Write write)
    {
        m_appended.push_back(std::move(write));
        if (m_appended.size() == 1)
            writeAppended(); // else it is busy still, or was when those before were put off
    }

private:
    static constexpr const char* name = "putOff";

    explicit PutOff(Store& db) : QObject(&db), m_db(db)
    {
        setObjectName(name);
        connect(&db, &Store::freeAgain, this, [this] {
            writeAppended();
            std::vector<KeptKey> keys;
            for (const auto& [key, write] : m_writes)
                keys.push_back(key);
            for (const KeptKey& key : keys)
                tryWriting(key);
        });
    }

    void tryWriting(const KeptKey& key)
    {
        const auto write = m_writes.find(key);
        if (writes(write->second))
            m_writes.erase(write);
    }

    /// In the order asked, up to the first that the file puts off again.
    void writeAppended()
    {
        while (!m_appended.empty() && writes(m_appended.front()))
            m_appended.pop_front();
    }

    /// False where the file stays busy, so that it is put off again.
    bool writes(const Write& write)
    {
        try {
            // A person waits for what they asked, not for this: it glances at most, behind any wait shown.
            const OnlyShowing unasked;
            const QScopedValueRollback writing(m_writing, true);
            write(m_db);
        } catch (const Error& error) {
            if (m_db.waits().foundBusy())
                return false;
            qWarning("%s", error.what());
        }
        return true;
    }

    Store& m_db;
    std::map<KeptKey, Write> m_writes;
    std::deque<Write> m_appended;
    bool m_writing = false;
};

} // namespace

void keepWritten(Store& db, KeptKey key, std::function<void(Store&)> write)
{
    PutOff::of(db).write(key, std::move(write));
}

void appendWhenFree(Store& db, std::function<void(Store&)> write)
{
    PutOff::of(db).append(std::move(write));
}

bool writingKept(const Store& db)
{
    const PutOff* const putOff = PutOff::find(db);
    return putOff && putOff->writing();
}

} // namespace tarvel
