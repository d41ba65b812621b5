#pragma once

#include "data/counterparties.h"
#include "workstation/workstation.h"

#include <optional>

namespace tarvel::counterparties {

/// In the order of the kind codes.
enum class Party { Company, Person, Entrepreneur };

/// Nothing for a row whose kind code is none of the three.
std::optional<Party> partyOf(const Row& counterparty);

/// What the new-counterparty dialog asks for.
struct Newcomer {
    QString name;
    QString kindCode = prdspka::company;
    QString kindName = "Юридическое лицо";
};

bool hasNamesake(const Store& db, const Newcomer& newcomer);
/// The live row of a new counterparty. `number` comes from lastn11.
Values newRecord(const Workstation& ws, int number, const Newcomer& newcomer);

/// The named counterparties whose name or ИНН holds the text.
Filter matching(const QString& text);
/// The same, but an empty text sets no condition.
Filter matchingIfGiven(const QString& text);

/// Writes an event log row: the text, a blank and the counterparty's name.
void logAbout(Workstation& ws, const QString& event, const Row& counterparty);

/// Appends a version of a live row.
void saveVersion(Workstation& ws, const Row& live);
/// Deletes the versions that are older than the settings allow.
void purgeVersions(Workstation& ws);

/// The contracts, among those that the user may see, whose main counterparty this is.
Query contractsOf(const Workstation& ws, int number);

} // namespace tarvel::counterparties
