/*
 * Gives the child screens of a contract what they have in common: a row list limited to that
 * contract, a line above it that names the contract, and a selection for writing to it. `list`
 * builds a ChildList by key and passes it through `framed`, which screens with a ready list call
 * directly.
 */
#include "contracts/child_screens.h"

#include "data/contracts.h"
#include "ui/editor.h"
#include "ui/messages.h"

#include <QLabel>

namespace tarvel::contracts {

using namespace preddog;

namespace {

QString summaryOf(const Row& contract)
{
    QStringList about{contract.text(fullnom), contract.text(klasdog), contract.text(ispolsog), contract.text(karu)};
    // In Qt `QString()` equals any empty string, so blank parts drop out and leave no doubled dot:
    // "12", "", "А", "" gives "12 · А".
    about.removeAll(QString());
    return about.join(" · ");
}

Item particulars(RecordList& list, const Row& contract)
{
    QLabel& summary = fitting(hint({}));
    // Read afresh, since the list of parties changes the counterparty that it names.
    list.follow([&db = list.desk().db, &summary, id = contract.id()](const Row&) {
        summary.setText(breakable(summaryOf(db.row(table, id))));
    });
    return HBox{input("Рег. № договора", contract[nreg]).wide(7).locked(),
                input("Дата заключения", contract[datzak]).locked(), Item(summary).stretched()};
}

} // namespace

int Owner::number() const
{
    return contract[nreg];
}

ChildList Owner::list(const Field<int>& key, const QString& title, Columns columns) const
{
    ChildList list = ownedBy(key, number(), access);
    list.title = title;
    list.columns = std::move(columns);
    return framed(std::move(list));
}

ChildList Owner::framed(ChildList list) const
{
    list.name = screenName;
    list.size = {920, 460};
    // The step copies the row, because it may run after the Owner is gone. It goes in front of the
    // list's own steps.
    list.steps.insert(list.steps.begin(), [contract = contract](Frame& frame, RecordList& grid) {
        frame.above.push_back(particulars(grid, contract));
    });
    return list;
}

std::shared_ptr<Selection> Owner::record() const
{
    return std::make_shared<Selection>(desk.db, from(table).withId(contract.id()), access);
}

} // namespace tarvel::contracts
