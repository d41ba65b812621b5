/*
 * Offers employee pickers over the `sotr` table, and turns a picked row into a name or into a new
 * directory row. `predssodv` and `spspsh1` build a Directory and pass it to `pick`, while
 * `staffToPick` only returns the declaration for a caller to open. A pick without a result becomes
 * a blank Row, which the name functions and the adding button then receive like any other.
 */
#include "screens/employee_picker.h"

#include "data/hr.h"
#include "screens/search.h"

namespace tarvel {

namespace {

/// "Поиск по": the value begins with the text, or is a beginning of it, as the letters are written.
SearchMode byStart(const QString& caption, const Field<QString>& field)
{
    return {caption, prefixMatch(field)};
}

} // namespace

Row predssodv(Desk& desk)
{
    // One expression serves both the sorting and the search, so the surname, first name and
    // patronymic are matched as a single text.
    const Expr<QString> fullName = sotr::family + " " + sotr::name + " " + sotr::name1;
    const Directory employees{
        .name = "predssodv",
        .title = "Выбор сотрудника",
        .rows = from(sotr::table).where(!sotr::his && isEmpty(sotr::duvol)).orderedBy(fullName),
        .columns = {Column{employeeName, "ФИО"}.wide(32), Column{sotr::doltru, "Должность"}.wide(24),
                    Column{sotr::spod, "Подразделение"}.wide(24)},
        .search = anyContains({fullName, sotr::doltru, sotr::spod}),
        .access = Access::readOnly(),
    };
    return pick(desk, employees).value_or(Row());
}

Directory staffToPick(Desk& desk, const QString& screenName, const QString& logText, SearchChoice choice)
{
    using namespace sotr;
    // Worked out once, when the directory is declared, and copied into the step below, which may
    // run after this function has returned.
    const Filter ownStaff = sameName(nfil, desk.settings.upravl);
    return {
        .name = screenName,
        .title = "Справочник Сотрудников",
        .rows = from(table).where(!his).orderedBy(Order(family).then(sotr::name).then(name1)),
        .columns = {Column{family, "Фамилия"}.wide(18), Column{sotr::name, "Имя"}.wide(14),
                    Column{name1, "Отчество"}.wide(16), Column{kab, "Кабинет"}.wide(8),
                    Column{tel, "Телефон городской"}.wide(14), Column{tel1, "Телефон местный"}.wide(13)},
        .opening = isEmpty(duvol),
        .logText = logText,
        .access = Access::readOnly(),
        .escapeCloses = false,
        .hasCloseBox = false,
        .steps = {[ownStaff, choice](Frame& frame, RecordList& list) {
            // The "фамилии" given to the panel below repeats the first mode's caption; keep the
            // two the same when renaming.
            const std::vector<SearchMode> modes{byStart("фамилии", family), byStart("имени", sotr::name),
                                                byStart("отчеству", name1)};
            auto* panel = new SearchPanel(list, modes, "фамилии", {.typedChoice = choice == SearchChoice::Typed});
            frame.filters = {panel->item(), Stretch{}, list.allRecordsButton(ownStaff)};
        }},
    };
}

std::optional<Row> spspsh1(Desk& desk)
{
    // `value_or` unwraps the pick and the return type wraps it again, so the result is never
    // `nullopt`; callers must look at the row itself to see whether somebody was picked.
    return pick(desk, staffToPick(desk, "spspsh1", "выбор сотрудника")).value_or(Row());
}

QString employeeName(const Row& employee)
{
    // `simplified` closes the gap that a missing part leaves: "Иванов", "" and "Петрович" give
    // "Иванов Петрович".
    return QStringList{employee[sotr::family], employee[sotr::name], employee[sotr::name1]}.join(u' ').simplified();
}

QString shortName(const Row& employee)
{
    QString name = employee.text(sotr::family).trimmed();
    for (const auto* part : {&sotr::name, &sotr::name1}) {
        const QString given = employee.text(*part).trimmed();
        // `front` needs a non-empty string. Trimming first means that a name of blanks is skipped
        // too, so "Иванов", " " and "Петрович" give "Иванов П".
        if (!given.isEmpty())
            name += u' ' + given.front();
    }
    return name;
}

Button& addEmployeeButton(RecordList& list, const QString& caption, std::function<Values(const Row&)> values,
                          std::function<Row(Desk&)> choose)
{
    // Wrapping the result makes an optional that always holds a row, even a blank one, so
    // `addChosenButton` never gets an empty choice from here.
    const auto chosen = [&list, choose = std::move(choose)] { return std::optional(choose(list.desk())); };
    return list.addChosenButton(caption, chosen, std::move(values), employeeName).withIcon("person-plus");
}

} // namespace tarvel
