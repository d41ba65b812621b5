/*
 * Checks that an employee's dates keep their order with the hire, the dismissal, the birth and
 * each other, whether a list's row or the card itself is edited. The broad tests walk the
 * description of the card's pages, open each list it holds and type into the dates that list
 * declares, so a list added to the card is tested without being named here. The narrower tests fix
 * one event and move the employee's own dates against it. A refused value leaves its cell or box
 * open, so a test must retype it or give it up before going on. The suite runs once for each of
 * two releases, and the older one's card lacks the cells marked as newer.
 */
#include "data/hr.h"
#include "data/hr_lists.h"
#include "data/hr_personal.h"
#include "data/hr_record.h"
#include "employees/card_pages.h"
#include "employees/employees.h"
#include "employees/staff/rules/employment_dates.h"
#include "screens/day_counts.h"
#include "screens/record_list.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

// The literals in the tests stand next to these two days: 12.06.2019 is the day before the hire
// and 06.11.2026 the day after the dismissal. Moving either constant means moving those literals
// and the messages that quote them.
const Date hired(2019, 6, 13);
const Date dismissed(2026, 11, 5);

/// Every list behind a button of the card's pages, as this release's card has them.
std::vector<const RecordsButton*> personnelLists(Release release)
{
    // A cell marked as newer is left out for V28 alone, and V29 gets all of them. The lists come
    // in the order of the pages, the left sections before the right.
    std::vector<const RecordsButton*> lists;
    for (const Page& page : cardPages())
        for (const auto* sections : {&page.left, &page.right})
            for (const Section& section : *sections)
                for (const Line& line : section.lines)
                    for (const Cell& cell : line)
                        if (cell.part == Part::Records && !(cell.newerOnly && release == Release::V28))
                            lists.push_back(cell.records);
    return lists;
}

/// A box of the card, as this release's card has it: its page, and its place among the boxes of its caption there.
struct CardBox {
    // The page's title, which is clicked to bring the page forward before the box is filled.
    QString page;
    QString caption;
    // Counted from zero: of two boxes with the same caption on a page, the first is 0 and the
    // second 1.
    int nth;
};

std::map<const AnyField*, CardBox> cardBoxes(Release release)
{
    // Keyed by the field's address, so a field shown in two boxes keeps the later place. A field
    // that this release's card does not show has no entry, which callers take as a reason to skip
    // it.
    std::map<const AnyField*, CardBox> boxes;
    for (const Page& page : cardPages()) {
        // Made anew for each page but shared by its left and right sections, as captions are told
        // apart within the page. Boxes left out for the older release are not counted, so the
        // numbers match what is on the screen.
        QMap<QString, int> namesakes;
        for (const auto* sections : {&page.left, &page.right})
            for (const Section& section : *sections)
                for (const Line& line : section.lines)
                    for (const Cell& cell : line)
                        if (cell.part == Part::Box && cell.field && !(cell.newerOnly && release == Release::V28))
                            boxes[cell.field] = {page.title, cell.caption, namesakes[cell.caption]++};
    }
    return boxes;
}

// Compares addresses, not names: fields of different tables may share a name. It is a template
// because the lists hold pointers to typed fields while the one sought is known by its base.
template <class Field>
bool isAmong(const std::vector<const Field*>& fields, const AnyField* field)
{
    return std::ranges::find(fields, field) != fields.end();
}

// Asks whether the list has put the date into one of its groups, whatever the group. It does not
// look at whether the list is checked, so a list that takes dates as typed must still declare
// them.
bool isDeclared(const EmploymentDates& dates, const AnyField* field)
{
    const bool inPeriod = std::ranges::any_of(
        dates.periods, [field](const DatePeriod& period) { return period.first == field || period.last == field; });
    return inPeriod || isAmong(dates.events, field) || isAmong(dates.orders, field) || isAmong(dates.apart, field)
           || isAmong(dates.others, field);
}

class PersonnelDates : public ScreenTest, public testing::WithParamInterface<Release> {
protected:
    PersonnelDates() : ScreenTest(GetParam())
    {
        // The clock stands past the dismissal, and past the latest date typed in the tests,
        // 06.11.2026.
        clock.moment = QDateTime(QDate(2027, 1, 3), QTime(9, 0));
        desk.settings.basaooo = 1;
        // The row is read back right after the insert, as the tests need its id and the rules need
        // its dates. Tests that change the employee later read the row again by that id.
        employee = db.row(sotr::table, db.insert(sotr::table, {{sotr::nfam, 7},
                                                               {sotr::nfil, "1"},
                                                               {sotr::family, "Белова"},
                                                               {sotr::name, "Анна"},
                                                               {sotr::name1, "Ильинична"},
                                                               {sotr::dattru, hired},
                                                               {sotr::duvol, dismissed}}));
    }

    // Gives no columns when the screen has no list, so the loops over dates pass over such a
    // screen. The tests keep the result in a local for as long as they hold pointers into it.
    Columns columnsShown() const
    {
        const auto* list = user.screen().findChild<RecordList*>();
        return list ? list->columns() : Columns();
    }

    /// Adds a row and gives its number in the grid; the transfer's dialog that an add opens is cancelled.
    int addRow(const QString& header)
    {
        // The new row is taken to be the last in the grid, so its number is the count of the
        // column's cells less one: with three rows after the add, it is 2.
        user.click("Добавить пункт");
        if (user.screenName() == "vvdop3")
            user.click("Отмена");
        return int(user.column(header).size()) - 1;
    }

    /// Types over the cell that holds a refused value, still open.
    void retype(const QString& header, const QString& text)
    {
        // The cell is not opened first, since a refusal has left it in editing. Return then offers
        // the new value to the same rule.
        user.type(header, text);
        user.press(Qt::Key_Return);
    }

    // Reads the employee's last row in the list's table, which is the one addRow has just made. As
    // text an empty date is an empty string, so the same comparison serves dates and figures.
    QString stored(const DetailRow& detail, const AnyField& field) const
    {
        return db.last(rowsWith(detail.nn, 7)).text(field);
    }

    Row employee;
};

// The pointer leads into the columns given and is good just as long as they are. Null means that
// the list does not show the field, and the tests then skip it.
const Column* shownColumn(const Columns& columns, const AnyField* field)
{
    const auto found = std::ranges::find(columns, field, &Column::field);
    return found == columns.end() ? nullptr : &*found;
}

// Goes through each list once and types on both sides of each limit: the order within a period,
// the hire, the dismissal, and zero for the figures. What is expected follows from the list's own
// declaration, so changing a declaration changes what is tested.
TEST_P(PersonnelDates, EveryDateOfThePersonnelFileIsDeclaredAndACheckedOneRefusedOutOfOrderOrOutsideTheEmployment)
{
    // The names of the screens gone through are gathered for the end of the test. Without them, a
    // walk that found no list or skipped all the dates would pass.
    QStringList checked;
    QStringList asTyped;
    QStringList orders;
    for (const RecordsButton* button : personnelLists(GetParam())) {
        SCOPED_TRACE(button->caption.toStdString());
        const DetailRow& detail = *button->detail;
        const EmploymentDates& dates = detail.dates;
        user.run([&] { button->open(desk, employee, true); });
        const QString name = user.screenName();
        const Columns columns = columnsShown();
        for (const Column& column : columns) {
            // A date column added to a list without being declared fails at this point, before any
            // typing: the loops below work from the declarations and would pass it by.
            if (column.field && column.kind() == Kind::Day) {
                EXPECT_TRUE(isDeclared(dates, column.field)) << column.header.toStdString() << " is declared";
            }
        }

        for (const DatePeriod& period : dates.periods) {
            const Column* first = shownColumn(columns, period.first);
            const Column* last = shownColumn(columns, period.last);
            // A period with one end not shown cannot be typed out of order, so it is skipped.
            if (!first || !last)
                continue;
            SCOPED_TRACE((first->header + " - " + last->header).toStdString());
            // Each period gets a row of its own, so that values left by another period or event do
            // not decide the answer.
            const int row = addRow(first->header);
            ASSERT_TRUE(user.typeCell(row, first->header, "10.03.2026"));
            EXPECT_EQ(stored(detail, *period.first), "10.03.2026");
            ASSERT_TRUE(user.typeCell(row, last->header, "05.03.2026"));
            // In a checked list the row goes from 10.03 with no end, to 10.03-20.03, to the single
            // day 20.03, each refusal between leaving it as it was. The end is then tried on
            // 06.11.2026, the day after the dismissal, and that is where a term and an ordinary
            // period part.
            if (dates.checked) {
                user.answer("«" + last->header + "» 05.03.2026 раньше, чем «" + first->header + "» 10.03.2026.");
                EXPECT_EQ(stored(detail, *period.last), "") << "nothing stored";
                retype(last->header, "20.03.2026");
                EXPECT_EQ(stored(detail, *period.last), "20.03.2026") << "the period mended is taken";
                ASSERT_TRUE(user.typeCell(row, first->header, "21.03.2026"));
                user.answer("«" + first->header + "» 21.03.2026 позже, чем «" + last->header + "» 20.03.2026.");
                EXPECT_EQ(stored(detail, *period.first), "10.03.2026") << "nothing stored";
                retype(first->header, "20.03.2026"); // one day is a period
                EXPECT_EQ(stored(detail, *period.first), "20.03.2026");
                ASSERT_TRUE(user.typeCell(row, last->header, "06.11.2026"));
                if (period.term) {
                    EXPECT_EQ(stored(detail, *period.last), "06.11.2026") << "a term may outlast the employment";
                } else {
                    user.answer("«" + last->header + "» 06.11.2026 позже даты увольнения 05.11.2026.");
                    EXPECT_EQ(stored(detail, *period.last), "20.03.2026") << "an end past the dismissal neither";
                    retype(last->header, "05.11.2026");
                    EXPECT_EQ(stored(detail, *period.last), "05.11.2026");
                }
            } else {
                EXPECT_EQ(stored(detail, *period.last), "05.03.2026") << "taken as typed";
            }
        }

        for (const Field<Date>* event : dates.events) {
            const Column* column = shownColumn(columns, event);
            if (!column)
                continue;
            SCOPED_TRACE(column->header.toStdString());
            const int row = addRow(column->header);
            // Compared with the value before the typing and not with an empty one, because some
            // lists fill the date in when the row is added.
            const QString before = stored(detail, *event); // a new salary runs from today
            ASSERT_TRUE(user.typeCell(row, column->header, "12.06.2019"));
            if (!dates.checked) {
                EXPECT_EQ(stored(detail, *event), "12.06.2019") << "taken as typed";
                continue;
            }
            // Both limits are tried from outside and then on the day itself: 12.06.2019 and
            // 06.11.2026 are refused, 13.06.2019 and 05.11.2026 are taken. The first three
            // retypings go into one open cell, and the last value opens it again, since the
            // accepted one has closed it.
            user.answer("«" + column->header + "» 12.06.2019 раньше даты приёма 13.06.2019.");
            EXPECT_EQ(stored(detail, *event), before) << "nothing stored";
            retype(column->header, "06.11.2026");
            user.answer("«" + column->header + "» 06.11.2026 позже даты увольнения 05.11.2026.");
            EXPECT_EQ(stored(detail, *event), before);
            retype(column->header, "13.06.2019");
            EXPECT_EQ(stored(detail, *event), "13.06.2019") << "the hire's own day is taken";
            ASSERT_TRUE(user.typeCell(row, column->header, "05.11.2026"));
            EXPECT_EQ(stored(detail, *event), "05.11.2026") << "and the dismissal's";
        }
        // An order may come before the hire it follows, but not after the dismissal.
        for (const Field<Date>* order : dates.orders) {
            const Column* column = shownColumn(columns, order);
            if (!column)
                continue;
            SCOPED_TRACE(column->header.toStdString());
            orders += name;
            const int row = addRow(column->header);
            // The refusal is expected whether or not the list is checked, so a list that declares
            // an order's date must hold it to the dismissal. 01.06.2019, twelve days before the
            // hire, is then taken.
            ASSERT_TRUE(user.typeCell(row, column->header, "06.11.2026"));
            user.answer("«" + column->header + "» 06.11.2026 позже даты увольнения 05.11.2026.");
            EXPECT_EQ(stored(detail, *order), "") << "nothing stored";
            retype(column->header, "01.06.2019");
            EXPECT_EQ(stored(detail, *order), "01.06.2019");
        }
        const Table& table = detail.nn.table();
        // A list that is not checked passes at once. In a checked one, each column that counts
        // days must be held at zero or more by its table, which the loop further down then tries
        // by typing.
        for (const DayCount& count : dayCountsOf(columns))
            EXPECT_TRUE(!dates.checked || table.holdsAtLeastZero(*count.days)) << "a count of days is declared";
        // The row's place counts just when the list shows it and leaves it open to typing: a
        // locked one cannot be given a negative number by hand.
        if (const Column* place = shownColumn(columns, &detail.nn1); place && !place->isLocked) {
            EXPECT_TRUE(table.holdsAtLeastZero(detail.nn1)) << "a row's place that may be typed is declared";
        }
        for (const AnyField* figure : table.atLeastZero()) {
            const Column* column = shownColumn(columns, figure);
            // The photos' lists add a row with its picture alone.
            if (!column || column->isLocked || !user.sees("Добавить пункт"))
                continue;
            SCOPED_TRACE(column->header.toStdString());
            // Passes the typed text through the figure's own kind, so that "-5" is compared in the
            // form the screen and the message give it. The result of the parse is used without a
            // test, so the text must be readable for that kind.
            const auto shown = [figure](const QString& typed) {
                return shownText(figure->kind(), *parseValue(figure->kind(), typed));
            };
            const int row = addRow(column->header);
            const QString before = stored(detail, *figure);
            ASSERT_TRUE(user.typeCell(row, column->header, "-5"));
            user.answer("«" + column->header + "» " + shown("-5") + " меньше нуля.");
            EXPECT_EQ(stored(detail, *figure), before) << "nothing stored";
            // Zero is the limit itself and has to be taken. It also closes the cell that the
            // refusal left open.
            retype(column->header, "0");
            EXPECT_EQ(stored(detail, *figure), shown("0"));
        }
        // A list with neither periods nor events goes into neither group. The conditional picks
        // which of the two gets the name.
        if (!dates.periods.empty() || !dates.events.empty())
            (dates.checked ? checked : asTyped) += name;
        // Each list is closed before the next is opened, so that the screen's name and columns
        // read at the top of the loop belong to the new one.
        user.click("Выход");
    }
    // Supersets, so a new list on the card does not break the test, while one of these that is
    // lost or changes its group does.
    EXPECT_THAT(checked, testing::IsSupersetOf({"spbol", "spprogul", "spkoma", "spsovme", "spokl", "spperev", "spmedob",
                                                "spintb", "spattest"}));
    EXPECT_THAT(asTyped, testing::IsSupersetOf({"spotpusk", "sppovkv", "spperep", "sppoosh", "spvsiska"}));
    EXPECT_THAT(orders, testing::Contains("spperev"));
    if (GetParam() == Release::V29) {
        EXPECT_THAT(checked, testing::Contains("spsovmest"));
    }
}

// Types a date before the birth into each date column a list declares here, one fresh row for
// each. It is refused in a checked list, except for the dates set apart as others, and taken
// elsewhere.
TEST_P(PersonnelDates, NoDateOfACheckedListComesBeforeTheBirthButAnotherPersons)
{
    db.update(employee.id(), {{sotr::drosh, Date(1982, 3, 3)}});
    QStringList refused;
    QStringList asTyped;
    for (const RecordsButton* button : personnelLists(GetParam())) {
        SCOPED_TRACE(button->caption.toStdString());
        const DetailRow& detail = *button->detail;
        const EmploymentDates& dates = detail.dates;
        user.run([&] { button->open(desk, employee, true); });
        const QString name = user.screenName();
        const Columns columns = columnsShown();
        // The dates of the employee's own life and the others are walked together, and the test
        // below tells them apart again by asking whether the date is among the others.
        std::vector<const Field<Date>*> typed = dates.lived();
        typed.insert(typed.end(), dates.others.begin(), dates.others.end());
        for (const Field<Date>* date : typed) {
            const Column* column = shownColumn(columns, date);
            if (!column)
                continue;
            SCOPED_TRACE(column->header.toStdString());
            const int row = addRow(column->header);
            const QString before = stored(detail, *date);
            // 01.01.1970 comes before the hire of 2019 as well as before the birth of 1982. The
            // refusal expected names the birth, so that is the rule reported when both are broken.
            ASSERT_TRUE(user.typeCell(row, column->header, "01.01.1970"));
            if (!dates.checked || isAmong(dates.others, date)) {
                EXPECT_EQ(stored(detail, *date), "01.01.1970") << "taken as typed";
                asTyped += name + "." + date->name();
                continue;
            }
            user.answer("«" + column->header + "» 01.01.1970 раньше, чем «Дата рождения» 03.03.1982.");
            EXPECT_EQ(stored(detail, *date), before) << "nothing stored";
            // No better value is typed: Escape leaves the cell and the answer gives the value up,
            // so that the next date can add its row with nothing left open.
            user.press(Qt::Key_Escape);
            user.answer("Введённое значение не сохранено.", "Да");
            refused += name + "." + date->name();
        }
        user.click("Выход");
    }
    // Each entry joins the screen's name and the field's, because one list may hold dates of both
    // sorts.
    EXPECT_THAT(refused, testing::IsSupersetOf({"sptrud.dat", "sobit.dat", "spmedob.datob", "spmedob.srokdsp",
                                                "spbol.dat1", "spperev.dapri", "splgo.dv", "spmedk.nach"}));
    EXPECT_THAT(asTyped, testing::IsSupersetOf({"spsemja.drosh", "spotpusk.nach", "sppovkv.datt", "sppoosh.datpoo"}));

    // Nor an earlier job, which the service screen's own check holds to the birth.
    const Row earlierJob = db.row(intsta::table, db.insert(intsta::table, {{intsta::nn, 7}}));
    const auto named = [](const AnyField& field) { return field.name(); };
    // Calls the rule without a screen. It is given the employee, the stored row and the values
    // about to change, and returns the refusal, or an empty text when they may be stored. The
    // employee is read again because the fixture's row was read before the birth was stored.
    EXPECT_EQ(rowDatesRefused(intsta::dates, db.row(sotr::table, employee.id()), earlierJob,
                              {{intsta::dat1, Date(1976, 1, 1)}}, named),
              "«dat1» 01.01.1976 раньше, чем «Дата рождения» 03.03.1982.");
}

TEST_P(PersonnelDates, TheBirthMovesNoLaterThanADateOfThePersonnelFileButAnotherPersons)
{
    // The dismissal is cleared, leaving the birth to be judged by the dates in the lists.
    db.update(employee.id(), {{sotr::duvol, Date()}, {sotr::drosh, Date(1982, 3, 3)}});
    // A relative born in 1955 is earlier than any birth tried below. If that date counted, each of
    // them would be refused and this list named, so the refusal by the labour book shows that it
    // is passed over.
    db.insert(semja::table, {{semja::detail.nn, 7}, {semja::detail.nn1, 1}, {semja::drosh, Date(1955, 1, 1)}});
    db.insert(trud::table, {{trud::detail.nn, 7}, {trud::detail.nn1, 1}, {trud::dat, Date(2000, 9, 1)}});
    desk.rights.employees.open = true;
    // The journal reaches the card through this link, so both it and the right to open employees
    // are set before the journal is run.
    desk.links.kartso1 = [this](Selection& employees) { kartso1(desk, employees); };
    user.run([this] { openJournal(desk); });
    user.click("Изменить Карточку");
    // Read from the database at each call, to tell a refused birth from one that was stored.
    const auto born = [this] { return db.row(sotr::table, employee.id())[sotr::drosh]; };
    user.fill("Дата рождения", "02.09.2000");
    user.answer("Дата рождения 02.09.2000 позже даты 01.09.2000 в списке «Трудовая книжка».");
    EXPECT_EQ(born(), Date(1982, 3, 3)) << "nothing stored";
    // Goes on in the box that the refusal left open, and Tab leaves it, which is what offers the
    // value again.
    user.typeOn("01.09.2000");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(born(), Date(2000, 9, 1)) << "up to the date";

    // An earlier job too, stored by whatever means.
    db.insert(intsta::table, {{intsta::nn, 7}, {intsta::dat1, Date(1999, 6, 1)}, {intsta::dat2, Date(2000, 5, 31)}});
    user.fill("Дата рождения", "02.06.1999");
    user.answer("Дата рождения 02.06.1999 позже даты 01.06.1999 в списке «Расчет стажа».");
    EXPECT_EQ(born(), Date(2000, 9, 1)) << "nothing stored";
    user.typeOn("01.06.1999");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(born(), Date(1999, 6, 1));
}

/// Two dates of the card that a period keeps in order, or that their page takes as typed.
struct CardDates {
    const Field<Date>* first;
    const Field<Date>* last;
    bool checked;
};

std::vector<CardDates> cardDates()
{
    // The checked pairs come from the table's own periods and the passport's are listed by hand.
    // The order matters, since the test that uses them compares whole lists in this order.
    std::vector<CardDates> dates;
    for (const Period* period : sotr::table.periods())
        dates.push_back({&period->first(), &period->last(), true});
    for (const auto& [first, last] : {std::pair(&sotr::dpas, &sotr::dprz), std::pair(&sotr::datareg, &sotr::regsrok),
                                      std::pair(&sotr::dzpas, &sotr::srokzp)})
        dates.push_back({first, last, false});
    return dates;
}

TEST_P(PersonnelDates, EveryPeriodOfTheCardsOwnBoxesIsRefusedOutOfOrderAndThePassportPageTakesItsDatesAsTyped)
{
    db.update(employee.id(), {{sotr::duvol, Date()}});
    desk.rights.employees.open = true;
    desk.links.kartso1 = [this](Selection& employees) { kartso1(desk, employees); };
    user.run([this] { openJournal(desk); });
    const std::map<const AnyField*, CardBox> boxes = cardBoxes(GetParam());
    QStringList checked;
    QStringList asTyped;
    for (const CardDates& dates : cardDates()) {
        const auto first = boxes.find(dates.first);
        const auto last = boxes.find(dates.last);
        // A pair is skipped when this release's card lacks either box. That is how the passport's
        // first pair drops out for V28, which the last expectations of the test rely on.
        if (first == boxes.end() || last == boxes.end())
            continue;
        const CardBox& start = first->second;
        const CardBox& end = last->second;
        SCOPED_TRACE((start.caption + " - " + end.caption).toStdString());
        const auto stored = [&](const Field<Date>& field) { return db.row(sotr::table, employee.id())[field]; };
        // Every period's dates cleared, so that only this pair's order is judged.
        Values cleared;
        // Adds a field once even if several periods share it, as the birth is the start of more
        // than one. The update so gets a single value for each field.
        const auto clear = [&](const Field<Date>& date) {
            if (std::ranges::find(cleared, &date, &Assignment::field) == cleared.end())
                cleared.push_back({date, Date()});
        };
        // The pair itself is cleared by name because the passport's dates are not reached by the
        // loop over the table's periods.
        clear(*dates.first);
        clear(*dates.last);
        for (const Period* period : sotr::table.periods()) {
            clear(period->first());
            clear(period->last());
        }
        // Stored before the card is opened, so that its boxes start out empty.
        db.update(employee.id(), cleared);
        user.click("Изменить Карточку");
        // The two boxes of a pair may lie on different pages, so the page is brought forward each
        // time, and the box is chosen by its place among those with its caption.
        const auto fill = [&](const CardBox& box, const QString& date) {
            user.click(box.page);
            user.fill(box.caption, date, box.nth);
        };
        // The start is 10.03 throughout the first half: an end of 05.03 is refused and 10.03
        // taken. Then the end stays at 10.03, and a start of 11.03 is refused and 09.03 taken. The
        // passport's page stores 05.03 without a question.
        fill(start, "10.03.2026");
        fill(end, "05.03.2026");
        if (dates.checked) {
            user.answer("«" + end.caption + "» 05.03.2026 раньше, чем «" + start.caption + "» 10.03.2026.");
            EXPECT_EQ(stored(*dates.last), Date()) << "nothing stored";
            user.typeOn("10.03.2026"); // one day is a period
            user.press(Qt::Key_Tab);
            EXPECT_EQ(stored(*dates.last), Date(2026, 3, 10));
            fill(start, "11.03.2026");
            user.answer("«" + start.caption + "» 11.03.2026 позже, чем «" + end.caption + "» 10.03.2026.");
            EXPECT_EQ(stored(*dates.first), Date(2026, 3, 10)) << "nothing stored";
            user.typeOn("09.03.2026");
            user.press(Qt::Key_Tab);
            checked += dates.last->name();
        } else {
            EXPECT_EQ(stored(*dates.last), Date(2026, 3, 5)) << "taken as typed";
            asTyped += dates.last->name();
        }
        // The card is closed before the next pair, whose dates are cleared in the database and
        // shown by a card opened afresh.
        user.closeWindow();
    }
    // Compared whole and in order, unlike the lists of the first test: a period added to the table
    // or given up has to be entered here too.
    EXPECT_EQ(checked, (QStringList{"dattru", "dapri", "dztk", "sdtru"}))
        << "no one is hired, ordered or contracted before their birth, nor a contract ends before it is made";
    if (GetParam() == Release::V29) {
        EXPECT_EQ(asTyped, (QStringList{"dprz", "regsrok", "srokzp"}));
    } else {
        EXPECT_EQ(asTyped, (QStringList{"regsrok", "srokzp"})) << "nor has a passport's term";
    }
}

TEST_P(PersonnelDates, TheHireMovesNoLaterThanAnEventOfThePersonnelFile)
{
    // Without a dismissal, the sick leave that starts on 01.07.2020 is what limits the hire.
    db.update(employee.id(), {{sotr::duvol, Date()}});
    db.insert(bol::table, {{bol::detail.nn, 7}, {bol::detail.nn1, 1}, {bol::dat1, Date(2020, 7, 1)}});
    desk.rights.employees.open = true;
    desk.links.kartso1 = [this](Selection& employees) { kartso1(desk, employees); };
    user.run([this] { openJournal(desk); });
    user.click("Редактировать");
    // The same rule is tried first in the journal's grid and then in the card's box, since a date
    // can be changed in either.
    user.typeCell(0, "Дата приема на работу", "02.07.2020");
    user.answer("Дата приёма 02.07.2020 позже даты 01.07.2020 в списке «Больнич. листы».");
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::dattru], hired) << "nothing stored";
    user.type("Дата приема на работу", "01.07.2020");
    user.press(Qt::Key_Return);
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::dattru], Date(2020, 7, 1)) << "up to the event";

    user.click("Изменить Карточку");
    user.click("Трудовая деятельность");
    user.fill("Дата приема на работу", "03.07.2020");
    user.answer("Дата приёма 03.07.2020 позже даты 01.07.2020 в списке «Больнич. листы».");
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::dattru], Date(2020, 7, 1));
    // Retyped at once, the date goes over the one refused, in its own box.
    const QString position = db.row(sotr::table, employee.id()).text(sotr::doltru);
    user.typeOn("02.07.2020");
    user.press(Qt::Key_Tab);
    user.answer("Дата приёма 02.07.2020 позже даты 01.07.2020 в списке «Больнич. листы».");
    EXPECT_EQ(db.row(sotr::table, employee.id()).text(sotr::doltru), position);
    user.typeOn("01.07.2020");
    user.press(Qt::Key_Tab);
    // The hire is 01.07.2020 by now, so a term one day earlier is refused. The list has no part in
    // this: both dates are the card's own.
    user.fill("Срок договора", "30.06.2020");
    user.answer("Срок трудового договора 30.06.2020 раньше даты приёма 01.07.2020.");
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::sdtru], Date()) << "nothing stored";
    user.typeOn("30.06.2021");
    user.press(Qt::Key_Tab);
    user.fill("Дата приема на работу", "01.06.2020");
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::dattru], Date(2020, 6, 1)) << "earlier is always taken";

    // The dismissal no earlier than the last of them, an end of a period included.
    db.update(db.first(from(bol::table)).id(), {{bol::dat2, Date(2020, 7, 9)}});
    user.click("Общие сведения о Сотруднике");
    // 08.07.2020 lies after the leave's start on the 1st and before its end on the 9th. A check
    // that looked at starts alone would let it pass.
    user.fill("Дата увольнения", "08.07.2020");
    user.answer("Дата увольнения 08.07.2020 раньше даты 09.07.2020 в списке «Больнич. листы».");
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::duvol], Date()) << "nothing stored";
    user.typeOn("09.07.2020");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::duvol], Date(2020, 7, 9)) << "up to the end";

    // The hiring order may come before the hire, not after the dismissal.
    user.click("Трудовая деятельность");
    // The day after the dismissal is refused. 25.05.2020 is then taken, though the hire has been
    // moved to 01.06.2020.
    user.fill("Дата приказа", "10.07.2020");
    user.answer("Дата приказа о приёме 10.07.2020 позже даты увольнения 09.07.2020.");
    user.typeOn("25.05.2020");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::dapri], Date(2020, 5, 25));
}

// Puts the same end, a day after the dismissal, to two lists whose rows both start on the day of
// the hire. The start breaks no rule in either, so the answers differ by what each list declares
// about its period.
TEST_P(PersonnelDates, OnlyAPeriodWithinTheEmploymentEndsByTheDismissal)
{
    const auto named = [](const AnyField& field) { return field.name(); };
    const Date late(2026, 11, 6);
    const Row earlierJob = db.row(intsta::table, db.insert(intsta::table, {{intsta::nn, 7}, {intsta::dat1, hired}}));
    EXPECT_EQ(rowDatesRefused(intsta::dates, employee, earlierJob, {{intsta::dat2, late}}, named), "");
    const Row sickness = db.row(bol::table, db.insert(bol::table, {{bol::detail.nn, 7}, {bol::dat1, hired}}));
    EXPECT_EQ(rowDatesRefused(bol::detail.dates, employee, sickness, {{bol::dat2, late}}, named),
              "«dat2» 06.11.2026 позже даты увольнения 05.11.2026.");
}

// Its start left empty, such a period still begins within the employment: it cannot end before the hire. An earlier
// job's may.
TEST_P(PersonnelDates, APeriodWithinTheEmploymentWithNoStartEndsNoEarlierThanTheHire)
{
    const auto named = [](const AnyField& field) { return field.name(); };
    // The day before the hire, 12.06.2019. Neither row has a start, so the end cannot be refused
    // as coming before its own start, and the hire is the one limit left to give the reason.
    const Date before = hired - 1;
    const Row earlierJob = db.row(intsta::table, db.insert(intsta::table, {{intsta::nn, 7}}));
    EXPECT_EQ(rowDatesRefused(intsta::dates, employee, earlierJob, {{intsta::dat2, before}}, named), "");
    const Row sickness = db.row(bol::table, db.insert(bol::table, {{bol::detail.nn, 7}}));
    EXPECT_EQ(rowDatesRefused(bol::detail.dates, employee, sickness, {{bol::dat2, before}}, named),
              "«dat2» " + before.printed() + " раньше даты приёма " + hired.printed() + ".");
    // The day of the hire is still within the employment, so an end on it is taken and the refusal
    // is empty.
    EXPECT_EQ(rowDatesRefused(bol::detail.dates, employee, sickness, {{bol::dat2, hired}}, named), "");
}

// A date refused by a rule and left by a press of a button that opens another window is offered to be given up once:
// the press asks, and the box's own retry, which the leaving queued, does not ask over it.
TEST_P(PersonnelDates, ARefusedHireLeftByAButtonIsAskedAboutOnce)
{
    db.update(employee.id(), {{sotr::duvol, Date()}});
    db.insert(bol::table, {{bol::detail.nn, 7}, {bol::detail.nn1, 1}, {bol::dat1, Date(2020, 7, 1)}});
    desk.rights.employees.open = true;
    desk.links.kartso1 = [this](Selection& employees) { kartso1(desk, employees); };
    user.run([this] { openJournal(desk); });
    user.click("Изменить Карточку");
    user.click("Трудовая деятельность");
    // Filling leaves the box, so this refusal comes before any button is pressed. The press that
    // follows has to deal with a value already refused.
    user.fill("Дата приема на работу", "03.07.2020");
    user.answer("Дата приёма 03.07.2020 позже даты 01.07.2020 в списке «Больнич. листы».");
    user.click("Командировки");
    // Answered «Нет», the press is dropped and the refused date stays in its box, which is why the
    // same press can be tried again below.
    user.answer("Продолжить без него?", "Нет");
    EXPECT_EQ(user.screenName(), "kartso1") << "the list not opened";
    // «Да» gives the date up and goes on: the trips ask the cases of the name first, then open.
    user.click("Командировки");
    user.answer("Продолжить без него?", "Да");
    EXPECT_EQ(user.screenName(), "padeg");
    // Closing the window of the cases does not call off the press: the trips open all the same.
    user.closeWindow();
    EXPECT_EQ(user.screenName(), "spkoma");
    user.closeWindow();
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::dattru], hired) << "given up";
    // The card closes without a question, because the refused date was given up earlier and no box
    // holds an unsaved value.
    user.closeWindow();
}

// A date refused by a rule and not left, then a press on a button of its page or of the card's steps: one question
// that says why, not the refusal and then a question without it.
TEST_P(PersonnelDates, ARefusedHirePressedOnIsAskedAboutOnceSayingWhy)
{
    db.update(employee.id(), {{sotr::duvol, Date()}});
    db.insert(bol::table, {{bol::detail.nn, 7}, {bol::detail.nn1, 1}, {bol::dat1, Date(2020, 7, 1)}});
    desk.rights.employees.open = true;
    desk.links.kartso1 = [this](Selection& employees) { kartso1(desk, employees); };
    user.run([this] { openJournal(desk); });
    user.click("Изменить Карточку");
    user.click("Трудовая деятельность");
    // One button belongs to the page and opens a list, the other steps to the next record. Both
    // have to end in the same single question.
    for (const char* press : {"Командировки", "Следующая запись"}) {
        SCOPED_TRACE(press);
        // Typed without leaving the box, so the rule has not yet been asked when the button is
        // pressed. The press itself brings the refusal, and its reason and the question must come
        // as one text.
        user.type("Дата приема на работу", "03.07.2020");
        user.click(press);
        user.answer("«Дата приема на работу»: Дата приёма 03.07.2020 позже даты 01.07.2020 в списке «Больнич. листы»."
                    "\n\nВведённое значение не сохранено. Продолжить без него?",
                    "Нет");
        EXPECT_EQ(user.screenName(), "kartso1");
    }
    EXPECT_EQ(db.row(sotr::table, employee.id())[sotr::dattru], hired);
    // The last answer was «Нет», so the refused date is still in the box and closing the card asks
    // about it once more. «Да» lets the window go.
    user.closeWindow();
    user.answer("Закрыть окно без него?", "Да");
}

// Gives each release a readable name in the test's title. The framework requires these names to
// differ and to hold no spaces or signs.
INSTANTIATE_TEST_SUITE_P(BothReleases, PersonnelDates, testing::Values(Release::V29, Release::V28),
                         [](const auto& info) { return info.param == Release::V28 ? "Release28" : "Release29"; });

} // namespace
} // namespace tarvel::employees
