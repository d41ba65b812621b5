/*
 * Turns the staff's successive appointments into transfer records. For each current employee,
 * every appointment after the first becomes a transfer from the one before it, with departments
 * and pay taken from the full file where there is one and made up otherwise. Each transfer is then
 * registered with an order, which the appointment cites as well, and the first one is also copied
 * onto the employee's card. Employees and their appointments must be in the database before this
 * runs.
 */
#include "core/text.h"
#include "data/hr_details.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

constexpr int ourBranch = 1;

/// The employee's appointments in the order they were made.
std::vector<Row> appointmentsOf(const Store& db, const Row& employee)
{
    return db.rows(from(dolsh::table).where(dolsh::detail.nn == employee[sotr::nfam]));
}

} // namespace

void addTransfers(Company& company)
{
    Store& db = company.db;
    Dice& dice = company.dice;
    // May be empty, which the choice of the former department below allows for.
    const std::vector<Row> departments = db.rows(from(spstpod::table));
    int id = 0;
    // A later appointment is the transfer to it, under its own order.
    for (const Row& employee : db.rows(from(sotr::table).where(!sotr::his && sotr::nfam > 0).orderedBy(sotr::nfam))) {
        const std::vector<Row> appointments = appointmentsOf(db, employee);
        // Starts at 1 because the first appointment is the hiring. Three appointments give two
        // transfers, with `nn1` 1 and 2; one or none gives no transfer.
        for (std::size_t later = 1; later < appointments.size(); ++later) {
            const Row& before = appointments[later - 1];
            const Row& after = appointments[later];
            const Date on = after[dolsh::dnaz];
            // Null for an employee without a full file. When there is one, its career is read by
            // the same index as the appointments, so the two must run in step and the career must
            // be at least as long.
            const FullFile* file = company.fullFileOf(employee);
            // A full file's career is permanent moves, each post in its department and at its pay.
            const bool temporary = !file && dice.chance(20);
            // Without a full file, each of the employee's transfers leads to the present pay and
            // department, since no earlier ones are known.
            const Money salary = file ? file->career[later].salary : Money(employee[sotr::okl]);
            const QString department = file ? file->career[later].department : employee.text(sotr::spod);
            // Three cases: the career's previous department; the same department, if there are
            // none to choose from or the dice say so; or one picked from the list. The emptiness
            // test comes first, so `pick` is never given an empty list.
            const QString formerDepartment = file ? file->career[later - 1].department
                                             : departments.empty() || dice.chance(60)
                                                 ? department
                                                 : dice.pick(departments).text(spstpod::nam);
            // Made-up former pay is 70 to 90 hundredths of the new: with 80 drawn, 50 000 now
            // means 40 000 before.
            const Money formerSalary = file ? file->career[later - 1].salary : salary.scaled(dice.between(70, 90), 100);
            // The dice are rolled while this list is built, left to right, so moving or adding a
            // roll changes the later records of this register. A permanent transfer has an empty
            // end date. `n0` runs on through the whole staff, while `nn1` starts again with each
            // employee.
            const RowId transfer = db.insert(
                perev::table, {{perev::detail.nn, employee[sotr::nfam]},
                               {perev::detail.nn1, int(later)},
                               {perev::detail.sot, sotr::fullName(employee)},
                               {perev::detail.nfil, ourBranch},
                               {perev::n0, ++id},
                               {perev::fir, later == 1},
                               {perev::vidper, temporary ? "Временный" : "Постоянный"},
                               {perev::dperev, on},
                               {perev::srokper, temporary ? on + dice.between(60, 360) : Date()},
                               {perev::svperev, dice.oneOf({"Производственная необходимость", "По заявлению работника",
                                                            "Повышение в должности", "Изменение штатного расписания"})},
                               {perev::dapri, on - dice.between(0, 5)},
                               {perev::osnov, dice.oneOf({"Заявление работника", "Служебная записка руководителя",
                                                          "Дополнительное соглашение к трудовому договору"})},
                               {perev::oldotd, formerDepartment},
                               {perev::olddol, before[dolsh::dol]},
                               {perev::oldokl, formerSalary},
                               {perev::oldktu, 1.0},
                               {perev::newotd, department},
                               {perev::newdol, after[dolsh::dol]},
                               {perev::newokl, salary},
                               {perev::nnadpro, employee[sotr::nadpro]},
                               {perev::nnadrub, employee[sotr::nadrub]},
                               {perev::newktu, 1.0}});
            // Comes after the insert because the order is registered against the transfer's row
            // id.
            const OrderBook::Ticket order =
                company.orders.registered(employees::transferOrder(employee, perev::npri, perev::dapri), transfer);
            // The appointment's `npri` field refers to the same order, so the transfer and the
            // appointment it led to agree.
            company.orders.cite(order, inField(dolsh::npri, after.id()));
            if (later == 1) { // what he was hired onto, as the first transfer keeps it
                // Read back from the table, as `oldnrub` is not among the values given above and
                // the card should match what the row holds.
                const Row first = db.row(perev::table, transfer);
                db.update(employee.id(), {{sotr::perokl, first[perev::oldokl]},
                                          {sotr::pernad, first[perev::oldnrub]},
                                          {sotr::perot, first[perev::oldotd]},
                                          {sotr::perdol, first[perev::olddol]}});
            }
        }
    }
    // The last number used, or 0 if nobody was transferred.
    company.setCounter(ln2, id);
}

} // namespace tarvel::sample
