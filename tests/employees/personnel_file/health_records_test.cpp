/*
 * Checks five lists of an employee's records: how new rows are stamped, which reminder each list
 * switches, how prints join several fields in one cell, and how attached files are copied,
 * replaced and removed. The fixture sets the desk's settings and plants the employee; `open` runs
 * a list, after which its window stays up for the clicks that follow. Results are read from the
 * window, the database, the doks folder and the produced documents. A second fixture opens the
 * same lists under the older release, where some columns and reminders are absent.
 */
#include "employees/personnel_file/medical_examinations.h"
#include "employees/personnel_file/qualification.h"
#include "employees/personnel_file/safety_briefings.h"

#include "data/hr_record.h"
#include "data/hr_reminders.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Opening = void (*)(Desk&, const Row&, bool);

class HealthRecords : public ScreenTest {
protected:
    HealthRecords()
    {
        desk.settings.basaooo = 3;
        desk.settings.basaooo1 = "Главный офис";
        desk.settings.upravl = "1";
        desk.settings.oof = false;
    }

    Row employee(int number = 7)
    {
        // The position and the department reappear in the log entry for a registered instruction,
        // so they have to be set here.
        const Values own{{sotr::nfam, number}, {sotr::nfil, "1"},          {sotr::family, "Белова"},
                         {sotr::name, "Анна"}, {sotr::name1, "Ильинична"}, {sotr::doltru, "Кладовщик"},
                         {sotr::spod, "Склад"}};
        return db.row(sotr::table, db.insert(sotr::table, own));
    }

    void open(Opening list, const Row& whose, bool editable = true)
    {
        user.run([this, list, whose, editable] { list(desk, whose, editable); });
    }

    /// The cells of the first row of the word processor's print.
    QStringList printed()
    {
        user.click("Печать в MS Word");
        user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
        const ShownBody body = tablesInSuite(launcher.opened.back());
        QStringList cells;
        // The first table holds the heading and the second the list, whose row 0 is the column
        // headers; index 1 in both places is therefore the first printed record.
        for (const Shown& cell : body.tables.at(1).rows.at(1))
            cells += cell.text;
        return cells;
    }

    const FileStore doks{folder.path(), Folder::doks};
};

TEST_F(HealthRecords, ANewRowIsStampedForTheReminderThatItsListSwitches)
{
    const struct {
        Opening list;
        const DetailRow* detail;
        // Whether the list writes the employee's full name into `sot`; where false, the field must
        // stay empty.
        bool named;
        const Field<bool>* reminder;
    } cases[] = {{spattest, &attest::detail, false, &opomed::kl5},
                 {sppovkv, &povkv::detail, true, &opomed::kl1},
                 {spperep, &perepod::detail, true, &opomed::kl2},
                 {spmedob, &medob::detail, false, &opomed::kl4},
                 {spintb, &intb::detail, false, &opomed::kl6}};
    const Row belova = employee();
    // The lists write to different tables, so one employee serves them all, while their reminders
    // are separate flags looked up in the same first row of opomed.
    for (const auto& [list, detail, named, reminder] : cases) {
        open(list, belova);
        user.click("Добавить пункт");
        user.click("Включить напоминание");
        const Row added = db.first(rowsWith(detail->nn, 7));
        EXPECT_EQ(added[detail->nfil], 3) << detail->nn.table().name().toStdString();
        EXPECT_EQ(added.text(detail->sot), named ? "Белова Анна Ильинична" : "");
        EXPECT_TRUE(db.first(from(opomed::table))[*reminder]) << detail->nn.table().name().toStdString();
        user.click("Выход");
    }
}

TEST_F(HealthRecords, PrintsJoinWhatTheirListsKeepApart)
{
    const Row belova = employee();
    // Fields left unset are part of the case: without a validity date the cell still prints the
    // comma and a blank date mask.
    db.insert(attest::table, {{attest::detail.nn, 7}, {attest::datat, Date(2025, 2, 3)}});
    // The space that ends "Удостоверение " must be gone before the comma is added: the cell reads
    // "Удостоверение, номер 12-34, дата 17.01.2025".
    db.insert(povkv::table, {{povkv::detail.nn, 7},
                             {povkv::sdat, Date(2025, 1, 13)},
                             {povkv::datpov, Date(2025, 1, 17)},
                             {povkv::viddoc, "Удостоверение "},
                             {povkv::nom, "12-34"},
                             {povkv::datt, Date(2025, 1, 17)}});
    db.insert(medob::table, {{medob::detail.nn, 7}, {medob::sernom, "АБ 5"}, {medob::srokdsp, Date(2026, 4, 1)}});

    open(spattest, belova);
    EXPECT_EQ(printed().at(2), "03.02.2025,   .  .    ") << "the validity date stays blank";
    user.click("Выход");
    open(sppovkv, belova);
    const QStringList upgrade = printed();
    EXPECT_EQ(upgrade.at(2), "с 13.01.2025 по 17.01.2025");
    EXPECT_EQ(upgrade.at(5), "Удостоверение, номер 12-34, дата 17.01.2025");
    user.click("Выход");
    open(spmedob, belova);
    EXPECT_EQ(printed().at(5), "АБ 5, 01.04.2026");
}

TEST_F(HealthRecords, AnExaminationNamesItsFileOnlyOnceTheCopyIsWhole)
{
    const Row belova = employee();
    db.insert(medob::table, {{medob::detail.nn, 7}, {medob::detail.nn1, 1}, {medob::pdf, "medob4.pdf"}});
    // Numbering stands at 4. The failed copy below uses up 5, so the copy that succeeds becomes
    // medob6.
    db.updateFirst({{lnmed.pn, 4}});
    // A plain file takes the folder's name, so that neither making the folder nor copying into it
    // can work. rmdir removes only an empty folder, so nothing may be stored in doks before this
    // point.
    QDir(folder.path()).rmdir("doks");
    QFile(folder.filePath("doks")).open(QIODevice::WriteOnly); // no folder can be made
    open(spmedob, belova);
    EXPECT_EQ(user.text("Файл"), "medob4.pdf");

    const QString chosen = outsideFile("справка.jpeg", "scan");
    user.click("Вставить");
    user.chooseFile(chosen);
    user.answer("doks");
    EXPECT_EQ(user.text("Файл"), "medob4.pdf") << "a failed copy keeps the old name";

    QFile::remove(folder.filePath("doks")); // the folder is made when it is first needed
    user.click("Вставить");
    user.chooseFile(chosen);
    EXPECT_EQ(db.first(rowsWith(medob::detail.nn, 7)).text(medob::pdf), "medob6.jpeg") << "every file a new number";
    EXPECT_TRUE(doks.has("medob6.jpeg"));
    user.click("Открыть");
    EXPECT_THAT(launcher.opened, SizeIs(1));

    // The name in the row and the stored copy must go together: a name left alone would point to
    // nothing.
    user.click("Удалить файл");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(user.text("Файл"), "");
    EXPECT_FALSE(doks.has("medob6.jpeg"));
}

TEST_F(HealthRecords, AnInstructionIsRegisteredOnlyWithItsFileAndOnceAskedForAPositionAgain)
{
    const Row belova = employee();
    open(spintb, belova);
    user.click("Зарегистрировать инструкцию");
    user.expectNotice("Отсутствует файл инструкции. Прикрепите файл!");

    user.click("Вставить");
    user.chooseFile(outsideFile("Инструкция.docx", "first"));
    EXPECT_EQ(user.text("Файл"), "doktb7.docx");
    user.click("Вставить");
    // Source and target are the same file here. A copy that cleared the target first would destroy
    // the very file it is about to read.
    user.chooseFile(doks.pathOf("doktb7.docx")); // the stored copy itself
    EXPECT_TRUE(doks.has("doktb7.docx"));

    user.click("Зарегистрировать инструкцию");
    user.expectNotice("Иинструкция по ОТ и ТБ зарегистрирована!");
    user.click("Зарегистрировать инструкцию");
    // Answering "Нет" to the second registration must leave the single instrtb row as it is and
    // write nothing to instrpg.
    user.answer("уже зарегистрирована", "Нет");
    EXPECT_EQ(db.count(from(instrtb.table)), 1);
    EXPECT_EQ(db.count(from(instrpg.table)), 0);
    EXPECT_THAT(eventLog(), testing::Contains("добавление записи в журнал регистрации инструкций по ОТ и ТБ для "
                                              "должности Кладовщик в отделе Склад в базе Главный офис"));
}

TEST_F(HealthRecords, TheViewCardsTwinAddsNothingAndOpensTheFiles)
{
    const Row belova = employee();
    open(spintb, belova, false);
    EXPECT_EQ(user.screenName(), "spintbp");
    for (const char* hidden : {"Добавить пункт", "Вставить", "Зарегистрировать инструкцию"})
        EXPECT_FALSE(user.sees(hidden)) << hidden;
    EXPECT_TRUE(user.sees("Открыть"));
    // Merely looking must not create a row in sotrdop.
    EXPECT_EQ(db.count(from(sotrdop::table)), 0);
}

class HealthRecords28 : public Release28ScreenTest {};

TEST_F(HealthRecords28, TheOlderReleaseKeepsFewerRemindersAndColumns)
{
    const Row belova = db.row(sotr::table, db.insert(sotr::table, {{sotr::nfam, 7}}));
    const struct {
        Opening list;
        // Left empty where the headers are not to be compared; it does not stand for a window
        // without columns.
        QStringList headers;
        bool reminds;
        // Whether the window shows the legend about columns filled from a directory.
        bool picks;
    } cases[] = {
        {spattest,
         {"№пп", "Сведения об аттестации", "Дата аттестации", "Решение комиссии", "№ документа", "Дата документа",
          "Основание проведения аттестации"},
         false,
         false},
        {spmedob,
         {"№пп", "Медицинское обследование", "Дата обследования", "Место обследования", "Заключение врачей",
          "Срок действия справки"},
         false,
         false},
        {spintb, {"№пп", "Сведения об инструктаже по ТБ", "Дата проведения", "Дата след. проведения"}, false, true},
        // The two training lists are the same in both releases.
        {sppovkv, {}, true, true},
        {spperep, {}, true, true},
    };
    for (const auto& [list, headers, reminds, picks] : cases) {
        user.run([&] { list(desk, belova, true); });
        SCOPED_TRACE(user.screenName().toStdString());
        if (!headers.isEmpty()) {
            EXPECT_EQ(user.headers(), headers);
        }
        EXPECT_EQ(user.sees("Включить напоминание"), reminds);
        EXPECT_EQ(user.sees("- поля с заполнением из справочника"), picks);
        EXPECT_FALSE(user.sees("Журнал инструктажа"));
        user.click("Выход");
    }
}

} // namespace
} // namespace tarvel::employees
