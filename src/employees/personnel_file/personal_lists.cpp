/*
 * Builds the family, language and profession lists as DetailList descriptions and hands each to
 * showDetailList, passing the employee's row and the editable flag on unchanged. A description
 * binds grid and print columns to the fields of one detail table, and some columns carry a Pick,
 * which copies fields of a chosen directory row into the list's row. The profession list also
 * keeps a mark, kl, which is set when a row is made and moved later by makeMain.
 */
#include "employees/personnel_file/personal_lists.h"

#include "data/hr_personal.h"
#include "employees/staff/detail_list.h"
#include "screens/picker.h"
#include "ui/button.h"

namespace tarvel::employees {

namespace {

// In the pair given to picking, the field to fill comes first and the directory field it is filled
// from second. The chosen name itself goes into who, not a code for it.
Pick sprodd(Desk& desk)
{
    return picking(desk, namesDirectory("sprodd", "Справочник степеней родства", rodd::nam, "Степень родства"),
                   {{semja::who, rodd::nam}});
}

// Both fields must belong to one table, since the rows are read from the table of entry alone. The
// rows run by entry and not by code, while the search looks in both.
Directory codedDirectory(const QString& name, const QString& title, const Field<QString>& code,
                         const Field<QString>& entry, const QString& header, Columns more = {})
{
    Columns columns{Column{code, "Код"}.wide(8), Column{entry, header}.wide(40)};
    // A caller's extra columns come after the two common ones, as the classification does in
    // spprof.
    columns.insert(columns.end(), more.begin(), more.end());
    return {.name = name,
            .title = title,
            .rows = from(entry.table()).orderedBy(entry),
            .columns = std::move(columns),
            .search = anyContains({entry, code}),
            .blankPickWrites = false};
}

// One choice fills both the code njaz and the name jazz, so the two come from the same directory
// row.
Pick spja1Pick(Desk& desk)
{
    return picking(desk, codedDirectory("spja1", "Справочник языков", spja1::nn, spja1::nam, "Язык"),
                   {{jazik::njaz, spja1::nn}, {jazik::jazz, spja1::nam}});
}

// Only the level's name goes into the language row; its code is there to find the level by and is
// not copied.
Pick spja2Pick(Desk& desk)
{
    return picking(
        desk, codedDirectory("spja2", "Справочник уровней владения языком", spja2::nn, spja2::nam, "Уровень владения"),
        {{jazik::uroven, spja2::nam}});
}

Pick spprof(Desk& desk)
{
    return picking(
        desk,
        codedDirectory("spprof", "Справочник профессий", professions::nn, professions::nam, "Профессия",
                       {Column{professions::klprof, "Классификация"}.wide(14)}),
        {{profes::nprof, professions::nn}, {profes::prof, professions::nam}, {profes::klprof, professions::klprof}});
}

/// Leaves the current row the employee's one main profession.
void makeMain(RecordList& list, const Row& employee)
{
    // Null when no row is current, as in an empty list. Without the return below, the marks would
    // be cleared with no row chosen to take the mark.
    const RowId chosen = list.rows().currentId();
    if (!chosen)
        return;
    Store& db = list.desk().db;
    // Clearing and marking share one transaction, so that a failure between them does not leave
    // the employee without a main profession.
    db.transaction([&] {
        // Clears every row of the employee, the chosen one too, so it must come before the next
        // update. With rows 1, 2 and 3 and the mark on 1, choosing 3 leaves first no mark and then
        // 3 alone; in the reverse order no row would stay marked.
        db.updateAll(rowsWith(profes::detail.nn, employee[sotr::nfam]), {{profes::kl, false}});
        db.update(chosen, {{profes::kl, true}});
    });
    // The table was written directly and not through the list, so the rows are read again to show
    // both the lost and the gained mark.
    list.rows().refresh();
}

} // namespace

void spsemja(Desk& desk, const Row& employee, bool editable)
{
    using namespace semja;
    // Nine printed columns go with eight shifts. The other lists in this file also have one shift
    // fewer than printed columns, so adding or dropping a printed column means changing both.
    const DetailList family{
        .name = "spsemja",
        .title = "Состав семьи",
        .detail = &detail,
        .columns = {Column{detail.nn1, "№пп"}.wide(4).locked(),
                    Column{who, "Степень родства"}.wide(12).pickedBy(sprodd(desk), Gesture::Click),
                    Column{fam, "Фамилия"}.wide(14), Column{nam1, "Имя"}.wide(11), Column{nam2, "Отчество"}.wide(13),
                    Column{drosh, "Дата рождения"}, Column{grosh, "Место рождения"}.wide(16),
                    Column{mrab, "Место работы"}.wide(18), Column{dol, "Должность"}.wide(16)},
        .logSubject = "состав семьи сотрудника ",
        .print = DetailPrint{.heading = "Состав семьи сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Степень родства", printedText(who), 55},
                                         {"Фамилия", printedText(fam), 55},
                                         {"Имя", printedText(nam1), 55},
                                         {"Отчество", printedText(nam2), 55},
                                         {"Дата рождения", printedText(drosh), 60},
                                         {"Место рождения", printedText(grosh), 60},
                                         {"Место работы", printedText(mrab), 60},
                                         {"Должность", printedText(dol), 60}},
                             .shifts = {-600, -400, -400, -400, -300, -500, -300, -150},
                             .storedAs = "semja.doc"},
        // Wide enough for all nine columns without scrolling.
        .size = {1180, 480},
    };
    showDetailList(desk, family, employee, editable);
}

void spjazik(Desk& desk, const Row& employee, bool editable)
{
    using namespace jazik;
    // Made once and given to both the code and the name column, so a click in either fills the two
    // together.
    const Pick language = spja1Pick(desk);
    const DetailList languages{
        .name = "spjazik",
        .title = "Сведения о владении языками",
        .detail = &detail,
        .columns = {Column{detail.nn, ""}.wide(4).locked(), Column{detail.nn1, "№пп"}.wide(4).locked(),
                    Column{njaz, "Код языка по ОКИН"}.wide(10).pickedBy(language, Gesture::Click),
                    Column{jazz, "Язык"}.wide(24).pickedBy(language, Gesture::Click),
                    Column{uroven, "Уровень владения"}.wide(30).pickedBy(spja2Pick(desk), Gesture::Click)},
        .logSubject = "сведения о владении языками сотрудника ",
        .print = DetailPrint{.heading = "Сведения о владении языками сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Код языка", printedText(njaz), 40},
                                         {"Язык", printedText(jazz), 180},
                                         {"Уровень владения", printedText(uroven), 180}},
                             .shifts = {-1400, -1800, -900},
                             .storedAs = "jazik.doc"},
    };
    showDetailList(desk, languages, employee, editable);
}

void spprofes(Desk& desk, const Row& employee, bool editable)
{
    using namespace profes;
    // Shared by three columns, which are filled together whichever of them starts the pick. The
    // mark kl is not among the picked fields, so changing the profession leaves it as it was.
    const Pick profession = spprof(desk);
    // The newRow function holds a reference to the desk's store, so the desk must outlive the
    // list. With no rows yet for the employee it gives kl true; with one or more it gives false.
    const DetailList professions{
        .name = "spprofes",
        .title = "Сведения о профессиях",
        .detail = &detail,
        .columns = {Column{detail.nn, "Nn"}.wide(4).locked(), Column{detail.nn1, "№пп"}.wide(4).locked(),
                    Column{nprof, "Код проф. по ОКПДТР"}.wide(10).pickedBy(profession),
                    Column{profes::prof, "Название профессии"}.wide(30).pickedBy(profession),
                    Column{klprof, "Классификация профессии (рабочие/служащие)"}.wide(16).pickedBy(profession),
                    Column{kl, "Основная"}.locked()},
        .logSubject = "профессии сотрудника ",
        .legend = " -  Поля с заполнением из справочника",
        // The first profession that the employee is given is his main one.
        .newRow = [&db = desk.db](
                      const Row& whose) { return Values{{kl, !db.exists(rowsWith(detail.nn, whose[sotr::nfam]))}}; },
        .print = DetailPrint{.heading = "Сведения о профессиях сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Код профессии", printedText(nprof), 50, "Код проф."},
                                         {"Название профессии", printedText(profes::prof), 200},
                                         {"Классификация профессии", printedText(klprof), 200}},
                             .shifts = {-1400, -1800, -900},
                             .storedAs = "profes.doc"},
        .buttons =
            [](RecordList& list, const Row& whose) {
                // Copies the employee's row, because the button runs this after the building
                // function has returned. The list is held by reference and must still exist then.
                const auto making = [&list, whose] { makeMain(list, whose); };
                return Items{button(">  Сделать основной", making).writes().shownIf(list.rows().access().edit)};
            },
    };
    showDetailList(desk, professions, employee, editable);
}

} // namespace tarvel::employees
