#include "bench/rig.h"

#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "data/hr_personal.h"
#include "data/hr_reminders.h"
#include "office/package.h"
#include "store/background_work.h"

// The personal card T-2 for the office suite of an employee with 50 rows in each of its sections, asked for by its
// button in the employee's card and made until the program hands it over to be opened, against plain SQL reading
// those rows and the zip and XML libraries writing that same package.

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

/// Of the branch that the journal lists.
void addFullFile(Store& db, const QString& branch)
{
    db.insert(sotr::table, {{sotr::nfam, employeeNumber},
                            {sotr::nfil, branch},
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
    addFullFile(desk.db, desk.settings.upravl);
    const RowId employee = desk.db.first(from(sotr::table).where(sotr::nfam == employeeNumber)).id();
    rig.open("Сотрудники");
    check(rig.grid().rows().moveToRow(employee), "the journal lists the employee");
    return inDialog([&] { buttonIn(rig.window(), "Просмотр Карточки").click(); },
                    [&](QWidget& card) {
                        QAbstractButton& t2 = buttonIn(card, "Личная карточка (Т-2)");
                        QStringList handed;
                        int answered = 0;
                        // The date of the card and the notice wait for a person: the clock is held until each is
                        // answered.
                        const auto makeCard = [&] {
                            const Answering answering({{"vvtedat", {"Сегодня", "Ввод"}}, {"znap1", {"Продолжить"}}});
                            handed += rig.untilHandedOver([&] { t2.click(); });
                            answered += std::min(answering.answered("vvtedat"), answering.answered("znap1"));
                        };
                        makeCard();
                        const PlainPackage package(handed.back());
                        qint64 bytes = 0;
                        const auto plainCard = [&] {
                            bytes = sql.read(QString("SELECT * FROM sotr WHERE nfam = %1").arg(employeeNumber));
                            for (const auto& [table, detail] : sections)
                                bytes +=
                                    sql.read(QString("SELECT * FROM \"%1\" WHERE _deleted = 0 AND %2 = %3 ORDER BY _id")
                                                 .arg(table->name(), detail->nn.name())
                                                 .arg(employeeNumber));
                            package.write("t2-plain.docx");
                        };
                        constexpr int runs = 7;
                        // The stored copy follows the one handed over, on a thread of its own: each run begins
                        // once the one before has ended, as the floor's do.
                        const auto settled = [] {
                            turnUntil([] { return BackgroundWork::inProgress() == 0; }, QDeadlineTimer::Forever);
                        };
                        const Figure figure = ratio(runs, {makeCard, settled}, {plainCard, settled});
                        settled();
                        check(bytes > 0, "the floor read the employee's rows");
                        check(answered == runs + 1, "each card asked its date and told its notice");
                        const QByteArray text = office::readPackage(handed.back()).value("word/document.xml");
                        check(text.count("<w:tr") >= 9 * rowsEach, "the card holds the rows of every section");
                        removeHandedOver(handed);
                        return figure;
                    });
}

} // namespace tarvel::bench
