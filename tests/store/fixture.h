#pragma once

#include "core/error.h"
#include "store/store.h"
#include "support/printing.h"

#include <QTemporaryDir>

namespace tarvel {

inline const Schema testSchema;

// Named with words that SQL reserves, as some real tables and fields are.
namespace note {
inline const Table table{testSchema, "is"};
inline const Field<int> number{table, "index"};
inline const Field<QString> text{table, "of"};
inline const Field<Date> due{table, "key"};
inline const Index byNumber{number};
} // namespace note

/// A counter of a table apart, which a damage in the notes leaves readable.
namespace tally {
inline const Table table{testSchema, "tally"};
inline const Field<int> number{table, "number"};
} // namespace tally
inline const Counter tallies{testSchema, "tallies", [] { return HeldNumbers(tally::number, from(tally::table)); }};

inline const Counter noteNumbers{testSchema, "numbers", [] { return HeldNumbers(note::number, from(note::table)); }};

class StoreTest : public testing::Test {
protected:
    static QString created(const QString& path)
    {
        Container::create(path, testSchema);
        return path;
    }

    void add(const QStringList& texts)
    {
        for (const QString& text : texts)
            db.insert(note::table, {{note::number, db.numbers().next(noteNumbers)}, {note::text, text}});
    }

    QStringList texts(const Query& query) const
    {
        QStringList found;
        for (const Row& row : db.rows(query))
            found += row[note::text];
        return found;
    }

    QTemporaryDir folder;
    const QString path = created(folder.filePath("lusam.dbc"));
    Store db{path, testSchema};
};

} // namespace tarvel
