#include "bench/rig.h"
#include "data/contract_children.h"
#include "data/lusam.h"
#include "store/numbering.h"
#include "store/store.h"
#include "workstation/stored_files.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSaveFile>

namespace tarvel::bench {
namespace {

constexpr int namedDocuments = 20'000;

/// The contracts' office files name many documents that the folder no longer holds, as after the data was restored
/// without its folder: each number issued reads every one of those names.
QString folderOfNamedDocuments()
{
    const QString folder = copyOf(dataFolder(sample::addContracts, manyRecords), "named-documents");
    PlainSql(folder).run(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO prdofis (nnreg, foto1, nam, _deleted) "
                                 "SELECT i % 1000 + 1, 'DOK' || (i % 1000 + 1) || 'a' || i || '.docx', "
                                 "'Протокол разногласий', i % 10 = 0 FROM n")
                             .arg(namedDocuments));
    return folder;
}

/// The highest number that `pattern`'s first group reads in the names of the files of `doks` and in those that the
/// fields naming its files hold, read by plain code and SQL.
int plainHighest(PlainSql& sql, const QString& folder, const QRegularExpression& pattern)
{
    int highest = 0;
    const auto consider = [&](const QString& name) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    };
    QDirIterator files(QDir(folder).filePath("doks"), QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext())
        consider(files.next().section('/', -1));
    for (const FileName* field : wholeSchema().fileNames()) {
        if (field->folder() == "doks") {
            const QString column = QString("\"%1\"").arg(field->name());
            for (const QString& name :
                 sql.texts(QString("SELECT %1 FROM \"%2\" WHERE %1 <> ''").arg(column, field->table().name())))
                consider(name);
        }
    }
    return highest;
}

/// What a program written for this alone does: the highest number that the folder's files and the names that its
/// fields hold carry, and the counter moved past it.
int plainNext(PlainSql& sql, const QString& folder)
{
    static const QRegularExpression office(R"(DOK\d+a(\d+)\..*)");
    const int stands = int(sql.run("SELECT pn FROM lndok").at(0));
    const int highest = plainHighest(sql, folder, office);
    const int number = std::max(stands, highest) + 1;
    sql.run(QString("UPDATE lndok SET pn = %1, pn1 = 1").arg(number));
    return number;
}

/// What a program written for this alone does to store a new page: the highest number after the page's stem that the
/// folder's files and the names that its fields hold carry, the file written whole under the next, and its row.
QString plainStore(PlainSql& sql, const QString& folder, const QString& stem, const QByteArray& content)
{
    const QRegularExpression page("^" + QRegularExpression::escape(stem) + R"((\d+)\..*)",
                                  QRegularExpression::CaseInsensitiveOption);
    const int highest = plainHighest(sql, folder, page);
    const QString name = stem + QString::number(highest + 1) + ".docx";
    QSaveFile file(QDir(folder).filePath("doks/" + name));
    check(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit(), "a plain write");
    sql.runEach("INSERT INTO prdofis (nnreg, foto1, nam) VALUES (7, ?, 'Протокол')", {{name}});
    return name;
}

} // namespace

// A new file's name is checked against every name that the folder's files and rows hold: where rows name 20,000
// documents, against plain code that reads the same names once, writes the file and appends its row.
Figure storedName()
{
    const QString folder = folderOfNamedDocuments();
    Store db(QDir(folder).filePath("lusam.dbc"), wholeSchema());
    const StoredFiles files(db, QDir(folder), Folder::doks);
    PlainSql sql(folder);
    const QByteArray content(20'000, 'x');
    QString ours;
    QString plain;
    const auto store = [&] {
        ours = files.put({prdofis::foto1}, Stem("DOK7p", 1), Content::of(content, "docx"), [&](const QString& name) {
            db.insert(prdofis::table, {{prdofis::nnreg, 7}, {prdofis::foto1, name}, {prdofis::nam, "Протокол"}});
        });
    };
    Figure figure = ratio(21, {.run = store, .onTheLoop = false},
                          {.run = [&] { plain = plainStore(sql, folder, "DOK7q", content); }});
    check(!ours.isEmpty() && ours.sliced(5) == plain.sliced(5) && QFile::exists(files.folder().pathOf(ours)),
          "each run stored a page of its own, numbered alike");
    figure.detail += QString(" for %1 names").arg(namedDocuments);
    return figure;
}

Figure number()
{
    const QString folder = folderOfNamedDocuments();
    Store db(QDir(folder).filePath("lusam.dbc"), wholeSchema());
    PlainSql sql(folder);
    int ours = 0;
    int plain = 0;
    Figure figure = ratio(21, {.run = [&] { ours = db.numbers().next(lndok); }, .onTheLoop = false},
                          {.run = [&] { plain = plainNext(sql, folder); }});
    check(ours > namedDocuments && plain > namedDocuments, "the numbers went past the names held");
    figure.detail += QString(" for %1 names").arg(namedDocuments);
    return figure;
}

} // namespace tarvel::bench
