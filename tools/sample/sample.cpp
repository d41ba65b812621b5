#include "sample/sample.h"

#include "core/error.h"
#include "data/settings.h"
#include "platform/file_store.h"
#include "sample/company.h"
#include "sample/stored_files.h"

#include <QDir>

#include <atomic>
#include <thread>

#include <sqlite3.h>

namespace tarvel::sample {
namespace {

/// The records go in as one transaction, in which each insert keeps a statement journal in a temporary file, and
/// which outgrows SQLite's usual page cache: a million contracts took six minutes, mostly writing those files.
/// While one of these lives, each connection that its thread opens keeps its journals and a whole large container
/// in memory. A crash in the middle may leave the file damaged; a sample is then made anew.
class InMemory {
public:
    InMemory()
    {
        s_generator = std::this_thread::get_id();
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&keepInMemory));
    }
    ~InMemory()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&keepInMemory));
        s_generator = std::thread::id();
    }
    Q_DISABLE_COPY_MOVE(InMemory)

private:
    static int keepInMemory(sqlite3* db, const char**, const void*)
    {
        if (std::this_thread::get_id() != s_generator) // another thread's connection, a background check's
            return SQLITE_OK;
        return sqlite3_exec(db,
                            "PRAGMA temp_store = MEMORY; PRAGMA journal_mode = MEMORY; "
                            "PRAGMA cache_size = -4000000", // in KiB
                            nullptr, nullptr, nullptr);
    }

    // A thread's id rather than a thread_local flag: the linker lays out this tool's small TLS block wrongly.
    static inline std::atomic<std::thread::id> s_generator;
};

constexpr Register allRegisters[] = {
    addEmployees,        addRequisites,       addUsers,
    addAssignments,      addPowersOfAttorney, addCounterparties,
    addContracts,        addComplaints,       addPretrialClaims,
    addClaimDirectories, addCourts,           addClaims,
    addHearings,         addOffers,           addCorrespondence,
    addEmployeeRecords,  addPersonnelRecords, addEmployeeDirectories,
    addPositionsHeld,    addReminderRows,     addTransfers,
    addCareerRecords,    addFurtherLists,     addSafetyRecords,
    addPersonalLists,    addEmployeeScans,    addVacations,
    addScannedDocuments, addTemplates,        addLabourContracts,
};

} // namespace

std::span<const Register> registers()
{
    return allRegisters;
}

void fill(Store& db, Date today, Size size)
{
    Company company{.db = db, .today = today};
    DocumentsLater documents;
    db.transaction([&] {
        // Fresh dice for each register, so that a change to one leaves the records of the others as they were.
        for (unsigned seed = 1; const auto add : allRegisters) {
            company.dice = Dice(seed++);
            company.count = add == size.large ? size.inLarge : size.each;
            add(company);
        }
        company.orders.issue(company.organisation.shortName());
        db.updateFirst({{nast::poptrim, true}}); // every name went in through the store, which trims it
    });
    documents.write();
}

void createFolder(const QString& folder, Date today, Size size)
{
    const QString path = QDir(folder).filePath("lusam.dbc");
    if (QFile::exists(path))
        throw Error(QString("В папке %1 уже есть база данных.").arg(folder));

    createDataSubfolders(folder);
    Container::create(path, wholeSchema());
    const InMemory inMemory;
    Store db(path, wholeSchema());
    fill(db, today, size);
}

} // namespace tarvel::sample
