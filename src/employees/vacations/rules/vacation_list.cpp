/*
 * Turns a vacation row into one or two printed lines and describes the table that holds them. The
 * cells of a line follow the order of the columns in `vacationPrint`, so a change to one needs the
 * same change to the other.
 */
#include "employees/vacations/rules/vacation_list.h"

#include "data/hr_reminders.h"

namespace tarvel::employees {

namespace {

using namespace otpusk1;

QString day(const Row& vacation, const Field<Date>& field)
{
    return vacation[field].printed();
}

QString order(const Row& vacation)
{
    return vacation.text(plus) + ", " + day(vacation, dapri);
}

} // namespace

std::vector<QStringList> vacationLines(const Row& vacation, int number)
{
    // Advances only when a line is really added. From 4, a row with 14 main and 3 additional days
    // takes 4 and 5; with no main days its additional line takes 4.
    const auto numbered = [&number] { return QString::number(number++); };
    // The travel text stands as it was typed, on both lines.
    const QString travel = vacation[dop1];
    const bool additional = vacation[dopot] != 0;
    std::vector<QStringList> lines;
    // A row without days of either kind still prints its main line.
    if (!additional || vacation[koldn] != 0)
        lines.push_back({numbered(), vacation.text(vidot), day(vacation, nach), vacation.text(koldn),
                         day(vacation, additional ? pmm1 : okonch), day(vacation, period1), day(vacation, period2),
                         travel, order(vacation)});
    // The main line above ends at `pmm1` only beside an additional part, since on a row of one
    // part that field may hold the day after the leave. The two blank cells here stand under the
    // working-year columns and keep the travel text and the order in their own.
    if (additional)
        lines.push_back({numbered(),
                         vacation.text(dop3),
                         day(vacation, pmm2),
                         vacation.text(dopot),
                         day(vacation, okonch),
                         {},
                         {},
                         travel,
                         order(vacation)});
    return lines;
}

DetailPrint vacationPrint()
{
    return {.heading = "Сведения об отпусках сотрудника: ",
            .columns = {{"№пп", {}, 20},
                        {"Вид отпуска", {}, 100},
                        {"Начало отпуска", {}, 40, {}, "Нач."},
                        {"Кол. дней", {}, 40},
                        {"Окончание отпуска", {}, 40, {}, "Оконч."},
                        {"Начало периода", {}, 40, {}, "Нач. периода"},
                        {"Окончание периода", {}, 40, {}, "Оконч. периода"},
                        {"Дорога", {}, 60},
                        {"№ и дата приказа", {}, 90}},
            .lines = vacationLines,
            .shifts = {-800, 400, 350, 300, 250, 200, 250, 200},
            .storedAs = "otp.doc"};
}

} // namespace tarvel::employees
