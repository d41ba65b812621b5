#include "claims/court_screens.h"
#include "claims/name_lists.h"
#include "data/courts.h"
#include "screens/child_list.h"
#include "screens/printing.h"

// What a court keeps under its keys: its judges, its staff and the streets it serves.

namespace tarvel::claims {

namespace {

/// Staff and territory are kept whatever the adding right says; only deleting has a right of its own.
Access detailAccess(const Desk& desk, bool editable)
{
    return editable ? Access{.add = true, .remove = !desk.rights.courts.noDeleting, .edit = true} : Access::readOnly();
}

FrameStep courtNameAbove(const Row& court)
{
    return placing(&Frame::above, [name = court.text(dlspsud::namsud)](RecordList&) {
        return Items{input("Наименование суда", name).locked()};
    });
}

FrameStep printing(const ListLayout& layout)
{
    return placing(&Frame::buttons, [layout](RecordList& list) {
        return Items{printControls(
            {}, [&list, layout](Destination to) { printList(list.desk(), layout, list.rows().query(), to); })};
    });
}

struct Details {
    QString name;
    QString title;
    QString logText; // followed by the court's name
    const Field<int>& courtNumber;
    QString report;
};

/// One list of a court's details: `columns` over the rows under its number.
void courtDetails(Desk& desk, const Row& court, bool editable, const Details& details, Columns columns)
{
    const QString courtName = court.text(dlspsud::namsud).trimmed();
    ChildList list = ownedBy(details.courtNumber, court[dlspsud::nsud], detailAccess(desk, editable));
    list.name = editable ? details.name : details.name + "p";
    list.title = details.title;
    list.columns = columns;
    list.logText = details.logText + courtName;
    const ListLayout report{.name = details.report, .title = details.title + ". " + courtName, .columns = columns};
    list.steps = {courtNameAbove(court), printing(report)};
    showChildList(desk, list);
}

} // namespace

void dlssudyi(Desk& desk, const Row& court, bool editable)
{
    // A user who may not edit courts keeps their judges as they are, even those of a court just added.
    const Access access = desk.access(desk.rights.courts);
    ChildList list = namesAndPhones(sudyi, court[dlspsud::nono], editable && access.edit ? access : Access::readOnly());
    list.name = "dlssudyi";
    list.title = "Судьи";
    list.logText = "судьи суда " + court.text(dlspsud::namsud).trimmed();
    list.steps = {courtNameAbove(court)};
    showChildList(desk, list);
}

void dlssud(Desk& desk, const Row& court, bool editable)
{
    using namespace dlsuds;
    courtDetails(desk, court, editable, {"dlssud", "Аппарат суда", "аппарат суда ", nnsud, "apparat"},
                 {Column{zvan, "Должность"}.wide(26), Column{sud, "Фамилия"}.wide(16), Column{nam, "Имя"}.wide(12),
                  Column{nam1, "Отчество"}.wide(14), Column{tsud, "Телефон"}.wide(15), Column{fsud, "Факс"}.wide(15)});
}

void dlspod(Desk& desk, const Row& court, bool editable)
{
    using namespace dlpodved;
    courtDetails(desk, court, editable, {"dlspod", "Подведомственность", "подведомственность суда ", nnsud, "podved"},
                 {Column{ul, "Улица"}.wide(36), Column{dom, "Дом"}.wide(16)});
}

} // namespace tarvel::claims
