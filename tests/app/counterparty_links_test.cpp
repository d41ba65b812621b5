/*
 * Enters a counterparty through the directory's screens, then picks it as a sender and checks the
 * name returned.
 */
#include "app/program_test.h"
#include "data/attorney.h"

namespace tarvel::app {
namespace {

TEST_F(ProgramTest, ANewCounterpartyCanBecomeASender)
{
    prepareData();
    launch();
    user.menu("Справочники", "Контрагенты");
    user.takeNotices();
    user.click("Добавить");
    user.type("Наименование Контрагента", "АО Заря");
    user.click("Ввод");
    user.type("Местонахождение", "Тверь");
    user.click("В журнал");

    // Filled only when sppost() returns, so it is read after the last click.
    std::optional<Row> sender;
    user.run([&] { sender = program->desk().links.sppost(); });
    user.click("Из справочника");
    EXPECT_EQ(user.screenName(), "predspk7");
    user.click("Ввод");
    user.click("Ввод");
    // value() throws if no sender was picked, which fails the test.
    EXPECT_EQ(sender.value()[post::post], "АО Заря");
}

} // namespace
} // namespace tarvel::app
