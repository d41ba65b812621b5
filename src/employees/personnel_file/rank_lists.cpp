/*
 * Returns the descriptions of two employee lists, achievements and ranks, and opens neither
 * itself: the caller gets a DetailList with grid columns, log subject and print layout.
 */
#include "data/hr_lists.h"
#include "employees/personnel_file/further_lists.h"

namespace tarvel::employees {

// The desk is left unnamed because no column here is filled from a directory; classRanks does the
// same.
DetailList achievements(Desk&)
{
    using namespace step;
    // The list goes back by value with a pointer to detail, which stays valid because it is the
    // namespace's object and not a local one. Three printed columns go with two shifts.
    return {
        .name = "spstep",
        .title = "Достижения сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{nam, "Достижение"}.wide(50), Column{dat, "Дата"}},
        .logSubject = "достижения сотрудника ",
        .print = DetailPrint{.heading = "Сведения о достижениях сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Достижение", printedText(nam), 350},
                                         {"Дата", printedText(dat), 70}},
                             .shifts = {-2700, 1700},
                             .storedAs = "step.doc"},
    };
}

DetailList classRanks(Desk&)
{
    using namespace klass;
    // Ranks of each sort share the one field nam, told apart by its text. The print has longer
    // headings than the grid, so a renamed column is changed in both, and its five columns go with
    // four shifts.
    return {
        .name = "spkla",
        .title = "Классные чины, воинские звания сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{datt, "Дата"},
                    Column{nam, "Разряд, классный чин, ранг, звание"}.wide(34).multiline(),
                    Column{nadb, "Надбавка, руб"}.wide(10), Column{osnov, "Основание"}.wide(24)},
        .logSubject = "классные чины сотрудника ",
        .print = DetailPrint{.heading = "Классные чины, воинские звания сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Дата", printedText(datt), 60},
                                         {"Квалификационный разряд, классный чин, дипломатический ранг, воинское "
                                          "звание",
                                          printedText(nam), 200},
                                         {"Размер надбавки, руб", printedText(nadb), 70},
                                         {"Основание", printedText(osnov), 150}},
                             .shifts = {-1400, -2200, -400, -1000},
                             .storedAs = "klass.doc"},
    };
}

} // namespace tarvel::employees
