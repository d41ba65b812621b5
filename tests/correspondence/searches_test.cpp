/*
 * Checks which documents the searches find and what they remember. Two tests run a criteria dialog
 * by itself, act on it and apply the filter it returns straight to the table, so the result
 * depends on the filter alone. The last one goes through "ПОИСК" on the journal's pages and reads
 * the columns on screen, first editable and then read-only. Searches within a test are not
 * independent: criteria kept by one reappear in the next, so the order of the steps is part of
 * what is tested.
 */
#include "correspondence/searches.h"

#include "correspondence/incoming.h"
#include "correspondence/internal.h"
#include "correspondence/journal.h"
#include "correspondence/outgoing.h"
#include "data/correspondence.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

struct Searches : ScreenTest {
    using ScreenTest::ScreenTest;

    /// The numbers of the documents that the search finds, or "отменен".
    QString found(const std::function<std::optional<Filter>(Desk&)>& dialog, const Table& table,
                  const Field<QString>& number, const std::function<void()>& steps)
    {
        // The dialog's result is written here by reference when the dialog closes, which happens
        // during steps(). The variable must therefore outlive the run call, and steps must end by
        // closing the dialog; if it stayed open, the filter would still be empty and the search
        // would count as cancelled.
        std::optional<Filter> filter;
        user.run([&] { filter = dialog(desk); });
        steps();
        if (!filter)
            return "отменен";
        QStringList numbers;
        // Ordering by number makes the joined text independent of the order of insertion. The
        // numbers are text, so single digits keep the expected strings simple.
        for (const Row& row : db.rows(from(table).where(*filter).orderedBy(Order(number))))
            numbers << row.text(number);
        return numbers.join(' ');
    }
};

TEST_F(Searches, IncomingCriteriaMustAllHoldAndAreOfferedAgainInTheRun)
{
    using namespace vx;
    // The sender "ромашка" fits rows 1, 2, 4 and 5 regardless of case and of its place in the
    // text. The lower bound of 01.01.2025 then drops row 2, dated 2024, and row 5, which has no
    // registration date, leaving "1 4".
    db.insert(table, {{nmestonah, "1"}, {otpr, "ООО Ромашка"}, {datt, Date(2025, 3, 1)}, {tema, "Договор поставки"}});
    db.insert(table, {{nmestonah, "2"}, {otpr, "ромашка плюс"}, {datt, Date(2024, 12, 1)}});
    db.insert(table, {{nmestonah, "3"}, {otpr, "Вектор"}, {datt, Date(2025, 3, 5)}});
    db.insert(table, {{nmestonah, "4"}, {otpr, " Ромашка"}, {datt, Date(2025, 3, 2)}, {dkk, Date(2025, 4, 1)}});
    db.insert(table, {{nmestonah, "5"}, {otpr, "Ромашка"}, {dsnk, Date(2025, 3, 9)}});

    EXPECT_EQ(found(poiskvra, table, nmestonah, [&] { user.click("Найти"); }), "1 2 3 4 5")
        << "no criterion, no condition";
    EXPECT_EQ(found(poiskvra, table, nmestonah,
                    [&] {
                        user.fill("Отправитель", "ромашка");
                        user.fill("Дата регистрации с", "01.01.2025");
                        user.click("Найти");
                    }),
              "1 4")
        << "a document without a date is before every lower bound";
    EXPECT_EQ(found(poiskvra, table, nmestonah,
                    [&] {
                        EXPECT_EQ(user.text("Отправитель"), "ромашка");
                        EXPECT_EQ(user.text("Дата регистрации с"), "01.01.2025");
                        // This is added to the two criteria kept from the previous search. Row 4
                        // has the control date 01.04.2025 and falls out, while row 1 has none and
                        // stays.
                        user.fill("Дата контроля по", "10.03.2025");
                        user.click("Найти");
                    }),
              "1")
        << "an empty date is within every range that has no lower bound";
    EXPECT_EQ(found(poiskvra, table, nmestonah,
                    [&] {
                        // Typed and then cancelled, so that the next dialog can show whether
                        // cancelled text is kept.
                        user.fill("Краткое содержание", "аренда");
                        user.click("Отмена");
                    }),
              "отменен");
    EXPECT_EQ(found(poiskvra, table, nmestonah,
                    [&] {
                        EXPECT_EQ(user.text("Краткое содержание"), "") << "only a search keeps its criteria";
                        // Clearing is needed for the result below: the kept lower bound on the
                        // registration date would exclude row 5, which has no such date. With it
                        // gone, row 5 is the one document with an execution date.
                        user.click("Очистить");
                        EXPECT_EQ(user.text("Отправитель"), "");
                        user.fill("Дата исполнения с", "01.03.2025");
                        user.click("Найти");
                    }),
              "5");
}

TEST_F(Searches, OutgoingRecipientsAreTheMainOneAndTheFurtherOnes)
{
    using namespace is;
    // Row 1 has the recipient in its main field and row 2 in a further one, in lower case; row 3
    // has it in neither.
    db.insert(table, {{nmestonah, "1"}, {pol, "АО Заря"}, {dsk, Date(2025, 5, 1)}});
    db.insert(table, {{nmestonah, "2"}, {pol, "ООО Вектор"}, {doppol3, "ао заря"}, {dsk, Date(2025, 6, 1)}});
    db.insert(table, {{nmestonah, "3"}, {pol, "ООО Вектор"}, {dsk, Date(2025, 5, 1)}});
    EXPECT_EQ(found(poiskira, table, nmestonah,
                    [&] {
                        user.fill("Получатель", "заря");
                        user.click("Найти");
                    }),
              "1 2");
    EXPECT_EQ(found(poiskira, table, nmestonah,
                    [&] {
                        // The recipient "заря" is still in force from the search before. Of rows 1
                        // and 2 only the second, with 01.06.2025, reaches the bound of 15.05.2025.
                        user.fill("Дата контроля с", "15.05.2025");
                        user.click("Найти");
                    }),
              "2");
    // The incoming search keeps its own criteria.
    EXPECT_EQ(found(poiskvra, vx::table, vx::nmestonah,
                    [&] {
                        EXPECT_EQ(user.text("Получатель"), "");
                        user.click("Отмена");
                    }),
              "отменен");
}

/// "ПОИСК" of the journal's pages, editable and read-only alike.
class PageSearches : public ScreenTest {
protected:
    PageSearches()
    {
        desk.settings.basaooo = 1;
        // Assigning the whole structure resets the other rights on outgoing documents to their
        // defaults.
        desk.rights.outgoing = {.open = true};
        for (int key = 1; key <= 3; ++key) {
            // The dates run from 1 to 3 March 2025 in step with the keys, so a range from 02.03 to
            // 03.03 must give documents 2 and 3.
            db.insert(vx::table, {{vx::nom, key},
                                  {vx::nmestonah, "ВХ-" + QString::number(key)},
                                  {vx::org, 1},
                                  {vx::datt, Date(2025, 3, key)}});
        }
        // Documents 1 and 2 match "заря" through different recipient fields. Document 3 matches
        // "Вектор", the text that is typed and then cancelled, so a cancelled search that ran
        // after all would show ИС-3.
        db.insert(is::table, {{is::nomis, 1}, {is::nmestonah, "ИС-1"}, {is::org, 1}, {is::pol, "АО Заря"}});
        db.insert(is::table, {{is::nomis, 2}, {is::nmestonah, "ИС-2"}, {is::org, 1}, {is::doppol4, "ао заря"}});
        db.insert(is::table, {{is::nomis, 3}, {is::nmestonah, "ИС-3"}, {is::org, 1}, {is::pol, "Вектор"}});
    }

    // Calls vxis directly with the mode as a parameter, so the same steps serve both kinds of
    // journal. The journal opens on the incoming page, which the test relies on when it searches
    // at once.
    void open(bool isReadOnly)
    {
        user.run([&] { vxis(desk, {incomingPage(), outgoingPage(), internalPage()}, isReadOnly); });
    }
    // Joins the numbers in the order shown on screen, so the expected strings check the order as
    // well as the content.
    QString incoming() const { return user.column("№ Входящего").join(" "); }
    QString outgoing() const { return user.column("№ Исходящего").join(" "); }
};

TEST_F(PageSearches, OnlyARunSearchChangesWhatAPageShowsAndEachPageKeepsItsOwn)
{
    // Both passes use one desk, so the read-only pass begins with the searches that the editable
    // one left behind.
    for (const bool isReadOnly : {false, true}) {
        SCOPED_TRACE(isReadOnly ? "read-only" : "editable");
        open(isReadOnly);
        user.click("ПОИСК");
        user.choose("Поиск по", "Дата");
        user.type("с даты", "02.03.2025");
        user.type("по дату", "03.03.2025");
        user.click("Поиск");
        ASSERT_EQ(incoming(), "ВХ-3 ВХ-2");

        user.click("Исходящие");
        user.click("ПОИСК");
        EXPECT_EQ(user.text("Поиск по"), "Получатель");
        user.type("Текст поиска", "заря");
        // Enter runs the search here, while the incoming page used the button; both ways are
        // covered.
        user.press(Qt::Key_Return);
        EXPECT_EQ(outgoing(), "ИС-2 ИС-1") << "the further recipients too";
        user.click("ПОИСК");
        EXPECT_EQ(user.text("Текст поиска"), "") << "no earlier text carries over";
        user.type("Текст поиска", "Вектор");
        user.click("Отмена");
        EXPECT_EQ(outgoing(), "ИС-2 ИС-1");

        // Coming back to a page, or to the journal, shows each page's own last search.
        user.click("Входящие");
        EXPECT_EQ(incoming(), "ВХ-3 ВХ-2");
        user.click("Выход");
        // The journal is closed and opened again, so the outgoing result below must come from a
        // search kept beyond the journal's own life.
        open(isReadOnly);
        user.click("Исходящие");
        EXPECT_EQ(outgoing(), "ИС-2 ИС-1");
        user.click("Выход");
    }
}

} // namespace
} // namespace tarvel::correspondence
