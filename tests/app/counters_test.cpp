#include "assignments/rules/record.h"
#include "attorney/rules/records.h"
#include "claims/rules/courts.h"
#include "claims/rules/enforcement.h"
#include "claims/rules/register.h"
#include "complaints/rules/register.h"
#include "contracts/rules/drafting.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/complaints.h"
#include "data/contracts.h"
#include "data/counterparties.h"
#include "data/courts.h"
#include "data/hr.h"
#include "data/hr_orders.h"
#include "data/oferta.h"
#include "data/pretrial_claims.h"
#include "employees/staff/rules/orders.h"
#include "offers/rules/register.h"
#include "pretrial/rules/claims.h"
#include "support/workstation_test.h"

#include <QProcess>
#include <QRegularExpression>

#include <map>
#include <set>

// Every counter of the file passes over the numbers that its records and stored files carry, however it came to stand
// where it stands: an import that wrote rows and left it, or an administrator's UPDATE.

namespace tarvel {
namespace {

/// Writes as another program would, with the stock shell.
void writeAsAnother(const Store& db, const QString& sql)
{
    ASSERT_EQ(QProcess::execute("sqlite3", {db.path(), sql}), 0) << sql.toStdString();
}

void setBack(const Store& db, const Counter& counter, int value)
{
    writeAsAnother(db, QString(R"(UPDATE "%1" SET "pn" = %2)").arg(counter.table.name()).arg(value));
}

/// A name that `pattern`, as the declarations write them, reads as `number`.
QString nameCarrying(const HeldNumbers::Stored& stored, int number)
{
    QString name = stored.pattern.pattern();
    name.remove(QRegularExpression(R"(^\\A\(\?:|\)\\z$)")); // the anchors
    name.replace("[a-z]+", "mrp")
        .replace("[a-z]", "s")
        .replace(R"((\d+))", QString::number(number))
        .replace(R"(\d+)", "7")
        .replace(R"((\.[^.]*)?)", ".pdf")
        .replace(R"(\..*)", ".pdf")
        .replace(".*", "скан")
        .remove(QRegularExpression(R"(.\?)"));
    return name;
}

/// Every place of the counter carries 1, 2 and 3, the last one deleted, and its stored files 1 and 4.
void holdFirstNumbers(Store& db, const QString& dataFolder, const Counter& counter)
{
    const HeldNumbers held = counter.numbered();
    for (const HeldNumbers::Place& place : held.places()) {
        for (int number = 1; number <= 3; ++number) {
            const Values values =
                place.plain ? Values{{*place.plain, number}} : Values{{*place.written, place.text(number)}};
            const RowId id = db.insert(place.plain ? place.plain->table() : place.written->table(), values);
            if (number == 3)
                db.remove(place.plain ? place.plain->table() : place.written->table(), id);
        }
    }
    for (const HeldNumbers::Stored& stored : held.stored()) {
        for (const int number : {1, 4}) {
            const QString name = nameCarrying(stored, number);
            ASSERT_EQ(stored.carried(name), number) << counter.table.name().toStdString() << ": " << name.toStdString();
            QDir(dataFolder).mkpath(stored.folder);
            QFile file(QDir(dataFolder).filePath(stored.folder + '/' + name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
}

class Counters : public WorkstationTest {};

TEST_F(Counters, EveryCounterOfTheFileNamesWhatItNumbersAndPassesOverItWhenSetBack)
{
    const std::vector<const Counter*>& counters = wholeSchema().counters();
    ASSERT_GT(counters.size(), 40U);
    for (const Counter* counter : counters) {
        const std::string name = counter->table.name().toStdString();
        const HeldNumbers held = counter->numbered();
        EXPECT_FALSE(held.isEmpty()) << name << " names nothing that it numbers";
        holdFirstNumbers(db, folder.path(), *counter);
        setBack(db, *counter, 0);
        // Records hold up to 3, files up to 4, and the counter goes on past the highest, whatever gaps lie below.
        const int expected = held.stored().empty() ? 4 : 5;
        EXPECT_EQ(db.numbers().next(*counter), expected) << name;
        EXPECT_EQ(db.numbers().next(*counter), expected + 1) << name << ": the counter moved past what it passed over";
    }
}

/// Stands the counter at 0, below all that it has given, as another program may.
void standAtZero(Store& db, const Counter& counter)
{
    db.update(db.first(counter.table).id(), {{counter.pn, counter.counts == Counts::NextToIssue ? 1 : 0}});
}

// A row whose file is gone (lost, moved, a restore without its folder) still owns its name: a new file of that name
// would open as that row's, and deleting either row would delete the other's.
TEST_F(Counters, PassOverTheNamesThatRowsHoldInEveryFieldThatNamesFilesOfTheirFolder)
{
    const std::vector<const FileName*> fields = wholeSchema().fileNames();
    ASSERT_GT(fields.size(), 60U);
    for (const FileName* field : fields) {
        const std::string name = field->table().name().toStdString() + '.' + field->name().toStdString();
        int counters = 0;
        for (const Counter* counter : wholeSchema().counters()) {
            const HeldNumbers held = counter->numbered();
            for (const HeldNumbers::Stored& stored : held.stored()) {
                if (stored.folder != field->folder())
                    continue;
                ++counters;
                const int stands = db.numbers().next(*counter);
                db.insert(field->table(), {{*field, nameCarrying(stored, stands + 4)}});
                const RowId gone = db.insert(field->table(), {{*field, nameCarrying(stored, stands + 9)}});
                db.remove(field->table(), gone);
                standAtZero(db, *counter);
                EXPECT_EQ(db.numbers().next(*counter), stands + 10)
                    << name << " by " << counter->table.name().toStdString();
            }
        }
        // A name made of the row's id, or of a number among one owner's rows, is no counter's to give.
        if (field->naming() == FileName::Naming::ByCounter) {
            EXPECT_GT(counters, 0) << name << " names files of " << field->folder().toStdString()
                                   << ", whose names no counter gives";
        }
    }
}

// A counter set back below what it gave goes on from the highest number held, not into a gap that a removed record
// left: other rows may still cite that record by its number.
TEST_F(Counters, SetBackBelowWhatTheyGaveGoOnFromTheHighestHeld)
{
    const struct {
        std::vector<int> held;
        int standsAt;
        int next;
    } cases[] = {{{}, 0, 1}, {{1, 2, 5}, 0, 6}, {{1, 2, 5}, 3, 6}, {{1, 2, 5}, 5, 6}, {{1, 2, 5}, 7, 8}, {{4}, 1, 5}};
    for (const auto& [held, standsAt, next] : cases) {
        writeAsAnother(db, R"(DELETE FROM "dover")");
        for (const int number : held)
            db.insert(dover::table, {{dover::ndov, number}});
        setBack(db, lastn3, standsAt);
        EXPECT_EQ(db.numbers().next(lastn3), next) << standsAt;
    }
}

// Issuing looks a number up among the live rows and among the deleted ones: at a million rows, a scan of either would
// hold the new record's window for a second.
TEST_F(Counters, FindWhetherANumberIsHeldByIndexesAlone)
{
    for (const Counter* counter : wholeSchema().counters()) {
        const HeldNumbers held = counter->numbered();
        for (const HeldNumbers::Place& place : held.places()) {
            if (!place.plain)
                continue;
            for (const Query& rows : {place.holding(7).liveOnly(), place.holding(7).deletedOnly()}) {
                const QString plan = db.plan(rows).join('\n');
                EXPECT_TRUE(plan.contains("USING") && plan.contains("INDEX"))
                    << counter->table.name().toStdString() << ": " << plan.toStdString();
            }
        }
    }
}

// A one-row table that keeps a number and is no declared counter would issue unchecked.
TEST_F(Counters, EveryOneRowTableThatHoldsANumberToIssueIsADeclaredCounter)
{
    std::set<const Table*> declared;
    for (const Counter* counter : wholeSchema().counters())
        declared.insert(&counter->table);
    for (const Table* table : wholeSchema().tables()) {
        const auto& fields = table->fields();
        const bool countsLikeOne = std::ranges::any_of(
            fields, [](const AnyField* field) { return field->name() == u"pn" && field->kind() == Kind::Number; });
        EXPECT_TRUE(!countsLikeOne || declared.contains(table)) << table->name().toStdString();
    }
}

/// A register's own way of adding a record, and the field that shows the number it got.
struct Register {
    const char* name;
    const Counter& counter;
    std::function<int(Workstation&)> addOne;
};

template <class Add>
int added(Workstation& ws, const Table& table, const Field<int>& number, Add&& add)
{
    Selection records(ws.db, from(table));
    add(records);
    return ws.db.row(table, records.currentId())[number];
}

const Register registers[] = {
    {"powers of attorney", lastn3,
     [](Workstation& ws) { return ws.db.row(dover::table, attorney::insertNew(ws, "Д"))[dover::ndov]; }},
    {"assignments", lastn,
     [](Workstation& ws) {
         return added(ws, poruch::table, poruch::npor, [&](Selection& rows) { assignments::addAssignment(ws, rows); });
     }},
    {"pre-trial claims", lnpret,
     [](Workstation& ws) {
         return added(ws, preten::table, preten::npret, [&](Selection& rows) { pretrial::addClaim(ws, rows); });
     }},
    {"offers", lastn9,
     [](Workstation& ws) {
         return added(ws, kpvx::table, kpvx::nom, [&](Selection& rows) { offers::addOffer(ws, rows); });
     }},
    {"complaints", lastn18,
     [](Workstation& ws) {
         return added(ws, shall::table, shall::nreg, [&](Selection& rows) { complaints::addComplaint(ws, rows); });
     }},
    {"contracts", lastn8,
     [](Workstation& ws) {
         return added(ws, preddog::table, preddog::nreg, [&](Selection& rows) { contracts::addContract(ws, rows); });
     }},
    {"claims' keys", lastn5,
     [](Workstation& ws) {
         return added(ws, ysk::table, ysk::nn, [&](Selection& rows) { claims::addClaim(ws, rows, ws.today()); });
     }},
    {"claims' registration numbers", lastn51,
     [](Workstation& ws) {
         return added(ws, ysk::table, ysk::nndop, [&](Selection& rows) { claims::addClaim(ws, rows, ws.today()); });
     }},
    {"writs of execution", lnnispol,
     [](Workstation& ws) {
         const RowId claim = ws.db.insert(ysk::table, {{ysk::nn, ws.db.count(ysk::table) + 1}, {ysk::nomlist, "ФС 1"}});
         claims::registerWrit(ws, ws.db.row(ysk::table, claim));
         return int(ws.db.last(from(yskispol::table))[yskispol::nn1]);
     }},
    {"courts' judge keys", lnspisk3,
     [](Workstation& ws) {
         return added(ws, dlspsud::table, dlspsud::nono, [](Selection& rows) { claims::addCourt(rows); });
     }},
    {"HR orders' ids", priklnn::counter,
     [](Workstation& ws) {
         const RowId employee = ws.db.insert(sotr::table, {{sotr::nfil, "1"}, {sotr::family, "Иванов"}});
         employees::registerOrder(ws, employee, employees::hiringOrder(ws.db.row(sotr::table, employee)));
         return int(ws.db.last(from(prikj::table))[prikj::nn]);
     }},
    {"labour contracts' ids", trulnn::counter,
     [](Workstation& ws) {
         const RowId employee = ws.db.insert(sotr::table, {{sotr::nfil, "1"}, {sotr::family, "Петров"}});
         employees::numberContract(ws, employee);
         employees::journalContract(ws, employee);
         return int(ws.db.last(from(trudog::table))[trudog::nn]);
     }},
};

// A table whose records name their readers is a register's journal, so a counter of its numbers is a register's.
TEST_F(Counters, EveryRegisterThatACounterNumbersHasItsOwnAddAbove)
{
    // Counters that only a screen issues from, and where their counter is set back.
    const std::map<QString, const char*> elsewhere{
        {"lastn15", "the incoming documents' keys, issued inside the correspondence page's add"},
        {"lastn16", "the outgoing documents' keys, the same"},
        {"lastn19", "the internal documents' keys, the same"},
        {"lnom", "the contracts' registration, whose counter box counter_boxes_test.cpp sets back"},
    };
    std::set<const Counter*> covered;
    for (const Register& each : registers)
        covered.insert(&each.counter);
    for (const Counter* counter : wholeSchema().counters()) {
        const HeldNumbers held = counter->numbered();
        for (const HeldNumbers::Place& place : held.places()) {
            if (!place.plain || !place.plain->table().slotSet() || elsewhere.contains(counter->table.name()))
                continue;
            EXPECT_TRUE(covered.contains(counter))
                << place.plain->qualifiedName().text.toStdString() << " by " << counter->table.name().toStdString();
        }
    }
}

TEST_F(Counters, ARegisterSetBackByAnotherProgramGivesNoNumberThatARecordHolds)
{
    ws.settings.basaooo = 1;
    ws.settings.avtoprik = true;
    db.insert(chbas::table, {{chbas::nn, 1}});
    for (const Register& each : registers) {
        std::vector<int> given;
        for (int record = 0; record < 3; ++record)
            given.push_back(each.addOne(ws));
        setBack(db, each.counter, each.counter.counts == Counts::LastIssued ? given.front() - 1 : given.front());
        given.push_back(each.addOne(ws));
        given.push_back(each.addOne(ws));
        EXPECT_EQ(std::set(given.begin(), given.end()).size(), given.size()) << each.name;
    }
}

} // namespace
} // namespace tarvel
