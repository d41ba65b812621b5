/*
 * Describes the directories of authorities and of kinds of offence, and turns each into a pick for
 * the fine card and the journal. A pick opens its directory and copies the chosen row into the
 * fine by pairs of fields.
 */
#include "fines/directories.h"

#include "data/fines.h"
#include "screens/picker.h"

namespace tarvel::fines {

namespace {

Directory authorities(Desk& desk)
{
    return {
        .name = "sporg",
        .title = "Справочник органов",
        .rows = from(sporg::table).orderedBy(sporg::org),
        .columns = {Column{sporg::org, "Орган"}.wide(40)},
        .search = anyContains({sporg::org}),
        .newRow = withNextCode(desk.db, sporg::norg),
    };
}

Directory kinds(Desk& desk)
{
    return {
        .name = "spvid",
        .title = "Справочник видов нарушений",
        .rows = from(spvid::table).orderedBy(spvid::vid),
        .columns = {Column{spvid::vid, "Вид нарушения"}.wide(40)},
        .search = anyContains({spvid::vid}),
        .newRow = withNextCode(desk.db, spvid::nvid),
    };
}

} // namespace

Pick authorityPick(Desk& desk)
{
    // Code and name are written together; copying just one would leave the fine's text and its
    // code pointing at different authorities.
    return picking(desk, authorities(desk), {{shtr::norg, sporg::norg}, {shtr::org, sporg::org}});
}

Pick kindPick(Desk& desk)
{
    return picking(desk, kinds(desk), {{shtr::nvid, spvid::nvid}, {shtr::vid, spvid::vid}});
}

} // namespace tarvel::fines
