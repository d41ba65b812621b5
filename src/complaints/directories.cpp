/*
 * Describes the lists that a complaint's fields are filled from and turns each into a Pick, which
 * the card and the journal run later on their own selection. A description names the table, its
 * columns, the search and, for some lists, how a new row gets its code. The pairs given to picking
 * say which complaint field takes which directory field, usually a code together with its name.
 * The branch is the exception: its picker comes from desk.links, and the chosen row is written to
 * the complaint here.
 */
#include "complaints/directories.h"

#include "data/attorney.h"
#include "data/complaint_directories.h"
#include "data/complaints.h"
#include "data/correspondence.h"
#include "data/counterparties.h"
#include "data/hr.h"
#include "screens/employee_picker.h"

namespace tarvel::complaints {

namespace {

/// What every complaint directory shares: "Удалить пункт" asks and moves on to the next row whatever the answer,
/// and "Ввод" on an empty list leaves the complaint as it was.
Directory directory(QString name, QString title, const Query& rows, Columns columns, Search search, QString logText)
{
    // These are defaults that a caller may still change before it hands the directory to picking:
    // spshal10 switches blankPickWrites on, and others add newRow and steps.
    return {.name = std::move(name),
            .title = std::move(title),
            .rows = rows,
            .columns = std::move(columns),
            .search = std::move(search),
            .logText = std::move(logText),
            .blankPickWrites = false,
            .deletion = {.noMovesOn = true}};
}

// Serves both senders and recipients, whose tables have the same fields. The button action keeps a
// reference to organisations, so that object must outlive the returned directory.
Directory parties(Desk& desk, const ComplaintParties& organisations, const QString& name, const QString& title,
                  const QString& header, const QString& logText)
{
    Directory found =
        directory(name, title, from(organisations.table).orderedBy(organisations.name1),
                  {Column{organisations.name1, header}.wide(40), Column{organisations.email, "E-mail"}.wide(34)},
                  anyHolds({organisations.name1, organisations.email}), logText);
    // This is a function and not a value: it is called for each added row, so the code is worked
    // out at that moment. Rows added by hand and rows taken from the counterparties both use it,
    // which keeps them in one numbering.
    const auto numbered = withNextCode(desk.db, organisations.nnn);
    found.newRow = numbered;
    found.steps = {placing(&Frame::buttons, [&desk, &organisations, numbered](RecordList& list) {
        // The counterparty's own number goes to nnn1, while nnn stays the number within this
        // directory. For example, counterparty 812 added when the next code is 41 gets nnn 41 and
        // nnn1 812, and a complaint that picks it as sender stores 41 in notpr.
        const auto organisation = [&organisations, numbered](const Row& counterparty) {
            return numbered()
                   + Values{{organisations.name1, counterparty[prdspka::namek]},
                            {organisations.nnn1, counterparty[prdspka::nn]},
                            {organisations.email, counterparty[prdspka::email]}};
        };
        // The picker has no way out but a pick, so an empty list gives a blank row, and that is added too.
        return Items{addCounterpartyButton(list, [&desk] { return desk.links.predspk4(); }, organisation)};
    })};
    return found;
}

// The button wants a plain Row, so leaving the employee picker without a choice comes back as a
// blank one.
Row pickedEmployee(Desk& desk)
{
    return spspsh1(desk).value_or(Row());
}

/// "Из справочника" over the employee picker, and the values that it adds besides the name and the code.
FrameStep fromEmployees(const Field<QString>& fam, const Field<int>& kod, std::function<Values()> numbered,
                        std::function<Values(const Row&)> more = {})
{
    // The two fields are held by reference and must be lasting table fields. The functions
    // numbered and more are copied, because the step runs after this call has returned.
    return placing(&Frame::buttons, [&fam, &kod, numbered, more](RecordList& list) {
        const auto values = [&fam, &kod, numbered, more](const Row& employee) {
            // The test on more is needed: it is empty by default, and calling an empty
            // std::function throws.
            return numbered() + Values{{fam, sotr::fullName(employee)}, {kod, employee[sotr::nfam]}}
                   + (more ? more(employee) : Values());
        };
        return Items{addEmployeeButton(list, "Из справочника", values, pickedEmployee)};
    });
}

// The three numbered pickers share the shalisp1 table and differ in screen name and in the
// complaint fields they fill, so an executor added through one is listed in the others.
Pick numberedExecutors(Desk& desk, const QString& name, std::vector<Fill> fills)
{
    Directory executors = directory(name, "Справочник  исполнителей", from(shalisp1::table).orderedBy(shalisp1::fam),
                                    {Column{shalisp1::fam, "Исполнитель"}.wide(44)}, prefixMatch(shalisp1::fam),
                                    "справочник исполнителей жалоб и претензий");
    executors.newRow = withNextCode(desk.db, shalisp1::nnn);
    // newRow must be assigned before this line, because fromEmployees copies the function as it
    // stands now.
    executors.steps = {fromEmployees(shalisp1::fam, shalisp1::kod, executors.newRow)};
    return picking(desk, executors, std::move(fills));
}

} // namespace

Pick spshal1(Desk& desk)
{
    return picking(desk,
                   parties(desk, shalot, "spshal1", "Наименование организации отправителя", "Организация отправитель",
                           "справочник организаций отправителей"),
                   {{shall::notpr, shalot.nnn}, {shall::otpr, shalot.name1}});
}

Pick spshal5(Desk& desk)
{
    return picking(desk,
                   parties(desk, shalpol, "spshal5", "Наименование организации получателя", "Получатель жалобы",
                           "справочник получателей жалоб"),
                   {{shall::npol, shalpol.nnn}, {shall::pol, shalpol.name1}});
}

Directory executorsDirectory(Desk& desk)
{
    using namespace shalisp;
    Directory executors = directory("spshal3", "Справочник исполнителей по жалобам", from(table).orderedBy(fam),
                                    {Column{fam, "Исполнитель документа"}.wide(36), Column{email, "E-mail"}.wide(28)},
                                    anyHolds({fam, email}), "справочник исполнителей по жалобам и претензиям");
    executors.newRow = withNextCode(desk.db, nnn);
    // Passed as the extra values: besides name and code, an executor taken from the employees gets
    // the employee's e-mail, with spaces at both ends removed.
    executors.steps = {fromEmployees(fam, kod, executors.newRow, [](const Row& employee) {
        return Values{{email, employee.text(sotr::email).trimmed()}};
    })};
    return executors;
}

// Works on the shalisp table, not on the shalisp1 table of the numbered executors, so a person
// added to one list does not appear in the other.
Pick spshal3(Desk& desk)
{
    return picking(desk, executorsDirectory(desk), {{shall::nisvnu, shalisp::nnn}, {shall::isvnu, shalisp::fam}});
}

Pick spshal6(Desk& desk)
{
    return numberedExecutors(desk, "spshal6", {{shall::nisp1, shalisp1::nnn}, {shall::isp1, shalisp1::fam}});
}

Pick spshal8(Desk& desk)
{
    return numberedExecutors(desk, "spshal8", {{shall::nisp2, shalisp1::nnn}, {shall::isp2, shalisp1::fam}});
}

Pick spshal9(Desk& desk)
{
    return numberedExecutors(desk, "spshal9", {{shall::nisp3, shalisp1::nnn}, {shall::isp3, shalisp1::fam}});
}

Pick spshal4(Desk& desk)
{
    using namespace sptnos;
    const Directory methods = directory("spshal4", "Способ отправки", from(table).orderedBy(namm),
                                        {Column{nn, "№"}.wide(6), Column{namm, "Способ отправки"}.wide(40)},
                                        anyHolds({namm}), "справочник способов отправки");
    return picking(desk, methods, {{shall::nspoot, nn}, {shall::spoot, namm}});
}

Pick spshal10(Desk& desk)
{
    using namespace spmest;
    Directory places = directory("spshal10", "Справочник Местонахождений оригинала", from(table).orderedBy(mamm),
                                 {Column{nn, "Код"}.wide(6), Column{mamm, "Наименование"}.wide(40)}, anyHolds({mamm}),
                                 "справочник местонахождений оригинала");
    // Overrides the shared default: a pick from an empty list clears both the location's code and
    // its name.
    places.blankPickWrites = true;
    return picking(desk, places, {{shall::nmesto, nn}, {shall::mesto, mamm}});
}

Pick spshal7(Desk& desk)
{
    using namespace shalres;
    const Directory results = directory("spshal7", "Результат рассмотрения", from(table).orderedBy(rez),
                                        {Column{rez, "Результат рассмотрения"}.wide(50)}, anyHolds({rez}),
                                        "справочник результатов рассмотрения жалоб");
    // One field is filled and not a pair: the complaint stores the wording of the result without a
    // code.
    return picking(desk, results, {{shall::result, rez}});
}

Pick spshal2(Desk& desk)
{
    using namespace shalpod;
    Directory signatures = directory("spshal2", "Подпись", from(table).orderedBy(podp),
                                     {Column{nnn, "№"}.wide(6), Column{podp, "Подпись"}.wide(44)}, prefixMatch(podp),
                                     "справочник подписей");
    signatures.newRow = withNextCode(desk.db, nnn);
    // Both tables have a podp. The unqualified one is the directory's, so the shall prefix on the
    // target has to stay.
    return picking(desk, signatures, {{shall::npodp, nnn}, {shall::podp, podp}});
}

Pick spruffs(Desk& desk)
{
    return [&desk](Selection& complaints) {
        // The id is taken before the picker opens, so the branch goes to the complaint that the
        // pick began on, even if the current row changes meanwhile.
        const RowId complaint = complaints.currentId();
        // No choice becomes a blank row, which tests as false, and the complaint then keeps its
        // old branch.
        if (const Row branch = desk.links.branchPicker("spruffs").value_or(Row()))
            complaints.write(complaint, {{shall::fi, branch[spruf::naim]}, {shall::nfi, branch[spruf::nnn]}});
    };
}

} // namespace tarvel::complaints
