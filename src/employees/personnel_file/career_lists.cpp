/*
 * Builds the declarations of seven career lists, from pay to absences, each as a DetailList value
 * that says which table, grid columns, log words and printed columns the list has. showFurtherList
 * calls one of these functions and passes the value on with the employee and the editable flag, so
 * nothing here opens a window itself. The salary list alone supplies newRow, which reads the
 * employee's row and counts the pay rows already kept; the event list alone supplies a reminder.
 * Grid and print are declared apart, so a field added to one does not appear in the other.
 */
#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "data/hr_lists.h"
#include "data/hr_reminders.h"
#include "employees/personnel_file/further_lists.h"
#include "employees/staff/directories.h"
#include "employees/staff/rules/employment_dates.h"
#include "screens/desk.h"

namespace tarvel::employees {

namespace {

// The returned function keeps references to the two fields, not copies, so both must outlive the
// list and its print. The namespace-level fields passed below do; a temporary Field would leave
// the references dangling.
std::function<QString(const Row&)> printedPeriod(const Field<Date>& first, const Field<Date>& last)
{
    // The words "с" and "по" stay whatever the dates hold, and the order of the two dates is not
    // checked: dates printed as A and B give "с A по B".
    return [&first, &last](const Row& row) { return "с " + row[first].printed() + " по " + row[last].printed(); };
}

/// The pay that the employee has now. The first period begins on the hire day and ends with the contract's term.
Values currentPay(Desk& desk, const Row& employee)
{
    using namespace oklad;
    // Each pair names the target in `oklad` first and its source in `sotr` second, and like names
    // do not always meet. `oklad::ktu` takes the rouble supplement `sotr::nadrub`, while
    // `sotr::ktu` goes to `dop1`, the column headed "КТУ". Pairing the fields by name would put
    // the coefficient into the rouble column.
    const Values pay = employee.copiedInto({{okl, sotr::okl},
                                            {proktu, sotr::nadpro},
                                            {ktu, sotr::nadrub},
                                            {nadpro1, sotr::nadpro1},
                                            {nadrub1, sotr::nadrub1},
                                            {nadpro2, sotr::nadpro2},
                                            {nadrub2, sotr::nadrub2},
                                            {dop1, sotr::ktu}});
    // No pay row under the employee's `nfam` means that this is the first period. The count has to
    // be taken before the new row is stored, or it would never be zero. For a hire on 1 March with
    // a term to 31 December, the first row gets exactly these two dates.
    if (desk.db.count(rowsWith(detail.nn, employee[sotr::nfam])) == 0)
        return pay + Values{{dat1, employee[sotr::dattru]}, {dat2, employee[sotr::sdtru]}};
    // A later row gets its start from today's date, passed through withinEmployment with the
    // employee's row, and no end date. The rows before it are not touched here, so the previous
    // period's `dat2` stays as it was.
    return pay + Values{{dat1, withinEmployment(employee, desk.today())}};
}

} // namespace

// The using-directive stays inside each function because the tables share short names such as
// `detail`, `okl`, `dat1` and `per1`. Moved to file level, the directives together would make
// those names ambiguous.
DetailList salaries(Desk& desk)
{
    using namespace oklad;
    // The second and third supplements are in the grid but not in the print, which has seven
    // columns and six shifts. The shifts in this file number one fewer than the printed columns,
    // so the two lists change together. newRow holds `desk` by reference, so the desk must outlive
    // the list.
    return {
        .name = "spokl",
        .title = "Оклады сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(3), Column{dat1, "С даты"}, Column{dat2, "По дату"},
                    Column{okl, "Оклад"}.wide(10), Column{proktu, "Надбавка %"}.wide(4),
                    Column{ktu, "Надбавка (руб)"}.wide(8), Column{nadpro1, "Надб. 2, %"}.wide(4),
                    Column{nadrub1, "Надб. 2, руб"}.wide(8), Column{nadpro2, "Надб. 3, %"}.wide(4),
                    Column{nadrub2, "Надб. 3, руб"}.wide(8), Column{dop1, "КТУ"}.wide(4)},
        .logSubject = "оклады сотрудника ",
        .newRow = [&desk](const Row& employee) { return currentPay(desk, employee); },
        .print = DetailPrint{.heading = "Сведения об окладах сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"С даты", printedText(dat1), 70},
                                         {"по дату", printedText(dat2), 70, "По дату"},
                                         {"Оклад", printedText(okl), 70},
                                         {"Надбавка %", printedText(proktu), 70},
                                         {"Надбавка (руб)", printedText(ktu), 70},
                                         {"КТУ", printedText(dop1), 70}},
                             .shifts = {-600, -500, -400, -300, -200, 0},
                             .storedAs = "oklad.doc"},
        .size = {790, 480},
    };
}

// Desk is not needed here, but the parameter has to stay: showFurtherList accepts only functions
// of the form DetailList(Desk&) as its template argument.
DetailList workRecordBook(Desk&)
{
    using namespace trud;
    // The members must follow the order in which DetailList declares them, as designated
    // initializers require; one added out of place does not compile. The printed captions are
    // longer than those of the grid and are kept separately, so a change of wording is made in
    // both.
    return {
        .name = "sptrud",
        .title = "Трудовая книжка сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№ записи"}.wide(5), Column{dat, "Дата"},
                    Column{zap, "Сведения о приеме, переводе, увольнении"}.wide(46).multiline(),
                    Column{osnov, "Основание (документ, дата, №)"}.wide(22).multiline()},
        .logSubject = "трудовая книжка сотрудника ",
        .print = DetailPrint{.heading = "Записи в трудовой книжке сотрудника: ",
                             .columns = {{"№ записи", printedText(detail.nn1), 40},
                                         {"Дата", printedText(dat), 60},
                                         {"Сведения о приеме на работу, переводе на другую работу, квалификации, "
                                          "увольнении",
                                          printedText(zap), 250},
                                         {"Наименование, дата и номер документа, на основании которого внесена запись",
                                          printedText(osnov), 150}},
                             .shifts = {-1700, -2900, -700},
                             .storedAs = "trud.doc"},
    };
}

DetailList events(Desk&)
{
    using namespace sobit;
    // The reminder points at `kl3` and `za3` of `opomed`. The medical book uses `kl` and `za`, and
    // the examinations `kl4` and `za4`, so a declaration copied from this one needs a pair of its
    // own or two lists would share the same fields.
    return {
        .name = "sobit",
        .title = "События сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{dat, "Дата"}, Column{sob, "Событие"}.wide(50),
                    Column{zak, "Закрыто"}},
        .logSubject = "события сотрудника ",
        .print = DetailPrint{.heading = "События сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Дата", printedText(dat), 60},
                                         {"Событие", printedText(sob), 300},
                                         {"Закрыто", printedText(zak), 50}},
                             .shifts = {-1900, -3100, 1300},
                             .storedAs = "sobit.doc"},
        .reminder = ReminderPair{&opomed::kl3, &opomed::za3},
    };
}

DetailList combinedDuties(Desk& desk)
{
    using namespace spsovme;
    // The row number is the table's own `nom`, in the grid and in the print alike, where the other
    // lists of this file use `detail.nn1`. The picker's pair sends the directory's `nam` into
    // `sovdol`. Six grid columns become five printed ones because printedPeriod joins `per1` and
    // `per2`, hence four shifts.
    return {
        .name = "spsovme",
        .title = "Совмещения сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{nom, "№"}.wide(6), Column{datt, "Дата"},
                    Column{sovdol, "Совмещаемая должность"}.wide(30).pickedBy(spdoll1(desk, {{sovdol, spdoll::nam}})),
                    Column{per1, "Период с"}, Column{per2, "по"}, Column{sumdop, "Сумма доплаты"}.wide(10)},
        .logSubject = "совмещения сотрудника ",
        .print = DetailPrint{.heading = "Сведения о совмещениях сотрудника: ",
                             .columns = {{"№", printedText(nom), 40},
                                         {"Дата", printedText(datt), 60},
                                         {"Совмещаемая должность", printedText(sovdol), 180},
                                         {"Период", printedPeriod(per1, per2), 110},
                                         {"Сумма доплаты", printedText(sumdop), 70}},
                             .shifts = {-1200, -2100, 0, 500},
                             .storedAs = "sovme.doc"},
    };
}

DetailList partTimeJobs(Desk& desk)
{
    using namespace spsovmest;
    // Two directories fill this list: spstpod8 gives the department to `otd`, and spdoll1 the post
    // to `dol`, the same position picker that the combined duties use with another target. `okl`
    // here is the pay field of `spsovmest`, separate from the one in the salary list.
    return {
        .name = "spsovmest",
        .title = "Совместительства сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4),
                    Column{otd, "Подразделение"}.wide(24).pickedBy(spstpod8(desk, {{otd, spstpod::nam}})),
                    Column{dol, "Должность"}.wide(24).pickedBy(spdoll1(desk, {{dol, spdoll::nam}})),
                    Column{per1, "С даты"}, Column{per2, "По дату"}, Column{okl, "Оклад"}.wide(10)},
        .logSubject = "совместительства сотрудника ",
        .print = DetailPrint{.heading = "Сведения о совместительствах сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Структурное подразделение", printedText(otd), 130},
                                         {"Должность", printedText(dol), 130},
                                         {"Период", printedPeriod(per1, per2), 110},
                                         {"Оклад", printedText(okl), 60}},
                             .shifts = {-1400, -700, 200, 700},
                             .storedAs = "sovmest.doc"},
    };
}

DetailList businessTrips(Desk&)
{
    using namespace koma;
    // The two dates are printed as columns of their own, not joined by printedPeriod, so the print
    // has five columns and four shifts. Joining them would mean removing one shift as well.
    return {
        .name = "spkoma",
        .title = "Командировки сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{kuda, "Куда командирован"}.wide(36).multiline(),
                    Column{prikaz, "Приказ о командировке"}.wide(16), Column{sdat, "С даты"}, Column{podat, "По дату"}},
        .logSubject = "командировки сотрудника ",
        .print = DetailPrint{.heading = "Сведения о командировках сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Куда командирован", printedText(kuda), 250},
                                         {"Приказ о командировке", printedText(prikaz), 100},
                                         {"С даты", printedText(sdat), 50},
                                         {"по дату", printedText(podat), 50, "По дату"}},
                             .shifts = {-1000, 0, 200, 400},
                             .storedAs = "koma.doc"},
    };
}

DetailList absences(Desk&)
{
    using namespace progul;
    // The print leaves out the row number, so its four columns start with the date and take three
    // shifts. This declaration sets no rule that ties `koldn` to `sdat` and `podat`: the number of
    // days is a column of its own beside them.
    return {
        .name = "spprogul",
        .title = "Прогулы сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{sdat, "С даты"}, Column{podat, "По дату"},
                    Column{koldn, "Количество дней"}.wide(8), Column{prim, "Примечание"}.wide(40)},
        .logSubject = "прогулы сотрудника ",
        .print = DetailPrint{.heading = "Сведения о прогулах сотрудника: ",
                             .columns = {{"С даты", printedText(sdat), 70},
                                         {"По дату", printedText(podat), 70},
                                         {"Количество дней", printedText(koldn), 70},
                                         {"Примечание", printedText(prim), 270}},
                             .shifts = {-200, -400, -600},
                             .storedAs = "progul.doc"},
    };
}

} // namespace tarvel::employees
