#include "correspondence/directories.h"

#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

using Directories = ScreenTest;

TEST_F(Directories, EachCopiesItsTextIntoItsFieldOfTheCurrentDocument)
{
    const struct {
        std::function<Pick(Desk&)> pick;
        QString screen;
        const TextList& texts;
        const Field<QString>& target;
        const Field<QString>& other; // a field of the same document that stays as it was
    } cases[] = {
        {[](Desk& desk) { return documentNames(desk, Kind::Incoming); }, "ndvx", ndvx, vx::dop5, vx::tema},
        {[](Desk& desk) { return documentNames(desk, Kind::Outgoing); }, "ndis", ndis, is::namdok, is::tema},
        {[](Desk& desk) { return summaries(desk, Kind::Incoming); }, "spsodvx", spsodvx, vx::tema, vx::dop5},
        {[](Desk& desk) { return summaries(desk, Kind::Outgoing); }, "spsodis", spsodis, is::tema, is::namdok},
        {[](Desk& desk) { return summaries(desk, Kind::Internal); }, "spsodvnu", spsodvnu, vnu::tema, vnu::nosit},
        {[](Desk& desk) { return resolutions(desk); }, "spresol", spresol, vx::dop4, vx::tema},
    };
    for (const auto& each : cases) {
        const Table& documents = each.target.table();
        db.insert(documents, {{each.target, "чужой"}});
        const RowId id = db.insert(documents, {{each.target, "было"}, {each.other, "как было"}});
        db.insert(each.texts.table, {{each.texts.nam, "Письмо о поставке"}});
        Selection rows(db, from(documents));
        rows.showAll();
        rows.moveToRow(id);
        const Pick pick = each.pick(desk);
        user.run([&] { pick(rows); });
        EXPECT_EQ(user.screenName(), each.screen);
        user.click("Добавить пункт");
        user.typeCell(0, user.headers().front(), "Акт сверки");
        user.type("Поиск", "акт");
        EXPECT_EQ(user.column(user.headers().front()), QStringList{"Акт сверки"});
        user.click("Ввод");

        EXPECT_EQ(db.row(documents, id).text(each.target), "Акт сверки") << each.screen.toStdString();
        EXPECT_EQ(db.row(documents, id).text(each.other), "как было");
        EXPECT_EQ(db.count(rowsWith(each.target, "чужой")), 1);
        EXPECT_EQ(db.count(from(each.texts.table)), 2);
    }
    EXPECT_FALSE(documentNames(desk, Kind::Internal)) << "the internal page picks its names among the media";
}

} // namespace
} // namespace tarvel::correspondence
