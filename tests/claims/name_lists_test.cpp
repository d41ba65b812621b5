/*
 * Runs the same scenario over four name list windows: plaintiffs, defendants, third parties and
 * judges. Each window is opened twice, first editable to add a name, then read-only to show that
 * the name was stored and can't be changed.
 */
#include "claims/name_lists.h"
#include "data/claim_parties.h"
#include "data/claims.h"
#include "support/screen_test.h"

namespace tarvel::claims {
namespace {

using NameLists = ScreenTest;

TEST_F(NameLists, EachKeepsTheNamesOfItsOwnCaseAndOnlyTheEditableOneChangesThem)
{
    // Different nn and nndop show which is used where: rows are stored under 40, while the titles
    // show 12.
    const Row claim = db.row(ysk::table, db.insert(ysk::table, {{ysk::nn, 40}, {ysk::nndop, 12}}));
    const struct {
        std::function<void(bool editable)> open;
        const Table& table;
        const Field<int>& owner;
        const Field<QString>& name;
        QString header;
        int key;
        QString title;
    } lists[] = {
        {[&](bool editable) { yskdoppist(desk, claim, editable); }, dopistez.table, dopistez.nn, dopistez.nam, "Истец",
         40, "Истцы по иску рег. № 12"},
        {[&](bool editable) { yskdoppotv(desk, claim, editable); }, dopotvet.table, dopotvet.nn, dopotvet.nam,
         "Ответчик", 40, "Ответчики по иску рег. № 12"},
        {[&](bool editable) { yskdopptret(desk, claim, editable); }, doptreti.table, doptreti.nn, doptreti.nam,
         "Третье лицо", 40, "Третьи лица по иску рег. № 12"},
        {[&](bool editable) { yskdoppsudja(desk, 41, " А40-1/2025 ", editable); }, yskdopsudia.table, yskdopsudia.nn,
         yskdopsudia.nam, "ФИО судьи", 41, "Судьи по делу № А40-1/2025"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.table.name().toStdString());
        // A name under another owner, 99, must not appear in the column read below.
        db.insert(list.table, {{list.owner, 99}, {list.name, "Чужой"}});
        user.run([&] { list.open(true); });
        EXPECT_EQ(user.title(), list.title);
        user.click("Добавить пункт");
        user.typeCell(0, list.header, "ООО «Альфа»");
        user.closeWindow();
        // Checked after the window is closed, by owner and name together.
        EXPECT_EQ(db.count(from(list.table).where(list.owner == list.key && list.name == QString("ООО «Альфа»"))), 1);

        user.run([&] { list.open(false); });
        EXPECT_EQ(user.column(list.header), QStringList{"ООО «Альфа»"});
        EXPECT_FALSE(user.sees("Добавить пункт"));
        EXPECT_FALSE(user.typeCell(0, list.header, "другое"));
        user.closeWindow();
    }
}

} // namespace
} // namespace tarvel::claims
