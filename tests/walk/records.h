#pragma once

#include "store/store.h"

#include <QSet>

#include <map>

class QWidget;

namespace tarvel::walk {

/// Stands in the texts of the records that are not the walker's own.
inline const QString foreignMark = "ЧУЖОЕ";

/// In every table under the row visibility rule, gives every other record to `owner` and marks the rest as foreign.
void shareOutRecords(Store& db, const QString& owner);

/// Notices changes to the registers' records. Every table counts as such unless it is known to be something else:
/// settings, a counter, a grid's layout, a log, or a directory, which whoever can open it may edit.
class RecordWatch : public QObject {
public:
    explicit RecordWatch(const Store& db);

    /// Reads again, at the next look, the tables that are written through the program's own connection.
    void follow(const Store& programs);
    /// Learns from a screen which tables are directories and which are journals.
    void learnFrom(const QWidget& screen);
    /// Puts what has changed since the last look down to `cause`.
    void look(const QString& cause);
    /// Each changed table of records, with the first cause.
    QStringList changes() const;

private:
    const Store& m_db;
    QSet<const Table*> m_written;
    std::map<const Table*, std::vector<Row>> m_unchanged;
    std::map<const Table*, QString> m_causes;
    QSet<const Table*> m_directories;
    QSet<const Table*> m_journals;
};

} // namespace tarvel::walk
