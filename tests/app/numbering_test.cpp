#include "assignments/rules/record.h"
#include "contracts/rules/drafting.h"
#include "contracts/rules/numbering.h"
#include "correspondence/rules/numbering.h"
#include "data/assignments.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/settings.h"
#include "employees/staff/rules/orders.h"
#include "employees/staff/rules/staff.h"
#include "support/workstation_test.h"

#include <set>

namespace tarvel {
namespace {

/// One register's numbering: how the settings switch it on and set its prefix and counter, and how a new record of
/// the register is numbered.
struct Numbering {
    const char* name;
    std::function<void(Store&, const QString& prefix, int counter)> set;
    std::function<QString(Workstation&)> numberOne;
};

void setBranch(Store& db, const Values& values)
{
    if (!db.exists(rowsWith(chbas::nn, 1)))
        db.insert(chbas::table, {{chbas::nn, 1}});
    db.updateAll(rowsWith(chbas::nn, 1), values);
}

Numbering correspondenceOf(const char* name, correspondence::Kind kind, const Field<QString>& prefix,
                           const Field<int>& counter, const Field<QString>& number, const Field<int>& organisation)
{
    return {name,
            [&](Store& db, const QString& text, int value) {
                db.updateFirst({{rekv::nn, 1}, {rekv::vkl, true}, {prefix, text}, {counter, value}});
            },
            [=, &number, &organisation](Workstation& ws) {
                const QString given =
                    correspondence::takeNumber(ws.db, 1, kind, correspondence::numberingOf(ws.db, 1, kind));
                ws.db.insert(number.table(), {{number, given}, {organisation, 1}});
                return given;
            }};
}

QString hrOrder(Workstation& ws)
{
    const RowId employee = ws.db.insert(sotr::table, {{sotr::nfil, "1"}, {sotr::family, "Иванов"}});
    return employees::registerOrder(ws, employee, employees::hiringOrder(ws.db.row(sotr::table, employee)));
}

QString labourContract(Workstation& ws)
{
    return employees::numberContract(ws, ws.db.insert(sotr::table, {{sotr::nfil, "1"}})).value_or("нет номера");
}

QString personnelNumber(Workstation& ws)
{
    Selection employees(ws.db, from(sotr::table));
    return ws.db.row(sotr::table, employees::addEmployee(ws, employees))[sotr::tn];
}

QString contract(Workstation& ws)
{
    Selection contracts(ws.db, from(preddog::table));
    contracts::addContract(ws, contracts);
    if (const auto refusal = contracts::registerContract(ws, contracts, contracts::RegisteredFrom::Journal))
        return *refusal;
    return contracts.current()[preddog::fullnom];
}

QString legalOutgoing(Workstation& ws)
{
    const int number = assignments::nextOutgoingNumber(ws.db);
    ws.db.insert(ish::table, {{ish::npor, number}});
    return QString::number(number);
}

const Numbering numberings[] = {
    correspondenceOf("incoming", correspondence::Kind::Incoming, rekv::pre1, rekv::pn1, vx::nmestonah, vx::org),
    correspondenceOf("outgoing", correspondence::Kind::Outgoing, rekv::pre2, rekv::pn2, is::nmestonah, is::org),
    correspondenceOf("internal", correspondence::Kind::Internal, rekv::pre3, rekv::pn3, vnu::nmestonah, vnu::org),
    {"HR orders",
     [](Store& db, const QString& prefix, int counter) {
         setBranch(db, {{chbas::prefpri1, prefix}, {chbas::nompri, counter + 1}});
     },
     hrOrder},
    {"labour contracts",
     [](Store& db, const QString& prefix, int counter) {
         setBranch(db, {{chbas::prefdog1, prefix}, {chbas::nomdog, counter + 1}});
     },
     labourContract},
    {"personnel numbers",
     [](Store& db, const QString&, int counter) {
         setBranch(db, {{chbas::tabn, true}, {chbas::tabno, counter}});
     },
     personnelNumber},
    {"contracts",
     [](Store& db, const QString& prefix, int counter) {
         db.updateFirst({{prover::klz, true}, {prover::vid, 0}, {prover::prev, prefix}});
         db.updateFirst({{lnom.pn, counter}});
     },
     contract},
    {"legal department's outgoing",
     [](Store& db, const QString&, int counter) {
         db.updateFirst({{lastn1.pn, counter}});
     },
     legalOutgoing},
};

class Numberings : public WorkstationTest {
protected:
    Numberings()
    {
        ws.settings.basaooo = 1;
        ws.settings.avtoprik = true;
        second.settings = ws.settings;
    }

    Store other{db.path(), wholeSchema()};
    Workstation second{other, Release::V29, clock, launcher};
};

// Each step as the settings screens could leave it, while both workstations keep what they read before.
TEST_F(Numberings, NoSettingsChangedOnAnyWorkstationGiveANumberTwice)
{
    for (const Numbering& numbering : numberings) {
        numbering.set(db, "П-", 0);
        std::vector<QString> given{numbering.numberOne(ws), numbering.numberOne(second)};
        numbering.set(other, "NEW-", 0); // another prefix, counting anew
        given.push_back(numbering.numberOne(ws));
        numbering.set(db, "П-", 0); // the first prefix again, its counter set back
        given.push_back(numbering.numberOne(second));
        given.push_back(numbering.numberOne(ws));
        numbering.set(other, "NEW-", 0); // the second prefix again
        given.push_back(numbering.numberOne(second));
        given.push_back(numbering.numberOne(ws));

        const std::set<QString> distinct(given.begin(), given.end());
        EXPECT_EQ(distinct.size(), given.size())
            << numbering.name << ": " << QStringList(given.begin(), given.end()).join(' ').toStdString();
        for (const QString& each : given)
            EXPECT_FALSE(each.isEmpty()) << numbering.name;
    }
}

} // namespace
} // namespace tarvel
