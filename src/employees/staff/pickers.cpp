/*
 * Makes pickers that fill employee fields from directories of names. `directoryOf` turns a
 * `NamePicker` record into a directory, which is then tied to target fields or, in `chooseGround`,
 * opened at once to give back the chosen text without writing it.
 */
#include "employees/staff/pickers.h"

#include "data/hr.h"
#include "screens/picker.h"

namespace tarvel::employees {

namespace {

Directory directoryOf(const NamePicker& picker)
{
    const NamedList& list = *picker.list;
    Directory directory = namesDirectory(picker.name, picker.title, list.nam, picker.header);
    // Replaces the columns and the search together, so that an entry can be found by the code that
    // is now shown.
    if (picker.showsCode) {
        directory.columns = {Column{list.nn, "Код"}.wide(8), Column{list.nam, picker.header}.wide(50)};
        directory.search = anyContains({list.nam, list.nn});
    }
    return directory;
}

const NamePicker grounds{"spovl", "Справочник оснований увольнения", &ovl, "Основание увольнения"};

} // namespace

Pick namePick(Desk& desk, const NamePicker& picker, const Field<QString>& target)
{
    // The target comes first in a fill, then the directory's field that it is taken from.
    return picking(desk, directoryOf(picker), {{target, picker.list->nam}});
}

Column pickedSince29(Desk& desk, Column column, const NamePicker& picker, const Field<QString>& target)
{
    if (desk.isRelease28())
        return column;
    return std::move(column).pickedBy(namePick(desk, picker, target));
}

Pick spovl(Desk& desk, const Field<QString>& target)
{
    return namePick(desk, grounds, target);
}

std::optional<QString> chooseGround(Desk& desk)
{
    const std::optional<Row> chosen = pick(desk, directoryOf(grounds));
    // A pick given up and an empty row both count as no choice.
    if (!chosen || !*chosen)
        return std::nullopt;
    return chosen->text(ovl.nam);
}

Pick spvus(Desk& desk)
{
    const NamePicker picker{"spvus", "Справочник военно-учетных специальностей", &vusl, "Военно-учетная специальность",
                            true};
    return picking(desk, directoryOf(picker), {{sotr::voivus, vusl.nam}, {sotr::vus, vusl.nn}});
}

} // namespace tarvel::employees
