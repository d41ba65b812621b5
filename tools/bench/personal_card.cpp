#include "bench/rig.h"

#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "data/hr_personal.h"
#include "data/hr_reminders.h"
#include "employees/forms/rules/personal_card_document.h"
#include "office/package.h"

// The personal card T-2 for the office suite of an employee with 50 rows in each of its sections, made and written,
// against plain SQL reading those rows and the zip and XML libraries writing that same package.

namespace tarvel::bench {

namespace {

constexpr int employeeNumber = 900'001;
constexpr int rowsEach = 50;

/// Every text and date of a row filled, as a full personnel file has them.
Values filledRow(const Table& table, const DetailRow& detail, int row)
{
    Values values{{detail.nn, employeeNumber}};
    for (const AnyField* field : table.fields()) {
        if (field == &detail.nn)
            continue;
        if (field->kind() == Kind::Text)
            values.push_back({field, QString("Запись %1 раздела %2").arg(row).arg(table.name())});
        else if (field->kind() == Kind::Day)
            values.push_back({field, toValue(Date(2000, 1, 1) + row * 40)});
    }
    return values;
}

const std::pair<const Table*, const DetailRow*> sections[] = {
    {&semja::table, &semja::detail},     {&perev::table, &perev::detail},     {&klass::table, &klass::detail},
    {&attest::table, &attest::detail},   {&povkv::table, &povkv::detail},     {&perepod::table, &perepod::detail},
    {&poosh::table, &poosh::detail},     {&otpusk1::table, &otpusk1::detail}, {&lgo::table, &lgo::detail},
    {&further::table, &further::detail},
};

void addFullFile(Store& db)
{
    db.insert(sotr::table, {{sotr::nfam, employeeNumber},
                            {sotr::family, "Иванов"},
                            {sotr::name, "Иван"},
                            {sotr::name1, "Петрович"},
                            {sotr::dattru, Date(2001, 2, 1)}});
    for (const auto& [table, detail] : sections)
        for (int row = 1; row <= rowsEach; ++row)
            db.insert(*table, filledRow(*table, *detail, row));
}

} // namespace

Figure personalCard()
{
    // A copy made anew for each run, since the full file is added to it.
    const QString folder = copyOf(dataFolder(sample::addEmployees, 1), "t2");
    Rig rig(folder);
    PlainSql sql(folder);
    Desk& desk = rig.desk();
    addFullFile(desk.db);
    const Row employee = desk.db.first(from(sotr::table).where(sotr::nfam == employeeNumber));
    const employees::CardRun run{.cardDate = Date(2025, 4, 1), .today = Date(2025, 4, 1)};
    const office::TemplateFolder templates(desk.pth);
    const QString made = QDir::current().absoluteFilePath("t2.docx");
    const auto makeCard = [&] {
        employees::personalCardDocument(employees::cardContent(desk.db, employee, run), templates).save(made);
    };
    makeCard();
    const PlainPackage package(made);
    qint64 bytes = 0;
    const auto plainCard = [&] {
        bytes = sql.read(QString("SELECT * FROM sotr WHERE nfam = %1").arg(employeeNumber));
        for (const auto& [table, detail] : sections)
            bytes += sql.read(QString("SELECT * FROM \"%1\" WHERE _deleted = 0 AND %2 = %3 ORDER BY _id")
                                  .arg(table->name(), detail->nn.name())
                                  .arg(employeeNumber));
        package.write("t2-plain.docx");
    };
    const Figure figure = ratio(7, {makeCard, {}, false}, {plainCard});
    check(bytes > 0, "the floor read the employee's rows");
    const QByteArray text = office::readPackage(made).value("word/document.xml");
    check(text.count("<w:tr") >= 9 * rowsEach, "the card holds the rows of every section");
    return figure;
}

} // namespace tarvel::bench
