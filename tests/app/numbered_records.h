/*
 * Adds one record per call straight through the rules of correspondence, staff, contracts and
 * assignments, so that numbering can be tried without any screen. Where the rules only hand out a
 * number, the function stores a row bearing it; elsewhere the rules write the record and the
 * number is taken from their result or read back from the row.
 */
#pragma once

#include "assignments/rules/record.h"
#include "contracts/rules/drafting.h"
#include "contracts/rules/numbering.h"
#include "core/text.h"
#include "correspondence/rules/numbering.h"
#include "data/assignments.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "employees/staff/rules/orders.h"
#include "employees/staff/rules/staff.h"

// A new record of each numbered register, numbered as its screen numbers it. Each returns the number given.
namespace tarvel::numbered {

/// A document of organisation 1, registered by a journal opened now.
inline QString document(Workstation& ws, correspondence::Kind kind)
{
    const QString given = correspondence::takeNumber(ws.db, 1, kind, correspondence::numberingOf(ws.db, 1, kind));
    // The lambda's return type is spelled out so that the tuple carries references to the schema's
    // own table and fields, not copies.
    const auto& [table, number,
                 organisation] = [kind]() -> std::tuple<const Table&, const Field<QString>&, const Field<int>&> {
        switch (kind) {
        case correspondence::Kind::Incoming: return {vx::table, vx::nmestonah, vx::org};
        case correspondence::Kind::Outgoing: return {is::table, is::nmestonah, is::org};
        // Leaves the switch for the return below it, so that this kind yields a value too.
        case correspondence::Kind::Internal: break;
        }
        return {vnu::table, vnu::nmestonah, vnu::org};
    }();
    ws.db.insert(table, {{number, given}, {organisation, 1}});
    return given;
}

inline QString hrOrder(Workstation& ws)
{
    const RowId employee = ws.db.insert(sotr::table, {{sotr::nfil, "1"}, {sotr::family, "Иванов"}});
    return employees::registerOrder(ws, employee, employees::hiringOrder(ws.db.row(sotr::table, employee)));
}

/// Numbered on the employee's row and journalled, as the card does once the contract's details are in.
inline QString labourContract(Workstation& ws)
{
    const RowId employee = ws.db.insert(sotr::table, {{sotr::nfil, "1"}, {sotr::family, "Петров"}});
    // When no number is given, this text comes back instead, so a non-empty result alone does not
    // prove success.
    const QString number = employees::numberContract(ws, employee).value_or("нет номера");
    employees::journalContract(ws, employee);
    return number;
}

inline QString personnelNumber(Workstation& ws)
{
    Selection employees(ws.db, from(sotr::table));
    return ws.db.row(sotr::table, employees::addEmployee(ws, employees))[sotr::tn];
}

inline QString contract(Workstation& ws)
{
    Selection contracts(ws.db, from(preddog::table));
    contracts::addContract(ws, contracts);
    // A refusal's text is returned in place of a number; fullnom is read only once registration
    // has gone through.
    if (const auto refusal = contracts::registerContract(ws, contracts, contracts::RegisteredFrom::Journal))
        return *refusal;
    return contracts.current()[preddog::fullnom];
}

inline QString draftContract(Workstation& ws)
{
    Selection contracts(ws.db, from(preddog::table));
    contracts::addContract(ws, contracts);
    // Read without registering, so this is the number the contract has as soon as it is added.
    return digits(contracts.current()[preddog::nreg]);
}

inline QString legalOutgoing(Workstation& ws)
{
    const int number = assignments::nextOutgoingNumber(ws.db);
    ws.db.insert(ish::table, {{ish::npor, number}});
    return QString::number(number);
}

} // namespace tarvel::numbered
