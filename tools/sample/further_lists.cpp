/*
 * Fills the detail lists kept under an employee, such as pay, trips and sick leave, with invented
 * but consistent sample rows. One loop takes the chosen employees in turn and hands them to a
 * function per list, where a Rows object supplies the shared columns and the row numbers. An
 * employee with a full file gets rows in every list that looks at the file, while for others the
 * dice decide on most lists. Rows go into the database first, because the order book is then given
 * the new row's id to fill in or cite an order.
 */
#include "core/text.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

constexpr int ourBranch = 1;

/// Adds the employee's rows to one list, numbered from 1.
class Rows {
public:
    // Keeps references only, so the company, the employee's row and the detail must outlive this
    // object.
    Rows(Company& company, const Row& employee, const DetailRow& detail)
        : m_company(company), m_employee(employee), m_detail(detail)
    {}

    // Returns the id of the inserted row, which callers need to tie an order to it.
    RowId add(const Values& values)
    {
        return m_company.db.insert(m_detail.nn.table(), Values{{m_detail.nn, m_employee[sotr::nfam]},
                                                               {m_detail.nn1, ++m_number},
                                                               {m_detail.sot, sotr::fullName(m_employee)},
                                                               {m_detail.nfil, ourBranch}}
                                                            + values);
    }

private:
    Company& m_company;
    const Row& m_employee;
    const DetailRow& m_detail;
    // The count lives in this object, so one employee's rows for a list must go through a single
    // Rows; a second one would start again at 1.
    int m_number = 0;
};

/// An order of an earlier employer.
QString orderNumber(Dice& dice)
{
    // A draw of 57 gives "57-к".
    return digits(dice.between(10, 250)) + "-к";
}

/// The entry rests on the order that `id` carries in `number`, when one was booked there.
void citeOrder(Company& company, const Field<QString>& number, RowId id, RowId entry)
{
    // The entry is already in the database by now, as callers pass the result of add. Without a
    // booked order it simply stays with no ground cited.
    if (const std::optional<OrderBook::Ticket> order = company.orders.of(number, id))
        company.orders.cite(*order, inText(trud::osnov, entry));
}

/// The pay at hiring, and for some a raise later with the current pay.
void addSalaries(Company& company, const Row& employee, Date hired)
{
    Rows rows(company, employee, oklad::detail);
    const Money now = employee[sotr::okl];
    // These go only on the row with the current pay. Mind the crossed names: the list's ktu takes
    // the employee's nadrub, while the employee's ktu goes to dop1.
    const Values allowances{{oklad::proktu, employee[sotr::nadpro]},
                            {oklad::ktu, employee[sotr::nadrub]},
                            {oklad::dop1, employee[sotr::ktu]}};
    // In days, as are all the date sums here.
    const int served = company.today - hired;
    if (const FullFile* file = company.fullFileOf(employee)) { // a row for each post's pay
        for (std::size_t post = 0; post < file->career.size(); ++post) {
            const bool isLast = post + 1 == file->career.size();
            // A post's pay ends the day before the next post starts: with posts from 1 March and
            // 10 June, the first row ends on 9 June. The last row gets an empty end date.
            rows.add((isLast ? allowances : Values{})
                     + Values{{oklad::dat1, file->career[post].on},
                              {oklad::dat2, isLast ? Date() : file->career[post + 1].on - 1},
                              {oklad::okl, file->career[post].salary}});
        }
    } else if (served > 400 && company.dice.chance(60)) {
        // The test for more than 400 days keeps this range valid: at 401 days served it runs from
        // 180 to 371. The raise also lies at least 30 days back.
        const Date raised = hired + company.dice.between(180, served - 30);
        // The earlier pay is 85 percent of the current one, so 40000 now means 34000 before the
        // raise.
        rows.add(Values{{oklad::dat1, hired}, {oklad::dat2, raised - 1}, {oklad::okl, now.scaled(85, 100)}});
        rows.add(allowances + Values{{oklad::dat1, raised}, {oklad::okl, now}});
    } else {
        rows.add(allowances + Values{{oklad::dat1, hired}, {oklad::dat2, employee[sotr::sdtru]}, {oklad::okl, now}});
    }
}

// Entries are added in date order, since their numbers follow the order of the calls: the earlier
// employer, the hiring, the transfers, then the dismissal.
void addBookEntries(Company& company, const Row& employee, Date hired)
{
    Rows rows(company, employee, trud::detail);
    Dice& dice = company.dice;
    // Any other text, an empty one included, gives the masculine forms.
    const bool isWoman = employee.text(sotr::pol).startsWith("жен");
    const QString taken = isWoman ? "Принята" : "Принят";
    const QString ending = isWoman ? "а" : "";
    const FullFile* file = company.fullFileOf(employee);
    if (file || dice.chance(70)) {
        const Date earlier = hired - (file ? dice.between(380, 500) : dice.between(800, 3000)); // after the diploma
        rows.add({{trud::dat, earlier},
                  {trud::zap, taken + " на должность " + dice.oneOf({"специалиста", "менеджера", "инженера"})
                                  + " в ООО «" + dice.oneOf({"Северный ветер", "Меридиан", "Альфа-Сервис"}) + "»"},
                  {trud::osnov, "Приказ от " + earlier.text() + " № " + orderNumber(dice)}});
        // At most 60 days before the hiring, while the earlier job began at least 380 days before
        // it, so leaving always comes after joining.
        const Date left = hired - dice.between(1, 60);
        rows.add({{trud::dat, left},
                  {trud::zap, "Уволен" + ending + " по собственному желанию, п. 3 ч. 1 ст. 77 ТК РФ"},
                  {trud::osnov, "Приказ от " + left.text() + " № " + orderNumber(dice)}});
    }
    // With a full file the hiring names the first post of the career, which must not be empty; the
    // later posts follow as transfers.
    const QString department = file ? file->career.front().department : employee.text(sotr::spod);
    const QString position = file ? file->career.front().position : employee.text(sotr::doltru);
    citeOrder(company, sotr::nprtru, employee.id(),
              rows.add({{trud::dat, hired},
                        {trud::zap, taken + " в " + company.organisation.shortName() + ", " + department.toLower()
                                        + ", на должность «" + position + "»"}}));
    if (!file)
        return;
    // Starts at 1 because post 0 is the hiring entered above.
    for (std::size_t post = 1; post < file->career.size(); ++post) {
        const Appointment& moved = file->career[post];
        // The transfer to career[1] is the row numbered 1 in the perev list, so that list must
        // already be filled, in the career's order.
        const Row transfer =
            company.db.first(rowsWith(perev::detail.nn, employee[sotr::nfam]).where(perev::detail.nn1 == int(post)));
        citeOrder(company, perev::npri, transfer.id(),
                  rows.add({{trud::dat, moved.on},
                            {trud::zap, "Переведен" + ending + " в " + moved.department.toLower() + " на должность «"
                                            + moved.position + "»"}}));
    }
    if (!employee[sotr::duvol].isEmpty())
        citeOrder(company, sotr::npruvol, employee.id(),
                  rows.add({{trud::dat, employee[sotr::duvol]},
                            {trud::zap, "Трудовой договор расторгнут по инициативе работника, пункт 3 части первой "
                                        "статьи 77 Трудового кодекса Российской Федерации"}}));
}

void addTrips(Company& company, const Row& employee, bool full)
{
    Rows rows(company, employee, koma::detail);
    const int count = full ? 3 : company.dice.chance(40) ? company.dice.between(1, 3) : 0;
    // Captures nothing, so it can be passed on without depending on this function's locals.
    const auto orderOn = [](const QString& number, Date on) { return "№ " + number + " от " + on.text(); };
    for (int trip = 0; trip < count; ++trip) {
        const Date first = company.dayOfService(employee, 20, 700);
        const RowId row = rows.add(
            {{koma::kuda, company.dice.oneOf({"г. Санкт-Петербург, АО «Балтийская верфь», переговоры о поставке",
                                              "г. Казань, филиал организации, проверка отчетности",
                                              "г. Екатеринбург, Арбитражный суд Свердловской области",
                                              "г. Нижний Новгород, обучение на курсах повышения квалификации"})},
             {koma::sdat, first},
             {koma::podat, first + company.dice.between(1, 6)}});
        // The order is dated three days before the trip: for a trip from the 10th, the 7th.
        company.orders.typed(first - 3, inText(koma::prikaz, row, orderOn));
    }
}

void addSickLeaves(Company& company, const Row& employee, bool full)
{
    Rows rows(company, employee, bol::detail);
    const int count = full ? 2 : company.dice.chance(45) ? company.dice.between(1, 2) : 0;
    for (int leave = 0; leave < count; ++leave) {
        const Date first = company.dayOfService(employee, 15, 600);
        const int days = company.dice.between(3, 14);
        // Both end days count, hence the minus 1: five days from the 10th end on the 14th.
        rows.add({{bol::dat1, first},
                  {bol::dat2, first + days - 1},
                  {bol::koldn, days},
                  {bol::vid, company.dice.oneOf({"Заболевание", "Уход за больным членом семьи", "Травма"})},
                  {bol::prim, "ЭЛН № 9" + company.dice.digits(11)}});
    }
}

void addAbsence(Company& company, const Row& employee, bool full)
{
    // A full file skips the roll altogether; the same test guards several lists below.
    if (!full && !company.dice.chance(6))
        return;
    const Date day = company.dayOfService(employee, 30, 500);
    Rows(company, employee, progul::detail)
        .add({{progul::sdat, day},
              {progul::podat, day},
              {progul::koldn, 1},
              {progul::prim, "Объяснительная записка не представлена, составлен акт об отсутствии на рабочем месте"}});
}

void addBenefit(Company& company, const Row& employee, bool full)
{
    if (!full && !company.dice.chance(20))
        return;
    Dice& dice = company.dice;
    // Names and grounds are matched by index, so both arrays must keep the same order and length,
    // and the kinds passed to add must stay within 0 to 2.
    constexpr const char* names[] = {"Налоговый вычет на ребенка", "Дополнительный день отдыха донору",
                                     "Компенсация проезда к месту отдыха"};
    constexpr const char* grounds[] = {"Свидетельство о рождении ребенка", "Справка о донации крови",
                                       "Заявление работника, проездные документы"};
    Rows rows(company, employee, lgo::detail);
    const auto add = [&](int kind) {
        // The date is counted back from the day after the last day: with the 31st as last day and
        // a draw of 30, it is the 2nd.
        rows.add({{lgo::lgo, names[kind]},
                  {lgo::nom, (kind == 0 ? "II-МЮ " : "№ ") + dice.digits(6)},
                  {lgo::dv, company.lastDayOf(employee) + 1 - dice.between(30, 1500)},
                  {lgo::osn, grounds[kind]}});
    };
    if (full) {
        add(0);
        add(2);
    } else {
        add(dice.between(0, 2));
    }
}

void addCombinations(Company& company, const Row& employee, bool full)
{
    if (!full && !company.dice.chance(12))
        return;
    // Adding 2 here makes the order's date, from - 2, the very day that dayOfService returned.
    const Date from = company.dayOfService(employee, full ? 150 : 30, 300) + 2; // its order two days before
    const RowId row =
        Rows(company, employee, spsovme::detail)
            .add({{spsovme::datt, from - 2},
                  {spsovme::sovdol, company.dice.oneOf({"Делопроизводитель", "Секретарь руководителя", "Архивариус"})},
                  {spsovme::per1, from},
                  {spsovme::per2, from + company.dice.between(30, 120)},
                  {spsovme::sumdop, company.dice.roubles(3000, 12000)}});
    company.orders.typed(from - 2, inField(spsovme::nom, row));
}

void addPartTimeJob(Company& company, const Row& employee)
{
    // There is no exception for a full file here: everyone takes the same roll.
    if (!company.dice.chance(8))
        return;
    const Date from = company.dayOfService(employee, 60, 700);
    // About half of these jobs get no end date, the others run for 365 days.
    Rows(company, employee, spsovmest::detail)
        .add({{spsovmest::otd, company.dice.oneOf({"Юридический отдел", "Бухгалтерия", "Отдел кадров"})},
              {spsovmest::dol, company.dice.oneOf({"Консультант", "Бухгалтер-кассир", "Инспектор по кадрам"})},
              {spsovmest::per1, from},
              {spsovmest::per2, company.dice.chance(50) ? from + 365 : Date()},
              {spsovmest::okl, company.dice.roubles(15000, 30000)}});
}

void addAchievements(Company& company, const Row& employee, bool full)
{
    if (!full && !company.dice.chance(15))
        return;
    Rows rows(company, employee, step::detail);
    for (int count = full ? 2 : 1; count > 0; --count)
        rows.add({{step::nam, company.dice.oneOf({"Почетная грамота Министерства юстиции Российской Федерации",
                                                  "Благодарность главы администрации города",
                                                  "Победитель конкурса «Лучший по профессии»",
                                                  "Занесен(а) на Доску почета организации"})},
                  {step::dat, company.lastDayOf(employee) + 1 - company.dice.between(60, 2000)}});
}

void addRank(Company& company, const Row& employee, bool full)
{
    if (!full && !company.dice.chance(10))
        return;
    Rows rows(company, employee, klass::detail);
    const auto add = [&](Date awarded, const QString& rank) {
        // The row must exist before its order is typed, as the order's text goes into that row's
        // osnov.
        const RowId row =
            rows.add({{klass::datt, awarded}, {klass::nam, rank}, {klass::nadb, company.dice.roubles(1500, 5000)}});
        company.orders.typed(awarded, inText(klass::osnov, row));
    };
    if (full) { // the lower class first, the higher some years later
        const Date later = company.lastDayOf(employee) + 1 - company.dice.between(100, 600);
        // Going back 1100 days from the later award keeps the row numbers in date order.
        add(later - 1100, "Референт государственной гражданской службы 3 класса");
        add(later, "Референт государственной гражданской службы 2 класса");
        return;
    }
    add(company.today - company.dice.between(100, 1500),
        company.dice.oneOf({"Референт государственной гражданской службы 2 класса",
                            "Советник государственной гражданской службы 3 класса", "Лейтенант запаса"}));
}

} // namespace

void addFurtherLists(Company& company)
{
    for (const RowId id : company.db.ids(from(sotr::table).where(company.workingOrFull()))) {
        const Row employee = company.db.row(sotr::table, id);
        const Date hired = employee[sotr::dattru];
        // True when the employee has a full file, as the pointer is then not null.
        const bool full = company.fullFileOf(employee);
        // All these calls draw from the same dice, so adding, dropping or moving one changes the
        // draws that the later ones get.
        addSalaries(company, employee, hired);
        addBookEntries(company, employee, hired);
        addTrips(company, employee, full);
        addSickLeaves(company, employee, full);
        addAbsence(company, employee, full);
        addBenefit(company, employee, full);
        addCombinations(company, employee, full);
        addPartTimeJob(company, employee);
        addAchievements(company, employee, full);
        addRank(company, employee, full);
    }
}

} // namespace tarvel::sample
