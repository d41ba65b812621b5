// Which fields name stored files is read from the data as well as from the declarations: a text column whose values
// name files of a subfolder of the data folder, left undeclared, would be a field whose files the door does not know.

#include "office/templates.h"
#include "platform/file_store.h"
#include "sample/sample.h"
#include "store/counter.h"
#include "support/workstation_test.h"

#include <QDirIterator>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <map>
#include <set>

namespace tarvel {
namespace {

using Folders = std::set<QString>;
/// By "table.column".
using Columns = std::map<QString, Folders>;

/// The folders of each file of the data folder's subfolders, by its name in any letter case.
QMultiHash<QString, QString> filesOf(const QString& dataFolder)
{
    QMultiHash<QString, QString> files;
    for (const QString& folder : dataSubfolders())
        for (QDirIterator each(QDir(dataFolder).filePath(folder), QDir::Files | QDir::Hidden); each.hasNext();)
            files.insert(each.next().section('/', -1).toCaseFolded(), folder);
    return files;
}

/// The names that counters give stored files, with the folders that they name.
std::vector<HeldNumbers::Stored> storedNamePatterns()
{
    std::vector<HeldNumbers::Stored> patterns;
    for (const Counter* counter : wholeSchema().counters()) {
        const HeldNumbers held = counter->numbered();
        for (HeldNumbers::Stored stored : held.stored()) {
            stored.pattern.setPattern(QRegularExpression::anchoredPattern(stored.pattern.pattern()));
            patterns.push_back(std::move(stored));
        }
    }
    return patterns;
}

class Sqlite {
public:
    explicit Sqlite(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path.toStdString());
    }
    ~Sqlite() { sqlite3_close(m_db); }
    Q_DISABLE_COPY_MOVE(Sqlite)

    QStringList texts(const QString& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql.toStdString() + ": " + sqlite3_errmsg(m_db));
        QStringList texts;
        while (sqlite3_step(statement) == SQLITE_ROW)
            texts += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return texts;
    }

private:
    sqlite3* m_db = nullptr;
};

QString quotedName(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

/// Every text column of the container, of any table that it holds, whose values name files of the subfolders: a bare
/// name of a file there, in any letter case, or one that a counter gives its files.
Columns columnsNamingFiles(const QString& dataFolder)
{
    const QMultiHash<QString, QString> files = filesOf(dataFolder);
    const std::vector<HeldNumbers::Stored> patterns = storedNamePatterns();
    const Sqlite db(QDir(dataFolder).filePath("lusam.dbc"));
    Columns found;
    for (const QString& table :
         db.texts("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
        for (const QString& column :
             db.texts("SELECT name FROM pragma_table_info(" + quotedName(table).replace('"', '\'') + ")")) {
            const QStringList values =
                db.texts(QString("SELECT DISTINCT %1 FROM %2 WHERE typeof(%1) = 'text' AND %1 <> ''")
                             .arg(quotedName(column), quotedName(table)));
            for (const QString& value : values) {
                const QString name = value.trimmed();
                if (!isBareName(name))
                    continue;
                Folders& folders = found[table + '.' + column];
                for (const QString& folder : files.values(name.toCaseFolded()))
                    folders.insert(folder);
                for (const HeldNumbers::Stored& stored : patterns)
                    if (stored.pattern.match(name).hasMatch())
                        folders.insert(stored.folder);
                if (folders.empty())
                    found.erase(table + '.' + column);
            }
        }
    }
    return found;
}

Columns declaredFileNames()
{
    Columns declared;
    for (const FileName* field : wholeSchema().fileNames())
        declared[field->table().name() + '.' + field->name()].insert(field->folder());
    return declared;
}

/// The columns found naming files that are no FileName, or no FileName of any folder that they were found naming.
/// Only that: one name may stand in several folders, as "file1.pdf" does.
QStringList undeclared(const Columns& found)
{
    const Columns declared = declaredFileNames();
    QStringList strays;
    for (const auto& [column, folders] : found) {
        const auto named = declared.find(column);
        const QString where = QStringList(folders.begin(), folders.end()).join(", ");
        if (named == declared.end())
            strays += column + " names files of " + where + " and is no FileName";
        else if (std::ranges::none_of(folders, [&](const QString& folder) { return named->second.contains(folder); }))
            strays += column + " names files of " + where + " and is a FileName of another folder";
    }
    return strays;
}

/// As the program has a folder once it has opened it: our templates put into `shabl`.
void asOpened(const QString& dataFolder)
{
    office::TemplateFolder(QDir(dataFolder)).install();
}

class FileFields : public WorkstationTest {};

TEST_F(FileFields, AreEveryColumnOfTheSampleWhoseValuesNameFiles)
{
    sample::fill(db, ws.today(), 60);
    asOpened(folder.path());
    const Columns found = columnsNamingFiles(folder.path());
    EXPECT_GT(found.size(), 35U);
    EXPECT_TRUE(found.contains("ashabvx.shab") && found.contains("nast.sh1")) << "the templates are looked at";
    EXPECT_THAT(undeclared(found), testing::IsEmpty());
}

// The bench's folders, each with one register the large one.
class BenchFileFields : public FileFields, public testing::WithParamInterface<size_t> {};

TEST_P(BenchFileFields, AreEveryColumnWhoseValuesNameFiles)
{
    const QString bench = folder.filePath("bench");
    sample::createFolder(bench, ws.today(), {1, sample::registers()[GetParam()], 5});
    asOpened(bench);
    EXPECT_THAT(undeclared(columnsNamingFiles(bench)), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LargeRegister, BenchFileFields, testing::Range(size_t(0), sample::registers().size()));

} // namespace
} // namespace tarvel
