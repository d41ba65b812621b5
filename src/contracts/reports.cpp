/*
 * Builds what is printed from the contracts' journal: the journal itself, a selection with totals,
 * the contracts about to end, and summaries by counterparty or branch. The lists take the
 * journal's own columns, which printedColumns puts in order and hides. The summaries go through
 * summaryReport to totalsBy, which walks the contracts in name order and adds each one to a Line.
 * The reports over a period start from visibleContracts, while the journal and the selection print
 * the query they are given.
 */
#include "contracts/reports.h"

#include "contracts/columns.h"
#include "contracts/rules/register.h"
#include "core/text.h"
#include "data/contract_directories.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

/// The journal's columns for these fields, then all its others, hidden.
Columns printedColumns(const std::vector<FieldRef>& fields)
{
    // The columns are reordered in place, and those before rest are already placed. With columns A
    // B C D and fields C, A the first turn gives C A B D and the second leaves it so; B and D are
    // then hidden.
    Columns all = journalColumns();
    auto rest = all.begin();
    for (const AnyField& field : fields) {
        // The comparison is by address, so a field must be the very object that the journal's
        // column refers to. Each must be found there and be given once: a repeat would be found
        // before rest, where rotate has no valid range.
        const auto found = std::ranges::find(all, &field, &Column::field);
        std::rotate(rest++, found, found + 1);
    }
    for (; rest != all.end(); ++rest)
        rest->isHidden = true;
    return all;
}

QString countLine(int count)
{
    return "Всего договоров: " + digits(count);
}

/// One line of a summary.
struct Line {
    // The contract is counted before its code is looked at. One that is neither income nor expense
    // adds no money, so a line can show contracts and zero sums.
    void add(const Row& contract)
    {
        ++count;
        const QString code = contract.text(ndohras);
        if (code != incomeCode && code != expenseCode)
            return;
        const bool income = code == incomeCode;
        Total& side = income ? totals.income : totals.expense;
        const Sum amount = countedAmount(contract.value(summa));
        const Sum vat = countedAmount(contract.value(nds));
        side.amount += amount;
        side.vat += vat;
        // The balance is income less expense: an income contract of 100 and an expense contract of
        // 40 leave 60. Its VAT is kept in the same way.
        if (income) {
            totals.balance.amount += amount;
            totals.balance.vat += vat;
        } else {
            totals.balance.amount -= amount;
            totals.balance.vat -= vat;
        }
    }

    // The order must match the columns in totalsBy, seven in both. The VAT of the balance has no
    // column there.
    QStringList cells() const
    {
        return {name,
                digits(count),
                totals.income.amount.text(),
                totals.income.vat.text(),
                totals.expense.amount.text(),
                totals.expense.vat.text(),
                totals.balance.amount.text()};
    }

    QString name;
    int count = 0;
    Totals totals;
};

tabular::Table totalsBy(const Store& db, const Query& contracts, const Field<QString>& name, const QString& header)
{
    Line all{"Итого"};
    std::vector<Line> lines;
    // The order by name is what the grouping rests on: a contract is compared only with the last
    // line, so a name met again later would start a second line.
    for (const Row& contract : db.rows(contracts.orderedBy(trimmed(name)))) {
        const QString its = contract.text(name).isEmpty() ? "(не указан)" : contract.text(name);
        // Case is ignored: "Альфа", "АЛЬФА", "Бета" in this order make two lines, the first
        // spelled as in its first contract. Contracts without a name share the line "(не указан)".
        if (lines.empty() || lines.back().name.compare(its, Qt::CaseInsensitive) != 0)
            lines.push_back({its});
        lines.back().add(contract);
        all.add(contract);
    }

    constexpr auto right = tabular::Align::Right;
    tabular::Table summary = tabular::titled({{header},
                                              {"Договоров", right},
                                              {.caption = "Сумма", .align = right, .group = "Доходная часть"},
                                              {.caption = "В т.ч. НДС", .align = right, .group = "Доходная часть"},
                                              {.caption = "Сумма", .align = right, .group = "Расходная часть"},
                                              {.caption = "В т.ч. НДС", .align = right, .group = "Расходная часть"},
                                              {"Сальдо", right}});
    // The total goes last. It was summed from the contracts themselves, not from these lines.
    for (const Line& line : lines)
        summary.rows.push_back(tabular::row(line.cells()));
    summary.rows.push_back(tabular::totals(all.cells()));
    return summary;
}

Report summaryReport(const Workstation& ws, const QString& title, const Field<QString>& name, const QString& header,
                     Date from, Date to)
{
    const QString bounds = periodText(from, to);
    // Only the date of conclusion and the user's view limit a summary; closed contracts are not
    // filtered out here, unlike in expiringContracts.
    const Filter inPeriod = datedWithin(datzak, from, to);
    return {.name = "otchet0",
            .title = title,
            .orientation = paper::Orientation::Landscape,
            .blocks = {paper::Heading{title, bounds.isEmpty() ? "За все время" : "Заключенные" + bounds},
                       totalsBy(ws.db, visibleContracts(ws).where(inPeriod), name, header)}};
}

} // namespace

ListLayout jourdog(const Store& db, const Query& contracts)
{
    return {.name = "jourdog",
            .title = "Журнал договоров",
            .columns = printedColumns({fullnom, nreg, datzak, dataok, ispolsog, karu, krop, dohras, summa, nds}),
            // The reminder prints hidden contracts too, but does not count them.
            .summary = countLine(db.count(contracts.where(!kll)))};
}

// The totals come ready from the caller and must belong to the same contracts, as only the count
// is taken from the query here. Unlike in jourdog, contracts with kll are counted too.
Report jourdog0(const Workstation& ws, const Query& contracts, const Totals& totals)
{
    Report report =
        listReport(ws,
                   {.name = "jourdog0",
                    .title = "Выборка по журналу договоров",
                    .columns = printedColumns({fullnom, datzak, ispolsog, karu, klasdog, dohras, summa, nds}),
                    .summary = countLine(ws.db.count(contracts))},
                   contracts);
    const auto line = [](const Total& total) { return total.amount.text() + ", в том числе НДС " + total.vat.text(); };
    report.blocks.emplace_back(paper::Gap{});
    report.blocks.emplace_back(paper::Card{.title = "Итоги, руб.",
                                           .lines = {{"Доходная часть", line(totals.income)},
                                                     {"Расходная часть", line(totals.expense)},
                                                     {"Сальдо", line(totals.balance)}}});
    return report;
}

Report expiringContracts(const Workstation& ws, Date from, Date to)
{
    // The empty end date is excluded separately from the period, because an empty bound is no
    // bound: with both dates empty the period alone would not keep such contracts out.
    const Query contracts =
        visibleContracts(ws).where(!zakr && !vig && !isEmpty(dataok) && within(dataok, from, to)).orderedBy(dataok);
    return listReport(ws,
                      {.name = "otchet0",
                       .title = "Договоры с истекающим сроком действия" + periodText(from, to),
                       .columns = printedColumns({dataok, fullnom, datzak, ispolsog, karu, krop, whoreg, summa}),
                       .summary = countLine(ws.db.count(contracts))},
                      contracts);
}

// Groups by the name written in the contract, not by a directory number, so spellings that differ
// in more than case are summed apart.
Report totalsByCounterparty(const Workstation& ws, Date from, Date to)
{
    return summaryReport(ws, "Договоры по контрагентам", ispolsog, "Контрагент", from, to);
}

Report totalsByBranch(const Workstation& ws, Date from, Date to)
{
    return summaryReport(ws, "Договоры по филиалам", karu, "Филиал", from, to);
}

} // namespace tarvel::contracts
