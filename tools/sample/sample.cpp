#include "sample/sample.h"

#include "core/error.h"
#include "platform/file_store.h"
#include "sample/company.h"

#include <QDir>

namespace tarvel::sample {
namespace {

constexpr Register registers[] = {
    addEmployees,        addRequisites,     addUsers,     addAssignments,
    addPowersOfAttorney, addCounterparties, addContracts, addComplaints,
};

} // namespace

void fill(Store& db, Date today, Size size)
{
    Company company{.db = db, .today = today};
    db.transaction([&] {
        // Fresh dice for each register, so that a change to one leaves the records of the others as they were.
        for (unsigned seed = 1; const auto add : registers) {
            company.dice = Dice(seed++);
            company.count = add == size.large ? size.inLarge : size.each;
            add(company);
        }
    });
}

void createFolder(const QString& folder, Date today, Size size)
{
    const QString path = QDir(folder).filePath("lusam.dbc");
    if (QFile::exists(path))
        throw Error(QString("В папке %1 уже есть база данных.").arg(folder));

    createDataSubfolders(folder);
    Store::create(path, wholeSchema());
    Store db(path, wholeSchema());
    fill(db, today, size);
}

} // namespace tarvel::sample
