#include "claims/claims.h"
#include "claims/hearings.h"
#include "data/claim_payments.h"
#include "data/claims.h"
#include "data/hearings.h"
#include "data/lusam.h"
#include "data/users.h"
#include "support/screen_test.h"

#include <functional>
#include <map>

namespace tarvel::claims {
namespace {

/// Every table as it stands, but for the event log, which records the looking too.
std::map<const Table*, std::vector<Row>> contents(const Store& db)
{
    std::map<const Table*, std::vector<Row>> tables;
    for (const Table* table : wholeSchema().tables())
        if (table != &syslog::table)
            tables[table] = db.rows(*table);
    return tables;
}

/// A satisfied claim whose stored totals differ from those of its rows, and a hearing not yet marked for the
/// calendar: whatever recomputes or marks them on the way shows in the file.
class ReadOnlyScreens : public ScreenTest {
protected:
    ReadOnlyScreens()
    {
        db.insert(ysk::table, {{ysk::nn, 101},
                               {ysk::nndop, 1},
                               {ysk::udot, "1"},
                               {ysk::udot1, "Удовлетворено"},
                               {ysk::sumbuh, Money::fromRoubles(999)},
                               {ysk::gosp, Money::fromRoubles(50)}});
        db.insert(gospo::table, {{gospo::nn, 101}, {gospo::summ, Money::fromRoubles(4000)}});
        const RowId period = db.insert(
            yskint::table, {{yskint::nn, 1}, {yskint::nach, Date(2025, 3, 1)}, {yskint::kon, Date(2025, 3, 31)}});
        db.insert(yskras::table, {{yskras::nnn, db.row(yskint::table, period)[yskint::nn]}, {yskras::isk, "первое"}});
        desk.rights.claims.open = desk.rights.hearings.open = true;
        desk.rights.claims.noEditing = true;
    }
};

TEST_F(ReadOnlyScreens, LeaveTheFileAsTheyFoundIt)
{
    const struct {
        const char* way;
        std::function<void(Desk&)> entry;
        QStringList clicks;
    } cases[] = {
        {"journal, payments", ysk, {"Выплаты", "Выход", "Выход"}},
        {"read-only journal, payments", yskp, {"Выплаты", "Выход", "Выход"}},
        {"card, accounting's payments", ysk, {"Карточка иска", "Выплаты по бухгалтерии", "Выход", "Выход", "Выход"}},
        {"card, state duty", ysk, {"Карточка иска", "Оплаты госпошлины", "Выход", "Выход", "Выход"}},
        {"read-only schedule, calendar", slp, {"Календарь", "Выход", "Выход"}},
    };
    for (const auto& [way, entry, clicks] : cases) {
        const auto before = contents(db);
        user.run([&, &entry = entry] { entry(desk); });
        for (const QString& caption : clicks)
            user.click(caption);
        EXPECT_EQ(user.screenName(), "") << way;
        for (const auto& [table, rows] : contents(db))
            EXPECT_EQ(rows, before.at(table)) << way << ": " << table->name().toStdString();
    }
}

} // namespace
} // namespace tarvel::claims
