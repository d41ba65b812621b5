/*
 * Checks that screen definitions which contradict each other or mix tables are refused with
 * std::logic_error, and that a new child row given to another owner ends in an error message. The
 * first two tests call the declaring functions directly and open no screen; the last goes through
 * the simulated user.
 */
#include "screens/card.h"
#include "screens/child_list.h"
#include "screens/picker.h"

#include "data/assignments.h"
#include "support/screen_test.h"

namespace tarvel {
namespace {

struct Declaring : ScreenTest {
    using ScreenTest::ScreenTest;
};

TEST_F(Declaring, OneNameIsOneScreen)
{
    desk.declarations.screen("spisok", Declarations::shapeOf(poruch::table, {Column{poruch::npor, "№"}}));
    // Repeating a name with the same shape is accepted, so a screen can be declared again; a throw
    // here would fail the test.
    desk.declarations.screen("spisok", Declarations::shapeOf(poruch::table, {Column{poruch::npor, "№"}}));
    EXPECT_THROW(desk.declarations.screen("spisok", Declarations::shapeOf(ish::table, {Column{ish::npor, "№"}})),
                 std::logic_error);
    // A shape given as plain text is held to the same rule as one built by shapeOf.
    EXPECT_THROW(desk.declarations.screen("spisok", "карточка poruch"), std::logic_error);
}

TEST_F(Declaring, ListsAndCardsShowAndFillOnlyTheirOwnTable)
{
    EXPECT_THROW(recordList(desk, poruch::table, {}, {Column{poruch::npor, "№"}, Column{ish::sodpor, "Содержание"}}),
                 std::logic_error);
    EXPECT_THROW(recordList(desk, poruch::table, {}, {Column{poruch::npor, "Номер\nпоручения"}}), std::logic_error)
        << "a header in two lines, which a refusal would quote split";
    Selection assignments(db, poruch::table);
    Card card(desk, assignments, "card", "Поручение");
    EXPECT_NO_THROW(card.field(poruch::sodpor, "Содержание"));
    EXPECT_THROW(card.field(ish::sodpor, "Содержание"), std::logic_error);

    // Neither column of the fill below belongs to istporu, the table that this directory lists.
    const Directory sources{
        .name = "sources", .rows = from(istporu::table), .columns = {Column{istporu::istoch, "Кто"}}};
    EXPECT_THROW(picking(desk, sources, {{poruch::istpor, ish::istpor}}), std::logic_error);
    // A fill whose target is not of the record's table never reaches another table's row of the same number.
    db.insert(poruch::table, {{poruch::npor, 1}});
    db.insert(ish::table, {{ish::npor, 1}});
    // The selection was made while the table was empty; refreshing lets it take up the new row
    // before the write.
    assignments.refresh();
    EXPECT_THROW(assignments.write({{ish::sodpor, "чужое"}}), std::logic_error);
    // The text is still empty, so the refusal came before anything reached the other table.
    EXPECT_EQ(db.first(ish::table).text(ish::sodpor), "");
}

TEST_F(Declaring, ANewChildRowStaysWithItsOwner)
{
    // The rows are limited to owner 7 while newRow asks for 8. The list opens all the same; the
    // conflict surfaces only when the button is pressed.
    const ChildList strays{.name = "strays",
                           .rows = rowsWith(prosba1::nn, 7),
                           .columns = {Column{prosba1::prosba, "Поручение"}},
                           .newRow = [] { return Values{{prosba1::nn, 8}}; },
                           .addCaption = "Добавить"};
    user.run([&] { showChildList(desk, strays); });
    user.click("Добавить");
    user.answer("внутренней ошибки программы");
}

} // namespace
} // namespace tarvel
