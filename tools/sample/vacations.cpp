#include "employees/vacations/rules/vacations.h"
#include "data/hr_vacations.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

constexpr int ourBranch = 1;
/// The calendar's years around today: those of the leaves already taken, and those that a new user plans.
constexpr int holidayYearsBefore = 2;
constexpr int holidayYearsAfter = 3;

/// The public holidays of a year, as the labour code gives them.
std::vector<Date> holidaysOf(int year)
{
    std::vector<Date> days;
    for (int day = 1; day <= 8; ++day)
        days.emplace_back(year, 1, day);
    for (const auto& [month, day] : {std::pair{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}})
        days.emplace_back(year, month, day);
    return days;
}

/// One leave: its main part and, where it has one, its additional part, and whether its order has been made.
struct Leave {
    const char* kind;
    Date start;
    int days;
    const char* additionalKind = "";
    int additionalDays = 0;
    bool ordered = false;
    const char* travel = "";
};

bool isUnpaid(const Store& db, const QString& kind)
{
    return !kind.isEmpty() && db.first(rowsWith(vidot::nam, kind))[vidot::neop];
}

/// What each of the first employees took in `year` and the next: a yearly leave across the June holiday, one across
/// New Year and one with additional days, then a leave of another kind for each.
std::vector<std::vector<Leave>> leavesByEmployee(int year)
{
    const char* yearly = "Ежегодный основной оплачиваемый";
    const char* more = "Ежегодный дополнительный оплачиваемый";
    const std::vector<Leave> common{
        {yearly, Date(year, 6, 2), 14, "", 0, true},
        {yearly, Date(year, 12, 26), 14, "", 0, true},
        {yearly, Date(year + 1, 4, 27), 14, more, 3, false, "2"},
    };
    const std::vector<Leave> others[] = {
        {{"Учебный", Date(year + 1, 1, 12), 20, "", 0, true}},
        {{"По уходу за ребенком", Date(year + 1, 9, 1), 540}},
        {{"По беременности и родам", Date(year + 1, 2, 16), 140, "", 0, true}},
        {{"Без сохранения заработной платы", Date(year, 3, 5), 5, more, 3}},
        {{"Административный", Date(year, 11, 3), 3}, {"", Date(year + 1, 8, 3), 0, more, 7}},
        {{"За свой счет", Date(year + 1, 4, 30), 4, "", 0, false, "1"}},
    };
    std::vector<std::vector<Leave>> leaves;
    for (const std::vector<Leave>& own : others) {
        std::vector<Leave> all = common;
        all.insert(all.end(), own.begin(), own.end());
        leaves.push_back(all);
    }
    return leaves;
}

/// A full file's leaves, the last of them ending before `until`: two yearly ones, one of them in two parts, a study
/// leave and days without pay, and for one still at work a yearly leave to come.
std::vector<Leave> fullFileLeaves(Date until, bool working)
{
    const char* yearly = "Ежегодный основной оплачиваемый";
    std::vector<Leave> leaves{
        {"Учебный", until - 640, 15, "", 0, true},
        {yearly, until - 430, 28, "", 0, true},
        {yearly, until - 230, 14, "Ежегодный дополнительный оплачиваемый", 3, true, "1"},
        {"Без сохранения заработной платы", until - 95, 3},
    };
    if (working)
        leaves.push_back({yearly, until + 75, 14});
    return leaves;
}

/// The working year of the service that holds `day`.
std::pair<Date, Date> workingYear(Date hired, Date day)
{
    QDate first = hired.toQDate();
    while (first.addYears(1) <= day.toQDate())
        first = first.addYears(1);
    return {Date(first), Date(first.addYears(1).addDays(-1))};
}

void addLeave(Company& company, const Row& employee, const Leave& leave)
{
    Store& db = company.db;
    const int number = db.count(rowsWith(otpusk1::detail.nn, employee[sotr::nfam])) + 1;
    const auto [yearStart, yearEnd] = workingYear(employee[sotr::dattru], leave.start);
    Values values{{otpusk1::detail.nn, employee[sotr::nfam]},
                  {otpusk1::detail.nn1, number},
                  {otpusk1::detail.sot, sotr::fullName(employee)},
                  {otpusk1::detail.nfil, ourBranch},
                  {otpusk1::n0, db.numbers().next(ln3)},
                  {otpusk1::vidot, QString(leave.kind)},
                  {otpusk1::neop, isUnpaid(db, leave.kind)},
                  {otpusk1::nach, leave.start},
                  {otpusk1::koldn, leave.days},
                  {otpusk1::dop3, QString(leave.additionalKind)},
                  {otpusk1::neop1, isUnpaid(db, leave.additionalKind)},
                  {otpusk1::dopot, leave.additionalDays},
                  {otpusk1::period1, yearStart},
                  {otpusk1::period2, yearEnd},
                  {otpusk1::dop1, QString(leave.travel)},
                  {otpusk1::ned, leave.start < company.today}};
    if (leave.ordered)
        values.push_back({otpusk1::dapri, leave.start - 14});
    const RowId vacation = db.insert(otpusk1::table, values);
    if (leave.ordered)
        company.orders.registered(employees::leaveOrder(employee, otpusk1::plus, otpusk1::dapri), vacation);
}

} // namespace

void addVacations(Company& company)
{
    Store& db = company.db;
    for (int year = company.today.year() - holidayYearsBefore; year <= company.today.year() + holidayYearsAfter; ++year)
        for (const Date day : holidaysOf(year))
            db.insert(rasp::table, {{rasp::prdat, day}});

    const std::vector<Row> regimes = db.rows(from(dop2::table));
    const Query working = from(sotr::table).where(!sotr::his && isEmpty(sotr::duvol));
    const int year = company.today.year();
    std::vector<Row> hiredBefore;
    for (const Row& employee : db.rows(working)) {
        if (!regimes.empty()) {
            const Row& regime = regimes[size_t(company.dice.between(0, int(regimes.size()) - 1))];
            db.update(employee.id(), {{sotr::reshim, regime[dop2::nam]}});
        }
        if (employee[sotr::dattru] < Date(year, 1, 1) && !company.fullFileOf(employee))
            hiredBefore.push_back(employee);
    }
    for (const Row& employee : db.rows(from(sotr::table).where(company.workingOrFull())))
        if (company.fullFileOf(employee))
            for (const Leave& leave : fullFileLeaves(company.lastDayOf(employee), employee[sotr::duvol].isEmpty()))
                addLeave(company, employee, leave);
    const std::vector<std::vector<Leave>> leaves = leavesByEmployee(year);
    for (size_t who = 0; who < leaves.size() && who < hiredBefore.size(); ++who)
        for (const Leave& leave : leaves[who])
            addLeave(company, hiredBefore[who], leave);

    // Every vacation, those of the reminders too, keeps the ends that the vacations screen would give it.
    const employees::Holidays holidays = employees::Holidays::of(db);
    for (const Row& vacation : db.rows(from(otpusk1::table)))
        db.update(vacation.id(), employees::recalculatedRow(vacation, holidays, Release::V29));
}

} // namespace tarvel::sample
