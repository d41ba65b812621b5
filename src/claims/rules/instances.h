#pragma once

#include "data/claim_instances.h"
#include "workstation/workstation.h"

namespace tarvel::claims {

/// An appeal, a cassation or a supervisory appeal: its table, and the claim's own fields that keep its first row.
struct Instance {
    const InstanceTable& rows;
    int code; // 1 appeal, 2 cassation, 3 supervision
    const Field<QString>& nam;
    const Field<Date>& datt;
    const Field<QString>& mesto;
    const Field<QString>& result;
};

const Instance& appeal();
const Instance& cassation();
const Instance& supervision();
/// The three, in the card's order.
std::vector<const Instance*> instances();

/// The claim's rows of that instance, the latest first: the row that the card shows and the claim's fields hold.
Query instanceRows(const Instance& instance, int claim);

/// Readies an instance for the claim's card: a claim without a row of it gets a first one, from its own fields, keyed
/// from `lastn5`, unless the user may not change the claim. Gives how many of the claim's rows have a case number.
int prepareInstance(Workstation& ws, const Instance& instance, const Row& claim, bool mayWrite = true);
/// "+ всего", with the number after it unless it is 0.
QString rowsTotal(int withCaseNumber);

/// What the claim's own fields take from the first row of each instance. An instance without rows gives nothing.
Values firstRowsOf(const Store& db, const Row& claim);

/// The stored name of a file attached to an instance row: "photy125a40.pdf".
QString attachedName(int claim, int number, const QString& sourcePath);

/// How the text of a row's file field is opened.
enum class Opening {
    Nothing, // the field is empty
    Outside, // a stored TIFF or PDF, in the desktop's program for it
    Viewer, // any other stored file, in the program's viewer
    Link, // an http or https address, in the desktop's browser
    Refused, // anything else: a path, another scheme, a name that is not bare
};
Opening openingOf(const QString& file);

} // namespace tarvel::claims
