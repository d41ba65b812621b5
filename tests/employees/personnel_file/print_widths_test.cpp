/*
 * Prints fourteen of the personnel file's lists for the word processor and compares their headers
 * and column widths with the expected ones. Each entry of tables names a screen function, and the
 * parameterised test runs once per entry: it opens that screen for an employee without rows,
 * prints, and reads the produced document back. A list added to tables needs no further test code,
 * as long as its screen has the same signature and the same print and exit buttons.
 */
#include "employees/personnel_file/additional_information.h"
#include "employees/personnel_file/awards.h"
#include "employees/personnel_file/material_liability.h"
#include "employees/personnel_file/medical_examinations.h"
#include "employees/personnel_file/penalties.h"
#include "employees/personnel_file/personal_lists.h"
#include "employees/personnel_file/positions_held.h"
#include "employees/personnel_file/qualification.h"
#include "employees/personnel_file/safety_briefings.h"
#include "employees/personnel_file/transfers.h"

#include "data/hr.h"
#include "support/documents.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using testing::SizeIs;

/// A list's table in the word processor, as its screen declares it to print.
struct WordTable {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // The screens share this signature, which lets one test body open them all; the last argument
    // asks for the editable screen.
    void (*open)(Desk&, const Row&, bool);
    QStringList headers;
    // One width for each header, in the same order. The test compares the two lists separately, so
    // an entry with unequal lengths cannot pass.
    std::vector<double> points;
};

// GoogleTest finds this overload by the argument's type and prints the name for a failing
// parameter, instead of the bytes of the struct.
void PrintTo(const WordTable& table, std::ostream* out)
{
    *out << table.name;
}

// Neighbours can be nearly alike: sppovkv and spperep differ in width only in the third column, 40
// against 50 points, so copying one entry for another is easily missed by eye.
const WordTable tables[] = {
    {"spdolsh",
     spdolsh,
     {"№пп", "Код должности", "Должность", "Дата назначения", "Номер приказа"},
     {20, 50, 240, 60, 80}},
    {"spmatot",
     spmatot,
     {"№пп", "Сведения о материальной ответственности", "№ договора", "Дата заключения"},
     {20, 350, 60, 60}},
    {"spperev",
     spperev,
     {"№пп", "Информация о переводе", "Дата перевода", "№ приказа, дата", "Основание", "Срок перевода"},
     {20, 150, 50, 50, 150, 50}},
    {"sppoosh",
     sppoosh,
     {"№пп", "Сведения о поощрении, награждении", "Вид поощрения, награждения", "Дата", "№ документа"},
     {20, 150, 200, 50, 50}},
    {"spvsiska",
     spvsiska,
     {"№пп", "Сведения о взыскании", "Вид взыскания", "№ документа, дата документа", "Причина, дата, № акта, дата акта",
      "Основание взыскания"},
     {20, 120, 100, 50, 80, 100}},
    {"spsemja",
     spsemja,
     {"№пп", "Степень родства", "Фамилия", "Имя", "Отчество", "Дата рождения", "Место рождения", "Место работы",
      "Должность"},
     {20, 55, 55, 55, 55, 60, 60, 60, 60}},
    {"spjazik", spjazik, {"№пп", "Код языка", "Язык", "Уровень владения"}, {20, 40, 180, 180}},
    {"spprofes", spprofes, {"№пп", "Код проф.", "Название профессии", "Классификация профессии"}, {20, 50, 200, 200}},
    {"spdopsv", spdopsv, {"№пп", "Дополнительные сведения о сотруднике"}, {40, 460}},
    {"spattest",
     spattest,
     {"№пп", "Сведения об аттестации", "Дата аттестации, срок действия", "Решение комиссии", "№ документа",
      "Дата документа", "Основание проведения аттестации"},
     {20, 120, 50, 100, 50, 50, 100}},
    {"sppovkv",
     sppovkv,
     {"№пп", "Сведения о повышении квалификации", "Дата повышения", "Вид повышения", "Наименование учреждения",
      "Вид документа", "Основание повышения", "Окончание свидет-ва"},
     {20, 90, 40, 70, 70, 70, 80, 40}},
    {"spperep",
     spperep,
     {"№пп", "Сведения о переподготовке", "Дата переподг.", "Вид переподготовки", "Наименование учреждения",
      "Вид документа", "Основание для переподготовки", "Окончание свидет-ва"},
     {20, 90, 50, 70, 70, 70, 80, 40}},
    {"spmedob",
     spmedob,
     {"№пп", "Медицинское обследование", "Дата обследования", "Место обследования", "Заключение врачей",
      "Серия, №, срок действия справки"},
     {20, 130, 50, 100, 130, 50}},
    {"spintb",
     spintb,
     {"№пп", "Сведения об инструктаже по ТБ", "Дата проведения", "Дата след. проведения"},
     {20, 350, 60, 60}},
};

class PrintWidths : public ScreenTest, public testing::WithParamInterface<WordTable> {
protected:
    PrintWidths()
    {
        desk.settings.basaooo = 3;
        desk.settings.upravl = "1";
        // Has the screens offer the MS Word button that the test clicks.
        desk.settings.oof = false;
    }
};

// The file's own widths, read back as the word processor shows them, so that a column given the wrong points fails.
TEST_P(PrintWidths, TheWordProcessorsListHasItsHeadersAndItsColumnsInPoints)
{
    const WordTable& table = GetParam();
    // The employee gets no rows in the list, so the printed table is its header alone and no cell
    // text can influence the widths.
    const Row belova = db.row(sotr::table, db.insert(sotr::table, {{sotr::nfam, 7},
                                                                   {sotr::nfil, "1"},
                                                                   {sotr::family, "Белова"},
                                                                   {sotr::name, "Анна"},
                                                                   {sotr::name1, "Ильинична"}}));
    user.run([&] { table.open(desk, belova, true); });
    user.click("Печать в MS Word");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    ASSERT_THAT(launcher.opened, SizeIs(1));
    const ShownBody body = tablesInSuite(launcher.opened[0]);
    ASSERT_THAT(body.tables, SizeIs(2));
    // The first table carries the title; the list itself is the second.
    const ShownTable& list = body.tables[1];
    ASSERT_THAT(list.rows, SizeIs(1)) << "the header row alone, for an employee without rows";
    EXPECT_EQ(textsOf(list.rows[0]), table.headers);
    // Must stop the test on a mismatch, since the loop below indexes widths by the count of
    // points.
    ASSERT_THAT(list.widths, SizeIs(table.points.size()));
    // 20 points are 20 * 25.4 / 72, about 7.06 mm. The tolerance of 0.2 mm is under 0.6 of a
    // point, so a width that is one point off (0.35 mm) fails.
    for (size_t column = 0; column < table.points.size(); ++column)
        EXPECT_NEAR(list.widths[column], table.points[column] * 25.4 / 72, 0.2) << "column " << column + 1;
    user.click("Выход");
}

// With the empty prefix a test is listed under the plain fixture name and ends in the screen's
// name, as in /spdolsh, which makes one list easy to run alone.
INSTANTIATE_TEST_SUITE_P(, PrintWidths, testing::ValuesIn(tables),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel::employees
