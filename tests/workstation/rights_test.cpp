/*
 * Checks what a user may do and which register rows they may see. The first test plants a small
 * tree of ticked and unticked nodes in the store and reads it back through Rights::load. The
 * others insert rows with chosen slot texts, set the user on the workstation, and only then build
 * the query with visibleRows, so one set of rows can be asked about for several users.
 */
#include "data/assignments.h"
#include "data/users.h"
#include "support/workstation_test.h"
#include "workstation/read_slots.h"

namespace tarvel {
namespace {

TEST_F(WorkstationTest, RightsComeFromTickedRowsOfTheUsersSet)
{
    const auto node = [&](int set, const char* key, const char* parent, const char* text, bool ticked) {
        db.insert(login10::table, {{login10::usv, set},
                                   {login10::key, key},
                                   {login10::parent, parent},
                                   {login10::text, text},
                                   {login10::kl, ticked}});
    };
    node(1, "1_", "0_", "Исковые заявления", true);
    node(1, "2_", "1_", "Отключить напоминание по исполнительным листам", true);
    node(1, "3_", "1_", "Запретить удаление", false);
    node(1, "11_", "0_", "Сервис", false);
    node(1, "12_", "11_", "Пользователи", true);
    // Its parent 11_ contains 1_, the key of the claims section, so a match on part of a key would
    // wrongly forbid editing claims.
    node(1, "13_", "11_", "Запретить редактирование", true);
    node(2, "1_", "0_", "Поручения", true);

    const Rights rights = Rights::load(db, 1, Release::V29);
    EXPECT_TRUE(rights.claims.open);
    EXPECT_TRUE(rights.claims.noWritReminder);
    EXPECT_TRUE(rights.claims.noReminder) << "its text begins with the plain one";
    EXPECT_FALSE(rights.claims.noDeleting);
    EXPECT_FALSE(rights.claims.noEditing) << "keys are compared whole";
    EXPECT_FALSE(rights.service.users) << "its section is not ticked";
    EXPECT_FALSE(rights.assignments.open) << "another set";
}

TEST_F(WorkstationTest, RestrictedUserSeesOnlyRecordsThatNameThemOrTheirGroup)
{
    const Visibility& access = poruch::visibility;
    const RowId own = db.insert(poruch::table, {{access.pop1, " Орлова "}});
    const RowId groups = db.insert(poruch::table, {{access.pop1, "Котов"}, {access.pop5, "Юристы"}});
    // Neither slot counts: a name must match as a whole, not just at its beginning, and a group
    // must match in letter case too.
    db.insert(poruch::table, {{access.pop1, "Орлова А."}, {access.pop2, "юристы"}});
    db.insert(poruch::table);

    ws.user = {.ispp7 = "Орлова", .grupper = "Юристы", .svrsv = true};
    EXPECT_EQ(db.ids(ws.visibleRows(access)), (std::vector{own, groups}));
    // The first row is found by name despite its blanks, the second by the group in its last slot.
    ws.user.grupper.clear();
    // An empty group must not match empty slots, or the row inserted without names would show up
    // here.
    EXPECT_EQ(db.ids(ws.visibleRows(access)), std::vector{own});
    ws.user.svrsv = false;
    // Without the restriction even the row that names nobody is visible, which makes four.
    EXPECT_EQ(db.count(ws.visibleRows(access)), 4);
}

TEST_F(WorkstationTest, EveryRegisterShowsARestrictedUserTheRecordsThatNameThemWhateverTheBlanks)
{
    const struct {
        const char* what;
        int slot;
        QString stored;
        QString name;
        QString group;
        bool sees;
    } cases[] = {
        {"the name with blanks around it", 0, " Орлова\t", "Орлова", "Юристы", true},
        {"the group in the last slot", 4, "Юристы\u00a0", "Орлова", "Юристы", true},
        {"the name that the user has with blanks", 2, "Орлова", " Орлова ", "", true},
        {"a longer name", 1, "Орлова А.", "Орлова", "Юристы", false},
        {"the group in other letters", 3, "юристы", "Орлова", "Юристы", false},
        {"empty slots, for a user without a group", 1, "", "Орлова", "", false},
        {"empty slots, for a group of blanks", 1, "", "Орлова", "  ", false},
        {"empty slots, for a user of no name", 1, "", "", "", false},
    };
    for (const Visibility* fields : readSlots) {
        const Table& table = fields->pop1.table();
        const Field<QString>* const places[] = {&fields->pop1, &fields->pop2, &fields->pop3, &fields->pop4,
                                                &fields->pop5};
        for (const auto& [what, slot, stored, name, group, sees] : cases) {
            db.removeAll(table);
            // Only the slot under test is filled and the query is narrowed to this record, so the
            // answer turns on that slot alone.
            const RowId record = db.insert(table, {{*places[slot], stored}});
            ws.user = {.ispp7 = name, .grupper = group, .svrsv = true};
            EXPECT_EQ(db.exists(ws.visibleRows(*fields).withId(record)), sees)
                << qPrintable(table.name()) << ": " << what;
        }
    }
}

} // namespace
} // namespace tarvel
