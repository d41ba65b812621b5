/*
 * Checks that no register gives the same number twice, even when its prefix and counter are
 * changed and set back between records. A table pairs each register's settings with the function
 * that adds a record to it, and one test takes every entry through the same steps. Two
 * workstations with separate stores on one database file take turns, so a number given by one must
 * be respected by the other.
 */
#include "app/numbered_records.h"
#include "data/assignments.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/settings.h"
#include "support/workstation_test.h"

#include <set>

namespace tarvel {
namespace {

/// One register's numbering: how the settings switch it on and set its prefix and counter, and how a new record of
/// the register is numbered.
struct Numbering {
    const char* name;
    // The counter means the last number used. Fields that hold the next number get one more: 0 is
    // stored as 1 in nompri but as 0 in pn1. Registers without a prefix ignore that argument.
    std::function<void(Store&, const QString& prefix, int counter)> set;
    std::function<QString(Workstation&)> numberOne;
};

void setBranch(Store& db, const Values& values)
{
    // The branch row is created once; later calls only overwrite the given fields.
    if (!db.exists(rowsWith(chbas::nn, 1)))
        db.insert(chbas::table, {{chbas::nn, 1}});
    db.updateAll(rowsWith(chbas::nn, 1), values);
}

Numbering correspondenceOf(const char* name, correspondence::Kind kind, const Field<QString>& prefix,
                           const Field<int>& counter)
{
    // These lambdas outlive the call. Capturing by reference is sound for prefix and counter,
    // which are themselves references to the schema's fields, but kind is a local parameter and
    // has to be copied.
    return {name,
            [&](Store& db, const QString& text, int value) {
                db.updateFirst({{rekv::nn, 1}, {rekv::vkl, true}, {prefix, text}, {counter, value}});
            },
            [kind](Workstation& ws) { return numbered::document(ws, kind); }};
}

const Numbering numberings[] = {
    correspondenceOf("incoming", correspondence::Kind::Incoming, rekv::pre1, rekv::pn1),
    correspondenceOf("outgoing", correspondence::Kind::Outgoing, rekv::pre2, rekv::pn2),
    correspondenceOf("internal", correspondence::Kind::Internal, rekv::pre3, rekv::pn3),
    {"HR orders",
     [](Store& db, const QString& prefix, int counter) {
         setBranch(db, {{chbas::prefpri1, prefix}, {chbas::nompri, counter + 1}});
     },
     numbered::hrOrder},
    {"labour contracts",
     [](Store& db, const QString& prefix, int counter) {
         setBranch(db, {{chbas::prefdog1, prefix}, {chbas::nomdog, counter + 1}});
     },
     numbered::labourContract},
    {"personnel numbers",
     [](Store& db, const QString&, int counter) { setBranch(db, {{chbas::tabn, true}, {chbas::tabno, counter}}); },
     numbered::personnelNumber},
    {"contracts",
     [](Store& db, const QString& prefix, int counter) {
         db.updateFirst({{prover::klz, true}, {prover::vid, 0}, {prover::prev, prefix}});
         db.updateFirst({{lnom.pn, counter}});
     },
     numbered::contract},
    {"legal department's outgoing",
     [](Store& db, const QString&, int counter) { db.updateFirst({{lastn1.pn, counter}}); }, numbered::legalOutgoing},
};

class Numberings : public WorkstationTest {
protected:
    Numberings()
    {
        ws.settings.basaooo = 1;
        ws.settings.avtoprik = true;
        // Copied after the changes above, so that both workstations start with equal settings.
        second.settings = ws.settings;
    }

    // Must stay declared before second, which is constructed from it.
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
        // П- has already given two numbers by now, so counting from 0 alone would repeat them.
        numbering.set(db, "П-", 0); // the first prefix again, its counter set back
        given.push_back(numbering.numberOne(second));
        given.push_back(numbering.numberOne(ws));
        numbering.set(other, "NEW-", 0); // the second prefix again
        given.push_back(numbering.numberOne(second));
        given.push_back(numbering.numberOne(ws));

        const std::set<QString> distinct(given.begin(), given.end());
        // The set drops repeats, so its size matches only if all seven numbers differ.
        EXPECT_EQ(distinct.size(), given.size())
            << numbering.name << ": " << QStringList(given.begin(), given.end()).join(' ').toStdString();
        // A single empty number would still count as distinct, hence this separate check.
        for (const QString& each : given)
            EXPECT_FALSE(each.isEmpty()) << numbering.name;
    }
}

} // namespace
} // namespace tarvel
