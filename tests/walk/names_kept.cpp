/*
 * Takes a snapshot of the file names in a store, then compares a later state with it and lists the
 * names that are neither carried over nor acceptable. Both passes go through one helper, so they
 * cover the same fields and rows.
 */
#include "walk/names_kept.h"

#include "core/data_layout.h"
#include "data/lusam.h"

#include <QDir>

namespace tarvel::walk {
namespace {

/// Calls `look` with each file name of each row, live or deleted.
template <class Look>
void eachName(const Store& db, const Look& look)
{
    for (const Table* table : wholeSchema().tables()) {
        if (table->fileNames().empty())
            continue;
        for (const Row& row : db.rows(from(*table).withDeleted())) {
            for (const FileName* field : table->fileNames())
                look(*field, row.id(), fromValue<QString>(row.value(*field)));
        }
    }
}

// `dataFolder` must come already cleaned, since it is compared as text with a cleaned path.
bool isTaken(const QString& name, const QString& dataFolder)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(name));
    // The added slash tells a sibling folder apart: /srv/data2/a.doc lies outside /srv/data,
    // /srv/data/a.doc does not.
    const bool elsewhere = QDir::isAbsolutePath(path) && path != dataFolder && !path.startsWith(dataFolder + '/');
    return name.trimmed().isEmpty() || isBareName(name) || elsewhere;
}

} // namespace

NamesKept::NamesKept(const Store& db)
{
    eachName(db, [this](const FileName& field, RowId row, const QString& name) {
        m_before[{&field, row}] = name;
        m_held.emplace(&field, name);
    });
}

QStringList NamesKept::refusedButStored(const Store& db, const QString& dataFolder) const
{
    QStringList faults;
    const QString folder = QDir::cleanPath(dataFolder);
    eachName(db, [&](const FileName& field, RowId row, const QString& name) {
        const auto before = m_before.find({&field, row});
        // A row known before is matched with its own old name alone; a row added since may carry
        // whatever the same field held in some row.
        const bool kept = before != m_before.end() ? before->second == name : m_held.contains({&field, name});
        if (!kept && !isTaken(name, folder))
            faults += QString("%1 of row %2 holds «%3»").arg(field.qualifiedName().text).arg(row).arg(name);
    });
    return faults;
}

} // namespace tarvel::walk
