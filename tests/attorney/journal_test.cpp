/*
 * Follows the journal of powers of attorney through search, filters, adding, copying, returning,
 * deleting, reminders and printing. Tests add records whose numbers follow the order of insertion,
 * open the journal and read the visible numbers through shown(), so an expected «1 2» names
 * records, not rows. Rights, settings and the release are set before the journal is opened. The
 * last fixture repeats part of this for the earlier release, where filters and the log behave
 * differently.
 */
#include "attorney/fixture.h"
#include "support/documents.h"
#include "support/paper.h"

namespace tarvel::attorney {
namespace {

using namespace dover;
using testing::AllOf;
using testing::Contains;
using testing::Not;

using AttorneyJournal = AttorneyScreens;

TEST_F(AttorneyJournal, EverySearchFindsItsRowsAndNeverAForeignOne)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    // Some of the records below are overdue, and without this the reminder would come up in place
    // of the full journal.
    desk.rights.attorney.noReminder = true;
    // The position in the list is also the record number: case 1 becomes record 1, and so on to
    // 14. The second owner gets the same values as 15 to 28, which must never be found.
    const std::pair<QString, Values> cases[] = {
        {"ФИО", {{fam, "Искра"}}},
        {"Должность", {{dol, "иск"}}},
        {"Текст доверенности", {{urot, "подать ИСК"}}},
        {"Организация", {{otkg, "иск"}}},
        {"Основание", {{schet, "иск"}}},
        {"Возвращенные", {{kl0, true}, {podat, clock.today() - 1}}},
        {"Просроченные", {{podat, clock.today() - 1}}},
        {"Причина невозврата", {{nevoz, "иск"}}},
        {"Номер бланка", {{blank, "иск"}}},
        {"Филиал", {{fil, "иск"}}},
        {"Бухгалтерские", {{razdel, "БУХ"}}},
        {"Потребитель", {{potr, "иск"}}},
        {"Плательщик", {{plat, "иск"}}},
        {"Доп. номер", {{dopnom, "иск"}}},
    };
    for (const QString owner : {"Я", "Чужой"}) {
        for (const auto& [mode, values] : cases)
            add(values + Values{{visibility.pop1, owner}});
    }
    open();

    // Spaces around the text and the case of its letters must not matter: it has to match «Искра»
    // as well as «подать ИСК».
    user.type("Текст для поиска", " иСк ");
    // Records 6 and 7 both ended yesterday, but 6 has been returned, so the search for overdue
    // ones finds 7 alone.
    for (int number = 1; const auto& [mode, values] : cases) {
        user.choose("Поиск по", mode);
        user.click("Найти");
        EXPECT_EQ(shown(), QString::number(number++)) << mode.toStdString();
    }
    // The conditions apply together. From 5 upwards, 6 and 7 have ended by that date, and 6 is
    // dropped as returned.
    user.click("Расширенный поиск");
    user.fill("Номер доверенности с", "5");
    user.fill("Срок действия по", "14.03.2025");
    user.click("Не возвращенные");
    user.click("Найти");
    EXPECT_EQ(shown(), "7");
    user.click("Все записи");
    EXPECT_TRUE(user.sees("14 доверенностей"));
}

TEST_F(AttorneyJournal, FiltersReplaceOneAnotherAndThePeriodIsRemembered)
{
    add({{fil, "Север"}, {datdov, Date(2024, 1, 31)}});
    add({{fil, "северный"}, {kl0, true}});
    addAccounting({{fil, "Юг"}, {datdov, Date(2025, 1, 1)}});
    open();

    const auto inForce = [&](const QString& caption) { return user.widget(caption).property("inForce").toBool(); };
    // The look, not only the property: a box out of force from the start takes it when it is first shown.
    const auto looksOutOfForce = [&](const QString& caption) {
        return user.widget(caption).palette().color(QPalette::Text) == QColor(0x8a, 0x94, 0xa3);
    };
    EXPECT_TRUE(looksOutOfForce("Показать по филиалу"));
    // The year was not touched yet, so January means that of 2025, the year of the test clock, and
    // finds record 3. Setting 2024 then moves the result to record 1.
    user.choose("Мес.", "январь");
    EXPECT_EQ(shown(), "3");
    user.fill("Год", "2024");
    EXPECT_EQ(shown(), "1");
    EXPECT_TRUE(inForce("Год") && inForce("Мес."));
    EXPECT_FALSE(inForce("Показать по филиалу"));
    user.choose("Показать по филиалу", "Север");
    // Ticking the box alone changes neither the rows nor the count. It takes effect when the
    // branch is chosen again: of records 1 and 2 the returned 2 goes, and the count falls from 2
    // to 1.
    user.click("Не возвращенные");
    EXPECT_EQ(shown() + "/" + user.text("Кол-во"), "1 2/2");
    EXPECT_FALSE(inForce("Год") || inForce("Мес."));
    EXPECT_TRUE(looksOutOfForce("Год") && !looksOutOfForce("Показать по филиалу"));
    EXPECT_TRUE(inForce("Кол-во"));
    user.choose("Показать по филиалу", "Север");
    EXPECT_EQ(shown() + "/" + user.text("Кол-во"), "1/1");
    user.choose("Юр/Бух", "бух");
    EXPECT_EQ(shown(), "3");
    EXPECT_FALSE(inForce("Показать по филиалу") || inForce("Кол-во"));

    // Month and year come back in their boxes but are not applied: all three records are shown.
    open();
    EXPECT_EQ(user.text("Мес.") + user.text("Год"), "январь2024");
    EXPECT_EQ(shown(), "1 2 3");
}

TEST_F(AttorneyJournal, AddingAndCopyingEndWithoutAFilter)
{
    add();
    addAccounting();
    open();
    user.choose("Юр/Бух", "бух");
    user.click("Создать новую доверенность");
    // Closing the prompt drops the filter without using up a number, so the copy made later is
    // number 3.
    user.closeWindow();
    EXPECT_EQ(shown(), "1 2");

    user.choose("Юр/Бух", "бух");
    user.click("Скопировать выделенную доверенность");
    // A blank date is refused and the prompt stays open. The short form 1.4.25 is then read as
    // 01.04.2025.
    user.fill("Дата доверенности", "");
    user.click("Ввод");
    user.expectNotice("Введите дату");
    user.fill("Дата доверенности", "1.4.25");
    user.click("Ввод");
    EXPECT_EQ(user.screenName(), "soddov");
    user.click("Выход");

    EXPECT_EQ(shown(), "1 2 3") << "the closed prompt spent no number";
    EXPECT_EQ(user.current("Дата выдачи"), "01.04.2025");
    EXPECT_THAT(eventLog(), Contains("создание доверенности №3 (скопирована доверенность №2)"));
}

TEST_F(AttorneyJournal, ReturnsEditsAndDeletesInTheGrid)
{
    open();
    // With no records there is nothing to return, so a notice appears instead.
    user.click("Возврат доверенности");
    user.expectNotice("Выберите Доверенность!");
    add();
    add();
    user.click("Все записи");
    user.click("Возврат доверенности");
    user.click("Редактировать");
    // Picking a branch or an organisation fills two fields at once, the code and the name, so the
    // check below joins them as 7, «Север», 1 and «ООО «Нить»».
    user.clickCell(0, "Филиал");
    user.click("Ввод");
    user.doubleClickCell(0, "Организация");
    user.click("Ввод");
    user.click("Удалить выделенную доверенность");
    // A refusal leaves the record in place, and the log below holds a single deletion, the
    // confirmed one.
    user.answer("Удалить эту запись?", "Нет");
    user.click("Удалить выделенную доверенность");
    user.answer("Удалить эту запись?", "Да");

    EXPECT_EQ(shown(), "1");
    EXPECT_TRUE(stored(1)[kl0]);
    EXPECT_EQ(stored(1)[dvos], clock.today());
    EXPECT_EQ(stored(1)[nfil] + stored(1)[fil] + stored(1)[notkg] + stored(1)[otkg], "7Север1ООО «Нить»");
    EXPECT_EQ(eventLog(), (QStringList{"Доверенности", "журнал доверенностей", "возврат доверенности №1",
                                       "редактирование журнала доверенностей", "справочник филиалов",
                                       "справочник организаций - отправителей", "удаление доверенности №2"}));
}

TEST_F(AttorneyJournal, AReturnBeforeTheIssueIsRefusedWhetherTypedOrMarkedToday)
{
    // The issue date lies one day after the test clock's today, so a return marked today comes too
    // early. The date, the flag and the log entry must all be absent after the refusal.
    const Date issued = clock.today() + 1;
    add({{datdov, issued}});
    open();
    user.click("Все записи");
    user.click("Возврат доверенности");
    user.answer("«Дата возврата» " + clock.today().printed() + " раньше, чем «Дата выдачи» " + issued.printed() + ".");
    EXPECT_FALSE(stored(1)[kl0]) << "nothing stored";
    EXPECT_EQ(stored(1)[dvos], Date());
    EXPECT_THAT(eventLog(), Not(Contains("возврат доверенности №1")));

    user.click("Карточка доверенности");
    // The card applies the same rule to a typed date, and the boundary itself is allowed: the day
    // of issue counts as a valid return.
    user.fill("Дата возврата", "01.01.2025");
    user.answer("«Дата возврата» 01.01.2025 раньше, чем «Дата выдачи доверенности» " + issued.printed() + ".");
    EXPECT_EQ(stored(1)[dvos], Date()) << "nothing stored";
    user.fill("Дата возврата", issued.printed());
    EXPECT_EQ(stored(1)[dvos], issued) << "a return on the day of issue is taken";
}

TEST_F(AttorneyJournal, RemindsOnceOfWhatTheUserMaySee)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    // These become records 1 to 5 with 6, 5, -1, 3 and 4 days left. The reminder reaches five days
    // ahead and sorts by the end date, which gives 3 4 5 2. Record 1 is too far off, and record 6,
    // added next, is not the user's.
    for (const int daysLeft : {6, 5, -1, 3, 4})
        add({{podat, clock.today() + daysLeft}, {visibility.pop1, "Я"}});
    add({{podat, clock.today()}});
    open();
    EXPECT_EQ(shown(), "3 4 5 2");
    // Whatever settles a record takes it off the reminder: the return removes number 3, and the
    // new end date removes number 4 once its card is closed.
    user.click("Возврат доверенности");
    EXPECT_EQ(shown(), "4 5 2");
    user.click("Карточка доверенности");
    user.fill("По какую дату действительна доверенность", "31.12.25");
    EXPECT_TRUE(user.canUse("Основание")) << "a prolonged one stays on its card";
    user.click("Выход");
    EXPECT_EQ(shown(), "5 2");
    user.click("Продолжить");
    // Rows count from zero, so row 2 is the returned record 3, which loses its colour, and row 4
    // is record 5, which is still due.
    EXPECT_EQ(user.rowColour(2), Qt::white);
    EXPECT_EQ(user.rowColour(4), desk.reminderColour());

    // The reminder has been shown once for this desk, so the second opening goes straight to the
    // journal.
    open();
    EXPECT_EQ(user.screenName(), "dover3");
}

TEST_F(AttorneyJournal, ReadOnlyEntryChangesNothing)
{
    // The blank otkg makes the card incomplete. An editor would be held on it, but a reader cannot
    // fill the field and has to be let out.
    addAccounting({{otkg, ""}});
    open(provv3p);
    for (const QString caption :
         {"Создать новую доверенность", "Удалить выделенную доверенность", "Возврат доверенности", "Редактировать"})
        EXPECT_FALSE(user.sees(caption)) << caption.toStdString();
    user.click("Карточка доверенности");
    EXPECT_FALSE(user.sees("Добавить товар") || user.sees("Вставить фото") || user.canUse("Потребитель"));
    user.click("Выход");
    EXPECT_EQ(user.screenName(), "dover3") << "an incomplete card lets a reader go";
}

TEST_F(AttorneyJournal, PrintsTheRowsShownOrTheMonthInEitherSuite)
{
    add({{fam, "Мартов"}});
    addAccounting({{fam, "Маев"}, {datdov, Date(2025, 5, 1)}});
    open();
    user.choose("Юр/Бух", "бух");
    // This print follows the filter, while the monthly one below ignores it: with accounting still
    // chosen, the March document has the legal «Мартов» and not «Маев», who is from May.
    user.click("Печать журнала");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Маев"), Not(Mentions("Мартов"))));
    user.closeWindow();

    for (const bool oof : {false, true}) {
        desk.settings.oof = oof;
        open();
        user.choose("Юр/Бух", "бух");
        user.click(oof ? "В OO Writer за месяц" : "В MS Word за месяц");
        EXPECT_FALSE(user.canUse("Просмотр"));
        user.click("Печать журнала");
        user.takeNotices();
        // Only the OO Writer branch opens a file whose path ends in shabl/jdov.doc; the text is
        // then checked alike for both.
        EXPECT_EQ(launcher.opened.last().endsWith("shabl/jdov.doc"), oof);
        EXPECT_THAT(documentText(launcher.opened.last()),
                    AllOf(Mentions("за март 2025 года"), Mentions("Мартов"), Not(Mentions("Маев"))));
    }
}

class Attorney28 : public AttorneyScreens {
protected:
    // The release is handed on to ScreenTest, so the screens of a test run under V28 from the
    // start.
    Attorney28() : AttorneyScreens(Release::V28) {}
};

// Unlike in the later release, the copy leaves the filter on, so the legal records 1 and 3 stay in
// view. There is no record counter and no stepping on the card. Marking the return stores kl0 but
// writes nothing to the log.
TEST_F(Attorney28, KeepsTheFilterAfterACopyAndLogsNoReturnFromTheLegalCard)
{
    add();
    addAccounting();
    open();
    EXPECT_FALSE(user.sees("2 доверенности"));
    user.choose("Юр/Бух", "юр");
    user.click("Скопировать выделенную доверенность");
    user.click("Ввод");
    EXPECT_FALSE(user.sees("Следующая запись"));
    user.click("Отметить возврат сегодняшним числом");
    user.click("Выход");
    EXPECT_EQ(shown(), "1 3");
    EXPECT_TRUE(stored(3)[kl0]);
    EXPECT_THAT(eventLog(), Not(Contains(Mentions("возврат"))));

    user.choose("Юр/Бух", "бух");
    user.click("Карточка доверенности");
    user.click("Выход");
    EXPECT_EQ(shown(), "1 2 3") << "the accounting card drops the filter";
}

} // namespace
} // namespace tarvel::attorney
