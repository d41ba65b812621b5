#include "bench/rig.h"

// What the program's indexes cost on disk over 1,000,000 contracts: the file as the program keeps it, against the same
// data without those indexes. Both are compacted first, so that free pages count in neither.

namespace tarvel::bench {

Figure indexGrowth()
{
    const QString folder = dataFolder(sample::addContracts, millionRecords);
    const QString indexed = QDir().absoluteFilePath("indexed");
    const QString bare = QDir().absoluteFilePath("unindexed");
    for (const QString& copy : {indexed, bare}) {
        QDir(copy).removeRecursively();
        QDir().mkpath(copy);
    }
    PlainSql(folder).run(QString("VACUUM INTO '%1/lusam.dbc'").arg(indexed));
    PlainSql sql(indexed);
    const QStringList indexes = sql.texts("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    check(!indexes.isEmpty(), "the program made indexes");
    for (const QString& index : indexes) // from the copy
        sql.run(QString("DROP INDEX \"%1\"").arg(index));
    sql.run(QString("VACUUM INTO '%1/lusam.dbc'").arg(bare));
    const double with = double(QFileInfo(indexed + "/lusam.dbc").size()); // still as compacted with its indexes
    const double without = double(QFileInfo(bare + "/lusam.dbc").size());
    check(PlainSql(bare).texts("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL").isEmpty()
              && countOf(sql, "preddog", "1") == millionRecords,
          "the same contracts, without the indexes");
    QDir(bare).removeRecursively();
    QDir(indexed).removeRecursively();
    return {with / without, QString("%1 GB with %2 indexes against %3 GB without")
                                .arg(with / 1e9, 0, 'f', 2)
                                .arg(indexes.size())
                                .arg(without / 1e9, 0, 'f', 2)};
}

} // namespace tarvel::bench
