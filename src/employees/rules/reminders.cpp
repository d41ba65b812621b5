/*
 * Defines the reminders as a table of checks and finds the rows that are due for each. The rule
 * for being due exists twice: dueDate expresses it as a query filter for dueRows, and isDue
 * applies it to a loaded row for subjectOf and dueDateOf. A change to one needs the same change in
 * the other, and both sides must get the same day and lead days, or a listed row may have no due
 * date to show. The purge of old employee versions stands apart from the checks.
 */
#include "employees/rules/reminders.h"

#include "data/hr_reminders.h"
#include "data/settings.h"
#include "workstation/history.h"

namespace tarvel::employees {

namespace {

// One row of the medical book holds all these dates, and any of them can make it due. The labels
// tell what a date means here; field names such as nach or period1 do not.
const Dated medicalBook[] = {
    {medk::entero, "энтеробиоз"},
    {medk::nach, "терапевт"},
    {medk::okonch, "флюорография"},
    {medk::period1, "дерматовенеролог"},
    {medk::period2, "гельминтозы"},
    {medk::sanbak, "бактериологическое исследование"},
    {medk::lor, "отоларинголог"},
    {medk::stomat, "стоматолог"},
    {medk::stafil, "стафилококк"},
    {medk::priv1, "дополнительное обследование 1"},
    {medk::priv2, "дополнительное обследование 2"},
    {medk::priv3, "дополнительное обследование 3"},
    {medk::datt1, "гигиеническая аттестация"},
};

// clang-format off
const ReminderCheck checks[] = {
    {.name = "opsob", .title = "Напоминание о событиях", .isOn = opomed::kl3, .leadDays = opomed::za3,
     .table = sobit::table, .dates = {{sobit::dat, "событие"}}, .detail = &sobit::detail, .closed = &sobit::zak,
     .needsDate = false, .about = &sobit::sob},
    {.name = "medobnap", .title = "Напоминание о медицинских обследованиях", .isOn = opomed::kl4,
     .leadDays = opomed::za4, .table = medob::table, .dates = {{medob::srokdsp, "срок действия справки"}},
     .detail = &medob::detail, .closed = &medob::ned, .needsDate = false, .about = &medob::medob, .isIn28 = false},
    {.name = "mednap", .title = "Напоминание по медицинским книжкам", .isOn = opomed::kl, .leadDays = opomed::za,
     .table = medk::table, .dates = {std::begin(medicalBook), std::end(medicalBook)}, .detail = &medk::detail,
     .closed = &medk::zak},
    {.name = "attnap", .title = "Напоминание об аттестации", .isOn = opomed::kl5, .leadDays = opomed::za5,
     .table = attest::table, .dates = {{attest::srok, "срок действия аттестации"}}, .detail = &attest::detail,
     .closed = &attest::ned, .needsDate = false, .about = &attest::svatt, .isIn28 = false},
    {.name = "tbnap", .title = "Напоминание об инструктажах по технике безопасности", .isOn = opomed::kl6,
     .leadDays = opomed::za6, .table = intb::table, .dates = {{intb::datsle, "следующий инструктаж"}},
     .detail = &intb::detail, .about = &intb::svintb, .isIn28 = false},
    {.name = "otnap", .title = "Напоминание об отпусках", .isOn = opomed::kl7, .leadDays = opomed::za7,
     .table = otpusk1::table, .dates = {{otpusk1::nach, "начало отпуска"}}, .detail = &otpusk1::detail,
     .closed = &otpusk1::ned, .needsDate = false, .about = &otpusk1::vidot, .isIn28 = false},
    {.name = "povnap", .title = "Напоминание о повышении квалификации", .isOn = opomed::kl1, .leadDays = opomed::za1,
     .table = povkv::table, .dates = {{povkv::datoksv, "следующее повышение квалификации"}},
     .detail = &povkv::detail, .about = &povkv::svedpov},
    {.name = "pernap", .title = "Напоминание о переподготовке", .isOn = opomed::kl2, .leadDays = opomed::za2,
     .table = perepod::table, .dates = {{perepod::datoksv, "следующая переподготовка"}}, .detail = &perepod::detail,
     .about = &perepod::svpere},
    {.name = "dniron", .title = "Напоминание о днях рождения", .isOn = nap::kl, .leadDays = nap::kol,
     .table = sotr::table, .dates = {{sotr::drosh, "день рождения"}}, .isYearly = true},
    {.name = "regnap", .title = "Напоминание об окончании срока регистрации", .isOn = nap::kl1, .leadDays = nap::kol1,
     .table = sotr::table, .dates = {{sotr::regsrok, "окончание срока регистрации"}}},
    {.name = "patnap", .title = "Напоминание об окончании срока патента", .isOn = nap::kl2, .leadDays = nap::kol2,
     .table = sotr::table, .dates = {{sotr::patsrok, "окончание срока патента"}}},
    {.name = "pasnap", .title = "Напоминание о замене паспорта", .isOn = nap::kl5, .leadDays = nap::kol5,
     .table = sotr::table, .dates = {{sotr::dprz, "замена паспорта"}}, .isIn28 = false},
    {.name = "vodnap", .title = "Напоминание об окончании срока водительского удостоверения", .isOn = nap::kl3,
     .leadDays = nap::kol3, .table = sotr::table, .dates = {{sotr::voditpo, "окончание водительского удостоверения"}}},
    {.name = "dognap", .title = "Напоминание об окончании срока трудового договора", .isOn = nap::kl4,
     .leadDays = nap::kol4, .table = sotr::table, .dates = {{sotr::sdtru, "окончание срока трудового договора"}}},
};
// clang-format on

QString monthAndDay(Date date)
{
    // Cuts the year off an ISO date: 2024-03-07 becomes "03-07". The zero padding makes text
    // comparison follow the calendar.
    return date.iso().mid(5);
}

/// A birthday stored as 29 February is kept on 28 February.
Filter birthdayWithin(const Expr<Date>& birth, Date from, Date to)
{
    // Month and day alone cannot express a window of a year or more. From 10 March 2024 to 5
    // January 2026 they would read "03-10" to "01-05" and lose the birthdays in February.
    if (to >= Date(from.toQDate().addYears(1)))
        return everyRow();
    const QString first = monthAndDay(from);
    const QString last = monthAndDay(to);
    // From 25 December with 10 lead days the window ends on 4 January, so "12-25" is greater than
    // "01-04" and a plain range would be empty. Such a window is taken as two pieces, the end of
    // one year or the start of the next.
    const bool wraps = to.year() != from.year();
    const Expr<QString> day = monthAndDayOf(birth);
    const Filter within = wraps ? day >= first || day <= last : between(day, first, last);
    const QString leapKept = "02-28";
    // Rows of 29 February are taken out of the ordinary comparison and follow 28 February alone. A
    // window from 20 to 28 February includes them; one that opens on 29 February does not, as
    // their day has passed.
    const bool keptWithin = wraps ? leapKept >= first || leapKept <= last : leapKept >= first && leapKept <= last;
    const Filter leap = day == QString("02-29");
    return (!leap && within) || (keptWithin ? leap : noRow());
}

bool isDue(const ReminderCheck& check, Date date, Date today, int leadDays)
{
    if (date.isEmpty())
        return !check.needsDate;
    // The stored birth date gives way to its next return. For 15 March, 5 lead days make it due
    // from 10 March on, and 4 lead days from 11 March on.
    if (check.isYearly)
        date = nextBirthday(date, today);
    // There is no lower limit, so a date that does not repeat stays due after it has passed.
    return date - leadDays <= today;
}

Filter dueDate(const ReminderCheck& check, const Dated& dated, Date today, int leadDays)
{
    const Field<Date>& date = dated.field;
    const Filter filled = check.needsDate ? !isEmpty(date) : everyRow();
    // Negative lead days would put the window's end before its start. No row is the answer that
    // isDue gives too, since the next birthday is never before today.
    if (check.isYearly)
        return filled && (leadDays < 0 ? noRow() : birthdayWithin(date, today, today + leadDays));
    return filled && date <= today + leadDays;
}

} // namespace

// The pointers lead into the static table above, so they stay valid for the whole run and the
// caller must not delete them.
std::vector<const ReminderCheck*> reminderChecks(Release release)
{
    std::vector<const ReminderCheck*> shown;
    for (const ReminderCheck& check : checks)
        if (check.isIn28 || release != Release::V28)
            shown.push_back(&check);
    return shown;
}

Query dueRows(const Workstation& ws, const ReminderCheck& check, int leadDays)
{
    // Each date adds its rows by "or", so one due date is enough; the branch and the closed mark
    // are applied once, to the whole.
    Filter anyDue = noRow();
    for (const Dated& dated : check.dates)
        anyDue = anyDue || dueDate(check, dated, ws.today(), leadDays);
    const Filter open = check.closed ? !*check.closed : everyRow();
    // The two sides use different settings: a personnel-file row is compared with basaooo, while
    // the employee's own row is tested with upravl.
    const Filter ofBranch =
        check.detail ? check.detail->nfil == ws.settings.basaooo : sotr::working(ws.settings.upravl);
    return from(check.table).where(ofBranch && open && anyDue);
}

QString subjectOf(const ReminderCheck& check, const Row& row, Date today, int leadDays)
{
    if (check.about)
        return row.text(*check.about);
    // Several dates may be due at once, in which case their labels are joined in table order, for
    // example "терапевт, стоматолог".
    QStringList due;
    for (const Dated& dated : check.dates)
        if (isDue(check, row[dated.field], today, leadDays))
            due += dated.label;
    return due.join(", ");
}

Date dueDateOf(const ReminderCheck& check, const Row& row, Date today, int leadDays)
{
    // The optional separates "nothing due so far" from an empty date that is itself due, which
    // happens where needsDate is false.
    std::optional<Date> first;
    for (const Dated& dated : check.dates) {
        Date date = row[dated.field];
        if (!isDue(check, date, today, leadDays))
            continue;
        // Makes the result the coming birthday, not the date of birth.
        if (check.isYearly)
            date = nextBirthday(date, today);
        if (!first || date < *first)
            first = date;
    }
    return first.value_or(Date());
}

Date nextBirthday(Date birth, Date today)
{
    if (birth.isEmpty())
        return {};
    const int day = birth.month() == 2 && birth.day() == 29 ? 28 : birth.day();
    const Date thisYear(today.year(), birth.month(), day);
    // The comparison is strict, so a birthday today is returned as today. For a birth on 29
    // February and today 1 March 2024, 28 February 2024 has passed and the answer is 28 February
    // 2025.
    return thisYear < today ? Date(today.year() + 1, birth.month(), day) : thisYear;
}

Row employeeOf(const Store& db, int nfam)
{
    // Older versions of employees are kept in the same table, so the `his` condition is needed to
    // get the current row.
    return db.first(from(sotr::table).where(sotr::nfam == nfam && !sotr::his));
}

// Vacancies carry the `his` mark just as old versions do, so it cannot tell them apart; the
// condition on nfam is what spares the vacancies.
void purgeHistory(Workstation& ws)
{
    const Row settings = ws.db.first(nast::table);
    if (!settings[nast::ochs])
        return;
    // The window opens on the oldest version there is, so every version older than the days kept is in it.
    employeeVersions.purge(ws, settings[nast::ochs1], sotr::nfam != 0);
}

} // namespace tarvel::employees
