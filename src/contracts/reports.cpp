#include "contracts/reports.h"

#include "contracts/register.h"
#include "core/text.h"
#include "data/contract_directories.h"

namespace tarvel::contracts {

using namespace preddog;
using paper::Align;

namespace {

struct Printed {
    const AnyField& field;
    paper::Column column;
};

paper::Table listing(const std::vector<Row>& contracts, const std::vector<Printed>& columns)
{
    paper::Table table;
    for (const Printed& printed : columns)
        table.columns.push_back(printed.column);
    for (const Row& contract : contracts) {
        QStringList& cells = table.rows.emplace_back();
        for (const Printed& printed : columns)
            cells += contract.text(printed.field);
    }
    return table;
}

const Printed number{fullnom, {"№ договора"}};
const Printed concluded{datzak, {"Дата закл.", Align::Centre}};
const Printed ends{dataok, {"Срок действия", Align::Centre}};
const Printed party{ispolsog, {"Контрагент"}};
const Printed branch{karu, {"Филиал"}};
const Printed description{krop, {"Краткое описание"}};
const Printed side{dohras, {"Доходный / расходный"}};
const Printed amount{summa, {"Сумма с НДС", Align::Right}};
const Printed vat{nds, {"В т.ч. НДС", Align::Right}};

Report landscape(const QString& name, const QString& title, const QString& subtitle, paper::Table table)
{
    return {.name = name,
            .title = title,
            .orientation = paper::Orientation::Landscape,
            .blocks = {paper::Heading{title, subtitle}, std::move(table), paper::Gap{}}};
}

paper::Text countLine(qint64 count)
{
    return {.text = "Всего договоров: " + digits(count), .bold = true};
}

/// "Дата заключения с 01.01.2025 по 31.03.2025".
QString periodLine(const QString& date, Date from, Date to)
{
    if (from.isEmpty() && to.isEmpty())
        return "За все время";
    return date + (from.isEmpty() ? "" : " с " + from.text()) + (to.isEmpty() ? "" : " по " + to.text());
}

struct Group {
    void add(const Row& contract)
    {
        ++count;
        const QString code = contract.text(ndohras);
        if (code != incomeCode && code != expenseCode)
            return;
        Total& total = code == incomeCode ? totals.income : totals.expense;
        total.amount += contract[summa];
        total.vat += contract[nds];
    }

    QStringList cells() const
    {
        return {name,
                digits(count),
                totals.income.amount.text(),
                totals.income.vat.text(),
                totals.expense.amount.text(),
                totals.expense.vat.text(),
                totals.balance().amount.text()};
    }

    QString name;
    int count = 0;
    Totals totals;
};

paper::Table totalsBy(const Workstation& ws, const Field<QString>& name, const QString& header, Date from, Date to)
{
    const bool bounded = !from.isEmpty() || !to.isEmpty();
    const Filter inPeriod = bounded ? !isEmpty(datzak) && within(datzak, from, to) : everyRow();

    Group all{"Итого"};
    std::vector<Group> groups;
    for (const Row& contract : ws.db.rows(visibleContracts(ws).where(inPeriod).orderedBy(trimmed(name)))) {
        const QString its = contract.text(name).isEmpty() ? "(не указан)" : contract.text(name);
        if (groups.empty() || groups.back().name.compare(its, Qt::CaseInsensitive) != 0)
            groups.push_back({its});
        groups.back().add(contract);
        all.add(contract);
    }

    paper::Table table{.columns = {{header},
                                   {"Договоров", Align::Right},
                                   {.header = "Сумма", .align = Align::Right, .group = "Доходная часть"},
                                   {.header = "В т.ч. НДС", .align = Align::Right, .group = "Доходная часть"},
                                   {.header = "Сумма", .align = Align::Right, .group = "Расходная часть"},
                                   {.header = "В т.ч. НДС", .align = Align::Right, .group = "Расходная часть"},
                                   {"Сальдо", Align::Right}},
                       .totals = all.cells()};
    for (const Group& group : groups)
        table.rows.push_back(group.cells());
    return table;
}

} // namespace

Report jourdog(const Store& db, const Query& contracts)
{
    const std::vector<Row> rows = db.rows(contracts);
    const Printed draftNumber{nreg, {"Преддог. №", Align::Right}};
    Report report =
        landscape("jourdog", "Журнал договоров", {},
                  listing(rows, {number, draftNumber, concluded, ends, party, branch, description, side, amount, vat}));
    // The reminder list prints hidden contracts too, but does not count them.
    report.blocks.push_back(countLine(std::ranges::count_if(rows, [](const Row& row) { return !row[kll]; })));
    return report;
}

Report jourdog0(const Store& db, const Query& contracts, const Totals& totals)
{
    const Printed classification{klasdog, {"Классификация"}};
    Report report =
        landscape("jourdog0", "Выборка по журналу договоров", {},
                  listing(db.rows(contracts), {number, concluded, party, branch, classification, side, amount, vat}));
    const auto line = [](const Total& total) { return total.amount.text() + ", в том числе НДС " + total.vat.text(); };
    report.blocks.push_back(paper::Card{.title = "Итоги, руб.",
                                        .lines = {{"Доходная часть", line(totals.income)},
                                                  {"Расходная часть", line(totals.expense)},
                                                  {"Сальдо", line(totals.balance())}}});
    return report;
}

Report expiringContracts(const Workstation& ws, Date from, Date to)
{
    const std::vector<Row> rows = ws.db.rows(
        visibleContracts(ws).where(!zakr && !vig && !isEmpty(dataok) && within(dataok, from, to)).orderedBy(dataok));
    const Printed controller{whoreg, {"Контроль за исполнением"}};
    Report report =
        landscape("otchet0", "Договоры с истекающим сроком действия", periodLine("Дата окончания", from, to),
                  listing(rows, {ends, number, concluded, party, branch, description, controller, amount}));
    report.blocks.push_back(countLine(std::ssize(rows)));
    return report;
}

Report totalsByCounterparty(const Workstation& ws, Date from, Date to)
{
    return landscape("otchet0", "Договоры по контрагентам", periodLine("Дата заключения", from, to),
                     totalsBy(ws, ispolsog, "Контрагент", from, to));
}

Report totalsByBranch(const Workstation& ws, Date from, Date to)
{
    return landscape("otchet0", "Договоры по филиалам", periodLine("Дата заключения", from, to),
                     totalsBy(ws, karu, "Филиал", from, to));
}

} // namespace tarvel::contracts
