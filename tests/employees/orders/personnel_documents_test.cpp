/*
 * Drives the hiring order, the dismissal order, the labour contract and the information print
 * through the windows a user would see, then checks the row, the journals and the text produced.
 * The fixture holds one employee who already has an order and a contract number, and settings
 * whose next numbers differ, so a result shows whether a new number was taken. A test starts an
 * action inside user.run, answers its windows in the order they open, and then reads what was
 * stored. Paper is read from the preview, office documents from the files recorded by the
 * launcher.
 */
#include "data/hr.h"
#include "data/hr_orders.h"
#include "data/settings.h"
#include "employees/orders/personnel_documents.h"
#include "platform/file_store.h"
#include "store/selection.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "ui/dialog.h"

namespace tarvel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// An employee on a card, and the steps that the card would add, which note what they are asked to do.
class PersonnelDocuments : public ScreenTest {
protected:
    PersonnelDocuments()
    {
        desk.settings.oof = false; // the word processor's documents are read without the suite
        desk.settings.requisites = db.first(chtek::table);
        desk.settings.avtoprik = true;
        desk.settings.basaooo = 1;
        // The next numbers to give are К-57 and ТД-10, while the employee below already has К-56
        // and ТД-9. A test that finds 57 or 10 knows that a registration took place, and one that
        // finds 56 or 9 knows that it did not.
        db.updateAll(rowsWith(chbas::nn, 1),
                     {{chbas::nompri, 57}, {chbas::prefpri1, "К-"}, {chbas::nomdog, 10}, {chbas::prefdog1, "ТД-"}});
        // The row has no name in the cases, so the first printed hiring order has to ask for it.
        // The contract's term, 31.12.2025, is what the term's box later starts from.
        employee = db.insert(sotr::table, {{sotr::nfam, 12},
                                           {sotr::nfil, "1"},
                                           {sotr::family, "Иванов"},
                                           {sotr::name, "Петр"},
                                           {sotr::name1, "Сергеевич"},
                                           {sotr::doltru, "Инженер"},
                                           {sotr::nprtru, "К-56"},
                                           {sotr::ndtru, "ТД-9"},
                                           {sotr::sdtru, Date(2025, 12, 31)}});
        // A second employee makes the list two rows long, so that a print which narrowed the list
        // to its own employee would be noticed by the size.
        db.insert(sotr::table, {{sotr::nfam, 13}, {sotr::nfil, "1"}, {sotr::family, "Петров"}});
        // The selection is a member and is built before this body runs, so it is refreshed to take
        // in the rows just inserted before it can be moved to one of them.
        rows.refresh();
        rows.moveToRow(employee);
        // Both steps write a value as well as noting their name, since the order goes on to read
        // the row: "постоянная" has to turn up in the print, and the stored cases have to keep the
        // second order from asking again.
        steps = {
            .askHireConditions = [this] { note("conditions", {{sotr::hara, "постоянная"}}); },
            .askNameCases = [this] { note("cases", {{sotr::rpad, "Иванова Петра Сергеевича"}}); },
        };
    }

    // Writes through the selection and not straight to the database, so the value lands in
    // whichever row is current. The fixture has moved to the employee beforehand.
    void note(const QString& step, const Values& written)
    {
        done << step;
        rows.write(written);
    }
    // Read from the database at each call, past the selection, so that an assertion sees what was
    // stored.
    Row row() const { return db.row(sotr::table, employee); }
    // Gives one number for each entry of a journal, so ElementsAre on the result checks both the
    // number and that it was entered once. An empty journal gives an empty list.
    QStringList journalled(const Table& table, const Field<QString>& number) const
    {
        QStringList numbers;
        for (const Row& entry : db.rows(from(table)))
            numbers << entry.text(number);
        return numbers;
    }

    RowId employee = 0;
    Selection rows{db, from(sotr::table).orderedBy(sotr::nfam)};
    CardSteps steps;
    QStringList done;
};

// Runs the same order three times over one row: registered, formed without registering, and
// cancelled. The runs build on each other: the number and the cases stored by the first are what
// the later ones find.
TEST_F(PersonnelDocuments, HiringOrderRegistersOnlyWhenAskedAndPrintsTheRowAsItThenIs)
{
    user.run([this] { hiringOrder(desk, rows, steps); });
    ASSERT_EQ(user.screenName(), "nopet");
    EXPECT_TRUE(user.sees("Иванов П.С.")) << "as the orders journal names the employee";
    user.click("Зарегистрировать и сформировать");
    ASSERT_EQ(user.screenName(), "vibprint");
    user.click("Просмотр");
    // К-56 must be absent as well as К-57 present: a print made from the row as it was before the
    // registration would still carry the old number.
    EXPECT_THAT(previewedText(user), AllOf(Mentions("К-57"), Mentions("Иванов Петр Сергеевич"), Mentions("постоянная"),
                                           Not(Mentions("К-56"))));
    user.closeWindow();
    EXPECT_THAT(done, ElementsAre("conditions", "cases")) << "each before the print, once";
    EXPECT_EQ(row()[sotr::dapri], desk.today());
    EXPECT_THAT(journalled(prikj::table, prikj::nom), ElementsAre("К-57"));

    // Cleared so that the list tells of the second run alone. The conditions are asked again at
    // each order, the cases just while the row has none.
    done.clear();
    user.run([this] { hiringOrder(desk, rows, steps); });
    user.click("Только сформировать");
    user.click("Отмена");
    EXPECT_THAT(done, ElementsAre("conditions")) << "the cases are there now";
    EXPECT_THAT(journalled(prikj::table, prikj::nom), ElementsAre("К-57")) << "no registration";

    // The notes are not cleared before this run, so the one "conditions" below is still that of
    // the run before: cancelling at the first window asks nothing further.
    user.run([this] { hiringOrder(desk, rows, steps); });
    user.click("Отмена");
    EXPECT_THAT(done, ElementsAre("conditions"));
    EXPECT_EQ(rows.currentId(), employee);
    EXPECT_EQ(rows.size(), 2) << "the card's list stays as it was";
}

TEST_F(PersonnelDocuments, OrderFormsAreMadeFromTheirTemplatesForTheRow)
{
    // With this setting the order becomes an office document, so no choice of printer or preview
    // opens after the registration and the steps stay unasked.
    desk.settings.pripri = true;
    user.run([this] { hiringOrder(desk, rows, steps); });
    user.click("Зарегистрировать и сформировать");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(done, IsEmpty()) << "a form asks nothing of the printed order's";
    EXPECT_THAT(documentText(launcher.opened.last()),
                AllOf(Mentions("Т-1"), Mentions("о приеме работника на работу"), Mentions("К-57"),
                      Mentions("Иванов Петр Сергеевич"), Mentions("Инженер")));

    // The dismissal's number and date are put into the row first, as the form takes both from it.
    // No window is answered between the start and the notice: this form asks neither for a
    // registration nor for a date.
    rows.write({{sotr::npruvol, "У-3"}, {sotr::duvol, Date(2025, 3, 31)}});
    user.run([this] { dismissalOrder(desk, rows, steps); });
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(documentText(launcher.opened.last()),
                AllOf(Mentions("Т-8"), Mentions("У-3"), Mentions("уволить \"31\" марта 2025 г."),
                      Mentions("Иванов Петр Сергеевич")));
}

TEST_F(PersonnelDocuments, AnUnregisteringCardProducesTheDocumentsWithoutAsking)
{
    desk.settings.pripri = true;
    // The order learns from the card's steps that it must not register, while the contract, which
    // is given no steps, has the same value passed as an argument.
    steps.registering = Registering::Never;
    user.run([this] { hiringOrder(desk, rows, steps); });
    user.expectNotice("ПОДОЖДИТЕ");
    user.run([this] { labourContract(desk, rows, Registering::Never); });
    user.expectNotice("ПОДОЖДИТЕ");
    // The order was made first and the contract second, so the first and the last opened file are
    // theirs in that order.
    EXPECT_THAT(documentText(launcher.opened.first()), AllOf(Mentions("Т-1"), Mentions("К-56")));
    EXPECT_THAT(documentText(launcher.opened.last()), Mentions("ТД-9"));
    EXPECT_THAT(journalled(prikj::table, prikj::nom), IsEmpty());
    // The two numbers are joined to be checked at one go: both are still those of the fixture,
    // though К-57 and ТД-10 were free to be given.
    EXPECT_EQ(row().text(sotr::nprtru) + row().text(sotr::ndtru), "К-56ТД-9");
}

TEST_F(PersonnelDocuments, DismissalOrderAsksItsDateAndPrintsNothingWhenCancelled)
{
    // The cases are stored beforehand, so the step that asks them must stay silent. The order's
    // date is left empty, which makes the box below start from today.
    rows.write({{sotr::npruvol, "У-3"}, {sotr::rpad, "Иванова Петра Сергеевича"}});
    user.run([this] { dismissalOrder(desk, rows, steps); });
    ASSERT_EQ(user.screenName(), "dappr1");
    EXPECT_EQ(user.text("Дата приказа"), desk.today().text()) << "today, while the row has no order date";
    user.fill("Дата приказа", "28.03.2025");
    user.click("Ввод");
    ASSERT_EQ(user.screenName(), "vibprint");
    user.click("Просмотр");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Т-8"), Mentions("У-3"), Mentions("28.03.2025")));
    user.closeWindow();
    EXPECT_THAT(done, IsEmpty()) << "the cases are there";
    EXPECT_TRUE(row()[sotr::dapruv].isEmpty()) << "the date asked for is the print's alone";

    // The second run gets past the date and is cancelled at the print's window. No screen name is
    // left afterwards, so the cancel ended the whole order and did not return to the date.
    user.run([this] { dismissalOrder(desk, rows, steps); });
    user.click("Ввод");
    user.click("Отмена");
    EXPECT_EQ(user.screenName(), "");
}

TEST_F(PersonnelDocuments, ContractIsNumberedBeforeItsTermIsAskedAndJournalledWithTheTerm)
{
    // The two dates give the term two separate lower bounds, the hire on 01.02.2025 and the
    // contract's own date on 03.03.2025. A term of 31.01.2025 breaks the first, 02.03.2025 passes
    // the first and breaks the second, and 30.06.2026 passes both.
    rows.write({{sotr::dattru, Date(2025, 2, 1)}, {sotr::dztk, Date(2025, 3, 3)}});
    user.run([this] { labourContract(desk, rows); });
    ASSERT_EQ(user.screenName(), "nopet1");
    EXPECT_TRUE(user.sees("Иванов Петр Сергеевич"));
    user.click("Зарегистрировать и сформировать");
    ASSERT_EQ(user.screenName(), "redoggi");
    EXPECT_EQ(row()[sotr::ndtru], "ТД-10") << "numbered before the term is asked";
    // The number is already in the row while the journal is still empty: the entry waits for the
    // term, because it records the term along with the number.
    EXPECT_THAT(journalled(trudog::table, trudog::nom), IsEmpty());
    EXPECT_EQ(user.text("Срок договора"), "31.12.2025");
    user.fill("Срок договора", "31.01.2025");
    user.click("Ввод");
    user.answer("Срок трудового договора 31.01.2025 раньше даты приёма 01.02.2025.");
    EXPECT_EQ(user.screenName(), "redoggi") << "asked again";
    user.fill("Срок договора", "02.03.2025");
    user.click("Ввод");
    user.answer("«Срок трудового договора» 02.03.2025 раньше, чем «Дата трудового договора» 03.03.2025.");
    user.fill("Срок договора", "30.06.2026");
    user.click("Ввод");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_EQ(row()[sotr::sdtru], Date(2026, 6, 30));
    ASSERT_THAT(journalled(trudog::table, trudog::nom), ElementsAre("ТД-10"));
    EXPECT_EQ(db.first(from(trudog::table))[trudog::datdog], Date(2026, 6, 30)) << "journalled with the new term";
    EXPECT_THAT(documentText(launcher.opened.last()),
                AllOf(Mentions("ТРУДОВОЙ ДОГОВОР № ТД-10"), Mentions("Иванов Петр Сергеевич"), Mentions("Инженер"),
                      Mentions("по 30.06.2026")));

    // Counted before the later runs, so that one more file shows the contract formed again and an
    // unchanged count shows the cancelled one.
    const qsizetype opened = launcher.opened.size();
    user.run([this] { labourContract(desk, rows); });
    user.click("Только сформировать");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(journalled(trudog::table, trudog::nom), SizeIs(1));
    EXPECT_EQ(row()[sotr::ndtru], "ТД-10");
    EXPECT_EQ(launcher.opened.size(), opened + 1);

    user.run([this] { labourContract(desk, rows); });
    user.click("Отмена");
    EXPECT_EQ(launcher.opened.size(), opened + 1);
}

TEST_F(PersonnelDocuments, InformationPrintGoesToPaperOverTheEmployeesOwnRowOrToTheOfficeProgram)
{
    // One window serves all three prints below, since its run lasts until it is closed. The row is
    // therefore handed over as a function, to be read anew at each print, and not as a value taken
    // at the opening.
    const auto openGroup = [this] {
        user.run([this] {
            Dialog dialog("proba", "Печать");
            dialog.setContent(informationPrint(desk, [this] { return row(); }), {dialog.closeButton()});
            dialog.run();
        });
    };
    openGroup();
    EXPECT_TRUE(user.sees("в MS Word"));
    user.click("Дополнительные сведения");
    user.click("Печать сведений о сотруднике");
    user.click("Просмотр");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Дополнительные сведения"), Mentions("Иванов")));
    user.closeWindow();

    // The row changes while the window is open. The added row shares the employee's number and is
    // marked as a saved version, so a print that looked the employee up by number could pick the
    // wrong one of the two.
    rows.write({{sotr::duvol, Date(2025, 1, 31)}});
    db.insert(sotr::table, {{sotr::nfam, 12}, {sotr::nfil, "1"}, {sotr::his, true}, {sotr::family, "Прежний"}});
    user.click("Основные сведения");
    user.click("Печать сведений о сотруднике");
    user.click("Просмотр");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Основные сведения"), Mentions("Иванов"), Not(Mentions("Прежний"))))
        << "a dismissed employee's sheet is his, and not of his saved versions";
    user.closeWindow();

    user.click("в MS Word");
    user.click("Печать сведений о сотруднике");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    EXPECT_THAT(paragraphsOf(launcher.opened.last()),
                testing::IsSupersetOf(
                    {"Карточка сотрудника - Иванов П. С.", "Должность:   Инженер", "Срок договора:   31.12.2025"}));
    user.click("Выход");
    // Still two, although the table now holds three rows: the prints have left the card's list as
    // it was.
    EXPECT_EQ(rows.size(), 2);
}

} // namespace
} // namespace tarvel

namespace tarvel {
namespace {

TEST_F(PersonnelDocuments, OpenSuitesSheetIsStoredAsKartAndAFailureOpensNothing)
{
    // The open suite takes the place of the word processor, which also changes the caption of the
    // choice in the window.
    desk.settings.oof = true;
    const FileStore shabl{folder.path(), Folder::shabl};
    user.run([this] {
        Dialog dialog("proba", "Печать");
        dialog.setContent(informationPrint(desk, [this] { return row(); }), {dialog.closeButton()});
        dialog.run();
    });
    user.click("в OO Writer");
    user.click("Печать сведений о сотруднике");
    ASSERT_THAT(launcher.opened, testing::SizeIs(1));
    EXPECT_EQ(launcher.opened.last(), shabl.pathOf("kart.doc"));
    const ShownBody body = tablesInSuite(launcher.opened.last());
    EXPECT_THAT(body.margins, ElementsAre(testing::DoubleNear(30, 0.1), testing::DoubleNear(20, 0.1),
                                          testing::DoubleNear(15, 0.1), testing::DoubleNear(20, 0.1)));
    const std::vector<Shown> shown = paragraphsInSuite(launcher.opened.last());
    // Asserted, not just expected, because taking the front of an empty vector below would be
    // undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().text, "Информация о сотруднике: Иванов П. С.");
    EXPECT_TRUE(shown.front().type.endsWith("16pt bold")) << shown.front().type.toStdString();

    // An earlier sheet under that name is never handed over for the one that failed.
    plant(shabl, "shvx0.dot", "damaged");
    // The window is still open and kart.doc from the first print still lies in the folder. The
    // count of opened files tells a failure from a silent reuse, because the old file would open
    // without trouble.
    user.click("Печать сведений о сотруднике");
    user.answer("Документ не сформирован");
    EXPECT_THAT(launcher.opened, testing::SizeIs(1));
    user.click("Выход");
}

} // namespace
} // namespace tarvel
