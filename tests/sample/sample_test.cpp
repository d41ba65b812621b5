#include "data/assignments.h"
#include "data/users.h"
#include "sample/sample.h"
#include "support/workstation_test.h"

namespace tarvel {
namespace {

class Sample : public WorkstationTest {
protected:
    static constexpr int count = 60;

    Sample() { sample::fill(db, ws.today(), count); }
};

TEST_F(Sample, IsTheSameEveryTimeAndNeverWrittenOverData)
{
    const QString other = folder.filePath("other");
    sample::createFolder(other, ws.today(), count);
    EXPECT_THROW(sample::createFolder(other, ws.today(), count), Error);

    const Store twin(other + "/lusam.dbc", wholeSchema());
    for (const Table* table : wholeSchema().tables())
        EXPECT_TRUE(db.rows(*table) == twin.rows(*table)) << table->name().toStdString();
}

TEST_F(Sample, CanBeWorkedOn)
{
    EXPECT_EQ(db.count(poruch::table), count);
    EXPECT_EQ(db.max(poruch::dpor, poruch::table), ws.today());
    EXPECT_TRUE(db.exists(from(poruch::table).where(poruch::kontr && poruch::disp1 < ws.today())));
    EXPECT_EQ(db.nextNumber(lastn), count + 1);
    EXPECT_EQ(db.nextNumber(lastn1), db.max(ish::npor, ish::table) + 1);
    EXPECT_FALSE(db.exists(sltmp::table));
}

TEST_F(Sample, HasEveryKindOfUser)
{
    const auto signIn = [&](const Filter& kind) { ws.signIn(db.first(login9::users().where(kind)), "имя"); };

    signIn(login9::levv == "3");
    EXPECT_TRUE(ws.rights.service.users);

    signIn(login9::levv == "1");
    EXPECT_TRUE(ws.rights.assignments.open && ws.rights.assignments.noEditing);

    signIn(login9::svov);
    EXPECT_FALSE(ws.rights.service.open || ws.rights.assignments.noEditing);
    EXPECT_THAT(db.count(ws.visibleRows(poruch::visibility)), testing::AllOf(testing::Gt(0), testing::Lt(count)));
}

} // namespace
} // namespace tarvel
