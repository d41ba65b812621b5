/*
 * Fills the tables behind the personnel reminders with invented rows for employees already in the
 * database. addReminderRows walks the selected employees and hands each one to a helper per kind
 * of record; the helpers roll the company's dice, build rows on the common fields from ownedBy and
 * insert them. An employee with a full file gets a fixed, evenly spaced history in most helpers,
 * while the others get rows by chance. Dates due come mostly from anyTerm, so that few of them are
 * pressing at once. The employees, with their dates of hire and dismissal, must exist before this
 * runs.
 */
#include "data/hr_reminders.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

// Stored in each row built by ownedBy; the employee's own row is not asked for a branch.
constexpr int ourBranch = 1;

// Builds the fields that every detail table here shares: the employee's key, the row's number
// within that employee's rows, the full name and the branch. Callers count the number from 1
// separately for each table and append their own fields with +.
Values ownedBy(const DetailRow& detail, const Row& employee, int number)
{
    return {{detail.nn, employee[sotr::nfam]},
            {detail.nn1, number},
            {detail.sot, sotr::fullName(employee)},
            {detail.nfil, ourBranch}};
}

/// A date that has come, is near, or lies well ahead: most rows are not due.
Date anyTerm(Company& company)
{
    // The second roll is made only when the first fails, so its odds apply to what is left.
    // Nothing falls between 15 and 29 days ahead: a term is either near, at most 14 days away, or
    // at least 30 days off.
    Dice& dice = company.dice;
    if (dice.chance(6))
        return company.today - dice.between(1, 40);
    if (dice.chance(8))
        return company.today + dice.between(0, 14);
    return company.today + dice.between(30, 700);
}

// Adds at most one event. A full file is certain to get it, because the test short-circuits before
// the dice are rolled.
void addEvents(Company& company, const Row& employee, bool full)
{
    if (!full && !company.dice.chance(15))
        return;
    // Within the employment: a dismissed employee's events fell while they worked.
    const Date hired = employee[sotr::dattru];
    // A term from anyTerm may lie up to 40 days back, so it is raised to the date of hire when
    // that is later. For someone hired 5 days ago, a term drawn 30 days ago becomes the day of
    // hire.
    const Date date =
        employee[sotr::duvol].isEmpty() ? std::max(anyTerm(company), hired) : company.dayOfService(employee, 1, 700);
    // Only an event before today can be closed, and then by a roll; one dated today or later stays
    // open.
    company.db.insert(
        sobit::table,
        ownedBy(sobit::detail, employee, 1)
            + Values{{sobit::sob,
                      company.dice.oneOf({"Окончание испытательного срока", "Продление срочного договора",
                                          "Выход из отпуска по уходу за ребенком", "Вручение награды", "Аттестация"})},
                     {sobit::dat, date},
                     {sobit::zak, date < company.today && company.dice.chance(50)}});
}

void addMedicalBook(Company& company, const Row& employee, bool full)
{
    if (!full && !company.dice.chance(30))
        return;
    // Counted back from the last day of service, not from today, so the book of a dismissed
    // employee was issued before they left. The same day serves as both dates of issue, while the
    // four terms below are drawn separately and come due independently.
    const Date issued = company.lastDayOf(employee) + 1 - company.dice.between(100, 1500);
    company.db.insert(medk::table, ownedBy(medk::detail, employee, 1)
                                       + Values{{medk::datt3, issued},
                                                {medk::datt2, issued},
                                                {medk::nach, anyTerm(company)},
                                                {medk::okonch, anyTerm(company)},
                                                {medk::period1, anyTerm(company)},
                                                {medk::datt1, anyTerm(company)}});
}

void addExaminations(Company& company, const Row& employee, bool full)
{
    // A full file has exactly three examinations. For the others the draw may be 0, and then the
    // loop adds nothing.
    const int count = full ? 3 : company.dice.between(0, 2);
    for (int number = 1; number <= count; ++number) {
        // A full file's examinations a year apart, the latest last.
        const Date held = full ? company.lastDayOf(employee) - 365 * (count - number) - company.dice.between(10, 200)
                               : company.today - company.dice.between(30, 900);
        // Only the row with the highest number keeps a live term from anyTerm. The earlier ones
        // are closed and carry a term of one year after they were held. With a full file the dates
        // rise with the numbers: the steps are 365 days and the random part varies by at most 190,
        // so neighbours stay at least 175 days apart.
        const bool isLast = number == count;
        company.db.insert(medob::table,
                          ownedBy(medob::detail, employee, number)
                              + Values{{medob::medob, company.dice.oneOf({"Периодический медицинский осмотр",
                                                                          "Предварительный медицинский осмотр",
                                                                          "Психиатрическое освидетельствование"})},
                                       {medob::datob, held},
                                       {medob::mestoob, "ГБУЗ «Городская поликлиника № "
                                                            + QString::number(company.dice.between(1, 40)) + "»"},
                                       {medob::zakvra, "Годен"},
                                       {medob::sernom, company.dice.digits(6)},
                                       {medob::srokdsp, isLast ? anyTerm(company) : held + 365},
                                       {medob::ned, !isLast}});
    }
}

/// `replaced`: a later attestation has taken its place, so it is closed and reminds of nothing.
void addAttestation(Company& company, const Row& employee, int number, Date held, Date next, bool replaced = false)
{
    // The date of the document equals the date held, and `replaced` goes straight into the closing
    // flag, so a caller that passes true must also add the later attestation.
    company.db.insert(attest::table, ownedBy(attest::detail, employee, number)
                                         + Values{{attest::svatt, "Аттестация на соответствие занимаемой должности"},
                                                  {attest::datat, held},
                                                  {attest::reshkom, "Соответствует занимаемой должности"},
                                                  {attest::ndoc, QString::number(company.dice.between(1, 90))},
                                                  {attest::datdoc, held},
                                                  {attest::osnov, "Приказ о проведении аттестации"},
                                                  {attest::srok, next},
                                                  {attest::ned, replaced}});
}

// Gives a full file the number of attestations it asks for, and anyone else at most one, by
// chance.
void addAttestations(Company& company, const Row& employee)
{
    if (const FullFile* file = company.fullFileOf(employee)) { // evenly over the service, each due at the next
        const Date hired = employee[sotr::dattru];
        // Length of service in days, up to the last day for a dismissed employee, so that no
        // attestation falls after it.
        const int served = company.lastDayOf(employee) - hired;
        const int count = file->attestations;
        // Divides the service into count + 1 equal parts and puts an attestation at the end of
        // each part but the last. With 1000 days served and 3 attestations they fall on days 250,
        // 500 and 750. The product is taken in 64 bits so that it cannot overflow before the
        // division, which rounds down.
        const auto heldOn = [&](int number) { return hired + int(qint64(served) * number / (count + 1)); };
        // Each attestation but the last is due on the day the next was held and is closed by it.
        // The last stays open and is due one part later: in the example of 1000 days, on day 1000.
        // A count of 0 adds nothing.
        for (int number = 1; number <= count; ++number)
            addAttestation(company, employee, number, heldOn(number),
                           number < count ? heldOn(number + 1) : heldOn(number) + served / (count + 1), number < count);
        return;
    }
    if (!company.dice.chance(25))
        return;
    // The next date is raised to the day held if anyTerm draws an earlier one, so an attestation
    // is never due before it took place.
    const Date held = company.dayOfService(employee, 60, 1400);
    addAttestation(company, employee, 1, held, std::max(anyTerm(company), held));
}

void addBriefings(Company& company, const Row& employee, Date hired)
{
    // Those hired this half-year are still in the journals of introductory and primary briefings.
    const bool isNew = hired > company.today - 182;
    // The introductory briefing falls on the day of hire and has no next date, as it is not
    // repeated. It is closed once the employee has served 182 days.
    company.db.insert(intb::table,
                      ownedBy(intb::detail, employee, 1)
                          + Values{{intb::svintb, "Вводный инструктаж"}, {intb::datpro, hired}, {intb::zak, !isNew}});
    // The draw reaches 190 days while the next briefing is due after 182, and those eight days of
    // difference are what let a next date fall before today.
    const Date last = company.dayOfService(employee, 1, 190); // now and then one is overdue
    company.db.insert(intb::table, ownedBy(intb::detail, employee, 2)
                                       + Values{{intb::svintb, "Повторный инструктаж на рабочем месте"},
                                                {intb::datpro, last},
                                                {intb::datsle, last + 182}});
    if (isNew) {
        // Takes number 3 because 1 and 2 are already used for this employee in the same table.
        company.db.insert(intb::table, ownedBy(intb::detail, employee, 3)
                                           + Values{{intb::svintb, "Первичный инструктаж на рабочем месте"},
                                                    {intb::datpro, hired},
                                                    {intb::datsle, hired + 182}});
    }
}

void addTraining(Company& company, const Row& employee, bool full)
{
    Dice& dice = company.dice;
    // One past the last day of service, so a draw of 30 days ends the course 29 days before that
    // last day.
    const Date until = company.lastDayOf(employee) + 1;
    // The bound is worked out again before each pass, so for an ordinary employee the dice are
    // rolled a second time after a course is added. That roll cannot add another, since the bound
    // is then at most 1.
    for (int course = 1; course <= (full ? 2 : dice.chance(12) ? 1 : 0); ++course) {
        // With a full file the first course is pushed back by another 1300 days. It ends 1330 to
        // 2500 days before `until` and the second 30 to 1200, so the two never overlap or change
        // places.
        const Date end = until - dice.between(30, 1200) - (full ? 1300 * (2 - course) : 0);
        company.db.insert(povkv::table,
                          ownedBy(povkv::detail, employee, course)
                              + Values{{povkv::svedpov, dice.oneOf({"Охрана труда", "Кадровое делопроизводство",
                                                                    "Договорная работа", "Пожарная безопасность"})},
                                       {povkv::sdat, end - 4},
                                       {povkv::datpov, end},
                                       {povkv::vidpov, "Краткосрочное обучение"},
                                       {povkv::namuch, "Учебный центр «Профессионал»"},
                                       {povkv::viddoc, "Удостоверение"},
                                       {povkv::nom, dice.digits(6)},
                                       {povkv::datt, end},
                                       {povkv::datoksv, Date(end.toQDate().addYears(3))}});
    }
    // Retraining is independent of the courses above. Its term is five years, about 1826 days, and
    // the end may lie up to 1900 days back, so a few of the oldest have already run out.
    if (full || dice.chance(4)) {
        const Date end = until - dice.between(60, 1900);
        company.db.insert(perepod::table, ownedBy(perepod::detail, employee, 1)
                                              + Values{{perepod::svpere, "Управление персоналом"},
                                                       {perepod::datt, end - 250},
                                                       {perepod::datpere, end},
                                                       {perepod::vidpere, "Профессиональная переподготовка"},
                                                       {perepod::namuch, "Институт дополнительного образования"},
                                                       {perepod::viddoc, "Диплом о профессиональной переподготовке"},
                                                       {perepod::nomer, dice.digits(8)},
                                                       {perepod::datta, end},
                                                       {perepod::osnov, "Приказ о направлении на обучение"},
                                                       {perepod::datoksv, Date(end.toQDate().addYears(5))}});
    }
}

/// The terms kept on the employee: a fixed-term contract now and then, a driving licence, and the passport's
/// replacement at 45.
void addDocumentTerms(Company& company, const Row& employee, bool full)
{
    Dice& dice = company.dice;
    // The fields are gathered first and written in one update; if no roll adds any, the employee's
    // row is not touched.
    Values terms;
    if (!full && dice.chance(15))
        terms.push_back({sotr::sdtru, company.today + dice.between(-10, 400)});
    if (full || dice.chance(20)) {
        terms.push_back({sotr::voditser, dice.digits(4)});
        terms.push_back({sotr::voditnom, dice.digits(6)});
        terms.push_back({sotr::voditpo, company.today + dice.between(-30, 3600)});
    }
    // The date is stored only while it is still ahead. Someone born in 1990 gets the same day of
    // 2035, and someone already past 45 gets nothing.
    const QDate born = employee[sotr::drosh].toQDate();
    if (const Date replaced(born.addYears(45)); replaced > company.today)
        terms.push_back({sotr::dprz, replaced});
    if (!terms.empty())
        company.db.update(employee.id(), terms);
}

void addVacation(Company& company, const Row& employee)
{
    if (!company.dice.chance(35))
        return;
    const Date start = company.today + company.dice.between(-20, 200);
    // Both day counts below take this value. The last day counts as part of the vacation, hence
    // the minus one: 14 days from the 1st end on the 14th. A vacation that began before today is
    // marked closed even if it still runs.
    const int days = company.dice.chance(50) ? 14 : 28;
    company.db.insert(otpusk1::table, ownedBy(otpusk1::detail, employee, 1)
                                          + Values{{otpusk1::n0, company.db.numbers().next(ln3)},
                                                   {otpusk1::vidot, "Ежегодный основной оплачиваемый"},
                                                   {otpusk1::nach, start},
                                                   {otpusk1::koldn, days},
                                                   {otpusk1::vsego, days},
                                                   {otpusk1::okonch, start + days - 1},
                                                   {otpusk1::ned, start < company.today}});
}

} // namespace

void addReminderRows(Company& company)
{
    // Takes the employees who are working or have a full file, so dismissed people appear here
    // only with full files. That is why the helpers count from the last day of service where a
    // record must fall within the employment.
    for (const RowId id : company.db.ids(from(sotr::table).where(company.workingOrFull()))) {
        const Row employee = company.db.row(sotr::table, id);
        // The pointer becomes a flag here; addAttestations looks the file up again because it
        // needs the number of attestations from it.
        const bool full = company.fullFileOf(employee);
        addEvents(company, employee, full);
        addMedicalBook(company, employee, full);
        addExaminations(company, employee, full);
        addAttestations(company, employee);
        addBriefings(company, employee, employee[sotr::dattru]);
        if (!full) // the vacations give theirs
            addVacation(company, employee);
        addTraining(company, employee, full);
        addDocumentTerms(company, employee, full);
    }
    // The two updates belong to no employee, so they are made once, after the loop.
    company.db.updateFirst({{opomed::za1, 60},
                            {opomed::za2, 60},
                            {opomed::kl3, true},
                            {opomed::za3, 7},
                            {opomed::kl4, true},
                            {opomed::za4, 30},
                            {opomed::kl5, true},
                            {opomed::za5, 30},
                            {opomed::kl6, true},
                            {opomed::za6, 7},
                            {opomed::kl7, true},
                            {opomed::za7, 14},
                            {opomed::za, 14}});
    company.db.updateFirst({{nap::kl, true},
                            {nap::kol, 3},
                            {nap::kl4, true},
                            {nap::kol4, 30},
                            {nap::kl5, true},
                            {nap::kol5, 30},
                            {nap::kol1, 14},
                            {nap::kol2, 14},
                            {nap::kol3, 14}});
}

} // namespace tarvel::sample
