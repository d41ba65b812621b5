#include "data/assignments.h"
#include "data/claim_instances.h"
#include "data/claim_parties.h"
#include "data/claim_payments.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/hearings.h"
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

TEST_F(Sample, KeepsEachClaimAsItsCardWouldLeaveIt)
{
    struct Level {
        const InstanceTable& rows;
        const Field<QString>& nam;
        const Field<Date>& datt;
        const Field<QString>& mesto;
        const Field<QString>& result;
    };
    const Level levels[] = {{yskapel, ysk::apel, ysk::datapel, ysk::msapel, ysk::resapel},
                            {yskkass, ysk::kass, ysk::datkass, ysk::mskass, ysk::reskass},
                            {ysknadz, ysk::nadz, ysk::datnadz, ysk::msnadz, ysk::resnadz}};
    for (const Row& claim : db.rows(from(ysk::table))) {
        const int key = claim[ysk::nn];
        SCOPED_TRACE(key);
        EXPECT_EQ(claim[ysk::gosp], db.sum(gospo::summ, rowsWith(gospo::nn, key)));
        EXPECT_EQ(claim[ysk::sumbuh], db.sum(buhvip::summa, rowsWith(buhvip::nn, key)));
        EXPECT_EQ(db.count(from(ysk::table).where(ysk::nndop == claim[ysk::nndop])), 1);
        // The card's close writes the latest row of each instance into the claim's own fields.
        for (const Level& level : levels) {
            const Row latest = db.first(rowsWith(level.rows.nn, key).orderedBy(Order(level.rows.nn1).reversed()));
            EXPECT_EQ(claim.text(level.nam), latest ? latest.text(level.rows.nam) : QString());
            EXPECT_EQ(claim[level.datt], latest ? latest[level.rows.datt] : Date());
            EXPECT_EQ(claim.text(level.mesto), latest ? latest.text(level.rows.mesto) : QString());
            EXPECT_EQ(claim.text(level.result), latest ? latest.text(level.rows.result) : QString());
        }
        const QString writ = claim.text(ysk::nomlist);
        EXPECT_EQ(db.count(rowsWith(yskispol::nn, key)), writ.isEmpty() ? 0 : 1);
        if (!writ.isEmpty()) {
            EXPECT_TRUE(db.exists(
                rowsWith(yskispol::nn, key).where(yskispol::nomlist == writ && yskispol::nndop == claim[ysk::nndop])));
        }
    }
    for (const Row& hearing : db.rows(from(yskras::table).where(yskras::nomisk != 0)))
        EXPECT_TRUE(db.exists(
            from(ysk::table).where(ysk::nndop == hearing[yskras::nomisk] && ysk::ndel == hearing.text(yskras::ndel))));

    // Some registration numbers were given to claims since deleted, so that a number is not the key.
    EXPECT_TRUE(db.exists(from(ysk::table).where(ysk::nndop != ysk::nn)));
    EXPECT_GT(db.nextNumber(lastn51), db.max(ysk::nndop, from(ysk::table)));
    int keys = db.max(ysk::nn, from(ysk::table));
    for (const Level& level : levels)
        keys = std::max(keys, db.max(level.rows.nn1, from(level.rows.table)));
    EXPECT_GT(db.nextNumber(lastn5), keys);
    EXPECT_GT(db.nextNumber(lnnispol), db.max(yskispol::nn1, from(yskispol::table)));
    for (const Table* table : {&yskapel.table, &yskkass.table, &ysk1::table, &dopistez.table, &dopotvet.table,
                               &doptreti.table, &yskdopsudia.table})
        EXPECT_TRUE(db.exists(from(*table))) << table->name().toStdString();
}

} // namespace
} // namespace tarvel
