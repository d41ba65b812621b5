#include "bench/rig.h"
#include "data/contract_children.h"
#include "data/lusam.h"
#include "store/numbering.h"
#include "store/store.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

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

/// What a program written for this alone does: the highest number that the folder's files and the names that its
/// fields hold carry, and the counter moved past it.
int plainNext(PlainSql& sql, const QString& folder)
{
    static const QRegularExpression office(R"(DOK\d+a(\d+)\..*)");
    const int stands = int(sql.run("SELECT pn FROM lndok").at(0));
    int highest = 0;
    const auto consider = [&](const QString& name) {
        const QRegularExpressionMatch match = office.match(name);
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
    const int number = std::max(stands, highest) + 1;
    sql.run(QString("UPDATE lndok SET pn = %1, pn1 = 1").arg(number));
    return number;
}

} // namespace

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
