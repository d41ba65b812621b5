/*
 * Checks the lists of orders, contracts and transfers, first as queries and then as screens opened
 * from the journal. Helpers insert rows with a recognisable number, and the tests compare the
 * numbers that come back, in order. The query tests cover the choice of branch and the limits of
 * the period. The screen test walks from the journal through the report menu to each list and
 * tries to edit it.
 */
#include "employees/forms/rules/reports.h"

#include "data/hr_details.h"
#include "data/hr_orders.h"
#include "employees/employees.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

// The rows of branch 1 are the ones the lists should show, as basaooo is 1.
class HrReports : public ScreenTest {
protected:
    HrReports()
    {
        desk.rights.employees.open = true;
        desk.settings.basaooo = 1;
        desk.settings.basaooo1 = "АО «Полюс»";
    }

    // The branch is text for orders and contracts but an integer for transfers, hence the
    // different parameter types.
    void order(const QString& branch, const QString& number)
    {
        db.insert(prikj::table, {{prikj::nfill, branch},
                                 {prikj::nom, number},
                                 {prikj::datt, Date(2024, 5, 1)},
                                 {prikj::namprik, "Приказ о приеме работника на работу (Т-1)"},
                                 {prikj::nakogo, "Орлов П.С."}});
    }
    void contract(const QString& branch, const QString& number)
    {
        db.insert(trudog::table, {{trudog::nfill, branch}, {trudog::nom, number}, {trudog::nakogo, "Орлов Павел"}});
    }
    void transfer(int branch, Date on, const QString& number)
    {
        db.insert(perev::table, {{perev::detail.nn, 1},
                                 {perev::detail.nfil, branch},
                                 {perev::detail.sot, "Орлов Павел"},
                                 {perev::dperev, on},
                                 {perev::npri, number}});
    }

    // Keeps the order in which the query yields its rows, so a comparison also checks the sorting.
    QStringList numbers(const Query& rows, const Field<QString>& number) const
    {
        QStringList found;
        for (const Row& row : db.rows(rows))
            found << row.text(number);
        return found;
    }
};

TEST_F(HrReports, ListOnlyTheOrganisationsOwnRows)
{
    // The numbers use the trimmed branch, so "1" and " 1 " both give п1, and finding it twice
    // proves that padding is ignored. "12" guards against matching by the first character.
    for (const QString branch : {"1", " 1 ", "12", "2", ""}) {
        order(branch, "п" + branch.trimmed());
        contract(branch, "д" + branch.trimmed());
    }
    transfer(1, Date(2024, 3, 1), "т1");
    transfer(12, Date(2024, 3, 1), "т12");
    transfer(0, Date(2024, 3, 1), "т0");
    EXPECT_EQ(numbers(branchOrders(desk), prikj::nom), (QStringList{"п1", "п1"}));
    EXPECT_EQ(numbers(branchContracts(desk), trudog::nom), (QStringList{"д1", "д1"}));
    EXPECT_EQ(numbers(branchTransfers(desk, {}, {}), perev::npri), (QStringList{"т1"}));
}

// The rows are inserted out of date order, so the expected lists show that the query sorts by
// date, with the undated row first.
TEST_F(HrReports, ListTheTransfersOfThePeriodBothEndsIncludedByDate)
{
    transfer(1, Date(2024, 3, 1), "1 марта");
    transfer(1, Date(2024, 2, 29), "29 февраля");
    transfer(1, {}, "без даты");
    transfer(1, Date(2024, 1, 31), "31 января");
    transfer(1, Date(2024, 2, 1), "1 февраля");
    // An empty date leaves that end open. The undated row appears just when the start is open,
    // even if an end is set. A start later than the end gives an empty list, not an error.
    const struct {
        Date from, to;
        QStringList shown;
    } cases[] = {
        {Date(2024, 2, 1), Date(2024, 2, 29), {"1 февраля", "29 февраля"}},
        {Date(2024, 2, 2), Date(2024, 2, 28), {}},
        {{}, Date(2024, 2, 1), {"без даты", "31 января", "1 февраля"}},
        {Date(2024, 2, 29), {}, {"29 февраля", "1 марта"}},
        {{}, {}, {"без даты", "31 января", "1 февраля", "29 февраля", "1 марта"}},
        {Date(2024, 3, 1), Date(2024, 1, 31), {}},
    };
    for (const auto& [from, to, shown] : cases)
        EXPECT_EQ(numbers(branchTransfers(desk, from, to), perev::npri), shown)
            << qPrintable(from.text() + " - " + to.text());
}

TEST_F(HrReports, OpenFromTheJournalAsListsThatNobodyTypesInto)
{
    order("1", "5-к");
    contract("1", "17");
    // A transfer with a fixed date would drop out of the default period once the year changed.
    transfer(1, desk.today(), "9-к"); // the period opens on this year up to today
    user.run([&] { openJournal(desk); });
    user.click("Отчеты");
    EXPECT_EQ(user.screenName(), "otchet");

    const struct {
        QString report, screen, header, value;
    } cases[] = {
        {"Журнал приказов", "jourprik", "№ приказа", "5-к"},
        {"Журнал трудовых договоров", "jourtrud", "№ договора", "17"},
        {"Переводы сотрудников", "jourper", "№ приказа", "9-к"},
    };
    for (const auto& [report, screen, header, value] : cases) {
        user.click(report);
        EXPECT_EQ(user.screenName(), screen);
        EXPECT_EQ(user.column(header), QStringList{value});
        // typeCell must report failure for the number and for the employee alike.
        EXPECT_FALSE(user.typeCell(0, header, "1"));
        EXPECT_FALSE(user.typeCell(0, "Сотрудник", "Другой"));
        EXPECT_FALSE(user.sees("Добавить пункт") || user.sees("Удалить пункт"));
        // Leaving the list returns to the report menu, where the next report is clicked.
        user.click("Выход");
    }
    // The attempts to type must not have reached the stored order either.
    EXPECT_EQ(numbers(from(prikj::table), prikj::nom), QStringList{"5-к"});

    // A start of tomorrow is later than the end, today. The screen answers with a message and
    // stays open, whereas the query alone would return no rows.
    user.fill("с", (desk.today() + 1).printed());
    user.click("Переводы сотрудников");
    user.answer("Начало периода " + (desk.today() + 1).printed() + " позже его конца " + desk.today().printed() + ".");
    EXPECT_EQ(user.screenName(), "otchet");
}

} // namespace
} // namespace tarvel::employees
