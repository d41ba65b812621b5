#include "complaints/journal.h"
#include "complaints/rules/deadlines.h"
#include "complaints/rules/register.h"
#include "core/text.h"
#include "data/complaints.h"
#include "data/settings.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/screen_test.h"

namespace tarvel::complaints {
namespace {

using namespace shall;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

const QString number = "№внутренний";

using ComplaintNumbering = WorkstationTest;

TEST_F(ComplaintNumbering, FollowsTheHighestInternalNumberWhoeverMaySeeItDeletedOrNot)
{
    const struct {
        std::vector<QString> numbers;
        QString deleted;
        QString next;
    } cases[] = {
        {{}, {}, "1"},
        {{"9", "12/а", "10"}, {}, "13"},
        {{"без номера"}, {}, "1"},
        {{"3"}, "50", "51"}, // a deleted complaint keeps its number
    };
    for (const auto& [numbers, deleted, next] : cases) {
        db.removeAll(from(table));
        db.upkeep().pack(table);
        for (const QString& each : numbers)
            db.insert(table, {{nomvnu, each}, {visibility.pop1, "Другой"}});
        if (!deleted.isEmpty())
            db.remove(table, db.insert(table, {{nomvnu, deleted}}));
        EXPECT_EQ(nextInternalNumber(db), next) << next.toStdString();
    }
}

TEST_F(ComplaintNumbering, ACopyTakesItsContentButNotItsAccessImagesOrClosing)
{
    ws.user.ispp7 = "Орлова";
    db.updateFirst({{rekv::avtoshall, false}});
    Values everything;
    for (const FieldRef& field : copiedFields()) {
        if (field.get().kind() == Kind::Text)
            everything.emplace_back(&field.get(), QString("к"));
        else if (field.get().kind() != Kind::Day)
            everything.emplace_back(&field.get(), qint64(1));
    }
    const RowId source = db.insert(table, everything
                                              + Values{{srok, Date(2025, 4, 1)},
                                                       {datotp, Date(2025, 3, 2)},
                                                       {datot, Date(2025, 3, 3)},
                                                       {nomvnu, "7"},
                                                       {pdf, "file7sh.pdf"},
                                                       {visibility.pop2, "Группа"},
                                                       {dat2, Date(2025, 3, 4)},
                                                       {isp2, "ИВАНОВ"},
                                                       {nmesto, 4},
                                                       {nreg, 7}});
    db.updateFirst({{lastn18.pn, 7}});
    Selection rows(db, from(table), Access{.add = true, .remove = false, .edit = false});

    const NewComplaint copy = addComplaint(ws, rows, db.row(table, source));
    const Row made = copy.row;
    EXPECT_EQ(copy.nextNumber, "8");
    EXPECT_EQ(made[nomvnu], ""); // not numbered automatically
    EXPECT_EQ(made[nreg], 8);
    EXPECT_EQ(made[datareg], ws.today());
    EXPECT_EQ(copiedFields().size(), 25);
    const Row original = db.row(table, source);
    for (const FieldRef& copied : copiedFields())
        EXPECT_EQ(made.value(copied), original.value(copied)) << copied.get().name().toStdString();
    for (const FieldRef& notCopied : std::vector<FieldRef>{pdf, visibility.pop2, dat2, isp2, nmesto})
        EXPECT_EQ(made.value(notCopied), Row().value(notCopied)) << notCopied.get().name().toStdString();
    EXPECT_EQ(made[visibility.pop1], "Орлова");
    EXPECT_TRUE(rows.mayEditCurrent()); // only the complaint just made
}

class ComplaintJournal : public ScreenTest {
protected:
    ComplaintJournal()
    {
        desk.links.vvshal0 = [this](Selection& rows) { card(rows, "vvshal0"); };
        desk.links.vvshalp0 = [this](Selection& rows) { card(rows, "vvshalp0"); };
        db.updateFirst({{rekv::avtoshall, true}});
    }

    RowId add(const QString& internal, const Values& more = {})
    {
        return db.insert(table, Values{{nomvnu, internal}, {datareg, desk.today()}} + more);
    }

    void open(RowId current = 0)
    {
        user.run([&] { shal(desk, current); });
    }

    QString shown() const { return user.column(number).join(" "); }

    /// What each opening of the card found: its name, the complaint and whether it could be changed, and then the
    /// same for the next complaint.
    void card(Selection& rows, const QString& name)
    {
        QString seen = name + " " + rows.current().text(nomvnu) + (rows.mayEditCurrent() ? "+" : "-");
        if (rows.size() > 1) {
            rows.step(1);
            seen += " " + rows.current().text(nomvnu) + (rows.mayEditCurrent() ? "+" : "-");
        }
        cards += seen;
        rows.settleNewRow();
    }

    QStringList cards;
};

TEST_F(ComplaintJournal, NewAndCopyAreNumberedLoggedAndShownAmongAll)
{
    add("12/а", {{otpr, "Прокуратура"}, {datareg, Date(2024, 5, 1)}});
    open();
    user.fill("Год", "2024");
    EXPECT_EQ(shown(), "12/а");
    user.click("Скопировать выделенную жалобу");
    EXPECT_THAT(user.column("Отправитель"), ElementsAre("Прокуратура", "Прокуратура"));
    user.clickCell(0, number);
    user.click("Создать новую жалобу");
    EXPECT_EQ(shown(), "12/а 13 14");
    EXPECT_TRUE(user.sees("3 жалобы"));
    EXPECT_THAT(cards, ElementsAre("vvshal0 13+ 12/а+", "vvshal0 14+ 12/а+"));
    EXPECT_THAT(eventLog(),
                ElementsAre("журнал жалоб", "создание жалобы №13 (скопирована жалоба №12/а)", "создание жалобы № 14"));

    user.clickHeader(number);
    user.clickCell(2, number);
    user.click("Удалить выделенную жалобу");
    user.answer("Удалить эту запись?", "Нет");
    user.click("Удалить выделенную жалобу");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(shown(), "12/а 13");
    EXPECT_EQ(eventLog().last(), "удаление жалобы № 14");
    user.click("Создать новую жалобу");
    EXPECT_EQ(db.last(from(table))[nomvnu], "15"); // the deleted one keeps its number, as its key
    EXPECT_EQ(db.last(from(table))[nreg], 3);
}

TEST_F(ComplaintJournal, ACopyInAnEmptyJournalIsAnEmptyComplaintLoggedAsACopy)
{
    open();
    user.click("Скопировать выделенную жалобу");
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(db.last(from(table)).text(otpr), "");
    EXPECT_THAT(eventLog(), ElementsAre("журнал жалоб", "создание жалобы №1 (скопирована жалоба №)"));
}

TEST_F(ComplaintJournal, AReadOnlyUserChangesOnlyTheComplaintJustMade)
{
    desk.rights.complaints.noEditing = true;
    add("1");
    open();
    EXPECT_FALSE(user.sees("Редактировать"));
    EXPECT_FALSE(user.sees("Удалить выделенную жалобу"));
    EXPECT_FALSE(user.typeCell(0, "Примечание", "нет"));
    user.click("Файлы Office");
    user.expectNotice("У Вас нет прав для доступа к данному разделу!");
    user.click("Создать новую жалобу");
    user.click("Карточка жалобы");
    EXPECT_THAT(cards, ElementsAre("vvshal0 2+ 1-", "vvshalp0 1- 2-"));

    desk.rights.complaints.noAdding = true;
    open();
    EXPECT_FALSE(user.sees("Создать новую жалобу") || user.sees("Скопировать выделенную жалобу"));
}

TEST_F(ComplaintJournal, OfficeFilesAreTheCurrentComplaintsOwn)
{
    desk.settings.loklok = true;
    add("первая", {{nreg, 57}});
    add("вторая", {{nreg, 58}});
    db.insert(prdofiss::table, {{prdofiss::nnreg, 57}, {prdofiss::foto1, "DOK57a1.txt"}, {prdofiss::nam, "Смета"}});
    db.insert(prdofiss::table, {{prdofiss::nnreg, 57}, {prdofiss::foto1, "DOK57a2.txt"}, {prdofiss::nam, "Акт"}});
    db.insert(prdofiss::table, {{prdofiss::nnreg, 58}, {prdofiss::foto1, "DOK58a3.txt"}, {prdofiss::nam, "Чужой"}});
    open(2);
    user.click("Файлы Office (1)");
    ASSERT_EQ(user.screenName(), "ash1");
    EXPECT_THAT(user.column("Описание"), ElementsAre("Чужой"));
    user.closeWindow();
    user.clickCell(0, number);
    user.click("Файлы Office (2)");
    EXPECT_THAT(user.column("Описание"), ElementsAre("Смета", "Акт"));
}

TEST_F(ComplaintJournal, PeriodAndSearchesReplaceOneAnother)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    const Values mine{{visibility.pop1, "Я"}};
    for (const int month : {1, 10, 11, 12})
        add("м" + digits(month), mine + Values{{datareg, Date(2025, month, 5)}, {pol, "Инспекция"}});
    add("прошлый", mine + Values{{datareg, Date(2024, 1, 5)}, {zakr, true}, {srok, Date(2024, 2, 1)}});
    add("чужая", {{datareg, Date(2025, 1, 5)}, {pol, "Инспекция"}});
    open();
    user.choose("Месяц", "январь");
    EXPECT_EQ(shown(), "м1");
    EXPECT_EQ(db.first(lastdat3::table).text(lastdat3::mes), "январь");
    EXPECT_EQ(db.first(lastdat3::table)[lastdat3::god], 2025);

    const auto search = [&](const QString& mode, const QString& text = {}, const QString& button = "Найти") {
        user.click("ПОИСК");
        user.click(mode);
        if (!text.isNull())
            user.type("Текст для поиска", text);
        user.click(button);
        return shown();
    };
    EXPECT_EQ(search("Получатель", "   "), "м1");
    EXPECT_EQ(search("Получатель", "инсп", "Отмена"), "м1");
    EXPECT_EQ(search("Получатель", "инсп"), "м1 м10 м11 м12");
    EXPECT_EQ(search("Закрытые"), "прошлый");
    EXPECT_EQ(search("Не закрытые"), "м1 м10 м11 м12");
    user.click("ПОИСК");
    user.click("Дата регистрации");
    user.click("Найти");
    user.fill("с", "01.10.2025");
    user.fill("по", "30.11.2025");
    user.click("Ввод");
    EXPECT_EQ(shown(), "м10 м11");

    user.click("ПОИСК");
    user.click("Расширенный поиск");
    user.click("Найти");
    user.fill("Срок исполнения с", "01.01.2024");
    user.fill("Получатель", "");
    user.click("Найти");
    EXPECT_EQ(shown(), "прошлый");
    user.click("Все записи");
    EXPECT_TRUE(user.sees("5 жалоб"));
}

TEST_F(ComplaintJournal, ColoursWhatTheReminderListsAndKeepsTheMovedColumnsForEverybody)
{
    db.updateFirst({{prover::shal, 2}});
    const struct {
        int daysLeft;
        bool closed;
    } rows[] = {{2, false}, {2, false}, {3, false}, {-5, true}, {-400, false}};
    for (int row = 0; const auto& [daysLeft, closed] : rows)
        add(digits(++row), {{srok, desk.today() + daysLeft}, {zakr, closed}});
    add("без срока");
    open();
    // The current row keeps its colour; the reminder's scan and the journal's colour agree on every other.
    const std::vector<RowId> due = db.ids(dueComplaints(desk, 2));
    EXPECT_THAT(due, ElementsAre(1, 2, 5));
    EXPECT_EQ(user.rowColour(0), desk.marks().currentRow);
    for (int row = 1; row < int(std::size(rows)) + 1; ++row) {
        const bool isListed = std::ranges::count(due, RowId(row + 1)) == 1;
        EXPECT_EQ(user.rowColour(row), isListed ? desk.reminderColour() : QColor(Qt::white)) << row;
    }

    EXPECT_FALSE(user.sees("Фото "));
    user.dragColumn("Получатель", 0);
    EXPECT_EQ(db.first(orshal.table)[orshal.columns[5]], 1);
    EXPECT_EQ(orshal.columns[5].name(), "or9");
    open();
    EXPECT_EQ(user.headers().first(), "Получатель");
}

TEST_F(ComplaintJournal, TheMonthJournalLeavesOutDeletedAndForeignComplaints)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    add("мартовская", {{visibility.pop1, "Я"}, {datareg, Date(2025, 3, 3)}, {zakr, true}});
    add("чужая", {{datareg, Date(2025, 3, 3)}});
    db.remove(table, add("удаленная", {{visibility.pop1, "Я"}, {datareg, Date(2025, 3, 3)}}));
    add("прошлогодняя", {{visibility.pop1, "Я"}, {datareg, Date(2024, 3, 3)}});
    const FileStore shabl{folder.path(), Folder::shabl};
    for (const bool oof : {false, true}) {
        desk.settings.oof = oof;
        open();
        user.choose("Месяц", "март");
        user.click(oof ? "В Writer за месяц" : "В Word за месяц");
        EXPECT_FALSE(user.canUse("Просмотр"));
        user.click("Печать");
        user.takeNotices();
        EXPECT_EQ(launcher.opened.last().endsWith("shabl/jkom.doc"), oof);
        EXPECT_THAT(documentText(launcher.opened.last()),
                    AllOf(Mentions("Журнал жалоб за март 2025 года"), Mentions("№ внутренний:  мартовская"),
                          Mentions("Жалоба закрыта:  да. "), Mentions("Дата получения:   .  .    "),
                          Not(Mentions("чужая")), Not(Mentions("удаленная")), Not(Mentions("прошлогодняя"))));
    }

    plant(shabl, "shvx0.dot", "damaged");
    user.click("Печать");
    user.answer("Документ не сформирован");

    user.click("В Writer за месяц");
    EXPECT_TRUE(user.canUse("Просмотр"));
    user.click("Печать");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Журнал жалоб"), Mentions("мартовская")));
}

} // namespace
} // namespace tarvel::complaints
