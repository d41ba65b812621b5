#include "screens/kept_writes.h"

#include "store/store.h"

#include <QScopedValueRollback>

#include <map>
#include <vector>

namespace tarvel {

namespace {

/// The writes that a busy file has put off, until the store finds it free.
class PutOff : public QObject {
public:
    static PutOff& of(Store& db)
    {
        PutOff* const own = find(db);
        return own ? *own : *new PutOff(db);
    }

    static PutOff* find(const Store& db) { return db.findChild<PutOff*>(name, Qt::FindDirectChildrenOnly); }

    bool writing() const { return m_writing; }

    void write(const void* key, std::function<void(Store&)> write)
    {
        m_writes[key] = std::move(write);
        tryWriting(key);
    }

private:
    static constexpr const char* name = "putOff";

    explicit PutOff(Store& db) : QObject(&db), m_db(db)
    {
        setObjectName(name);
        connect(&db, &Store::freeAgain, this, [this] {
            std::vector<const void*> keys;
            for (const auto& [key, write] : m_writes)
                keys.push_back(key);
            for (const void* key : keys)
                tryWriting(key);
        });
    }

    /// Put off again while the file stays busy.
    void tryWriting(const void* key)
    {
        const auto write = m_writes.find(key);
        try {
            // A person waits for what they asked, not for this: it glances at most, behind any wait shown.
            const OnlyShowing unasked;
            const QScopedValueRollback writing(m_writing, true);
            write->second(m_db);
        } catch (const Error& error) {
            if (m_db.waits().foundBusy())
                return;
            qWarning("%s", error.what());
        }
        m_writes.erase(write);
    }

    Store& m_db;
    std::map<const void*, std::function<void(Store&)>> m_writes;
    bool m_writing = false;
};

} // namespace

void keepWritten(Store& db, const void* key, std::function<void(Store&)> write)
{
    PutOff::of(db).write(key, std::move(write));
}

bool writingKept(const Store& db)
{
    const PutOff* const putOff = PutOff::find(db);
    return putOff && putOff->writing();
}

} // namespace tarvel
