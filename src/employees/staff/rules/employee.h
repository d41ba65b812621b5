#pragma once

#include "data/hr.h"
#include "workstation/workstation.h"

#include <QUrl>

namespace tarvel::employees {

/// What an edit of one box of the card brings about in the rest of the row.
using Consequence = Values (*)(const Workstation&, const Row&);

/// The card's title: "Карточка сотрудника -  Иванов П. С.".
QString cardTitle(const Row& employee);

/// A name part as the card keeps it: trimmed, its first letter raised.
QString capitalised(const QString& part);
/// The three name parts capitalised, and the full name in the five cases when surname, first name and patronymic
/// are all there. `before` is the row as it was when the card showed it: the cases are worked out again only when a
/// name part or the sex has changed since, or the genitive is empty, so that hand-corrected forms stay.
Values afterName(const Workstation& ws, const Row& employee, const Row& before);
/// The same after the sex has changed, which declines the names anew.
Values afterSex(const Workstation& ws, const Row& employee);
/// The full name in the five cases, worked out from the row whatever was there.
Values declined(const Workstation& ws, const Row& employee);

/// The age in whole years on `today`, as "Полных лет" shows it: "0" without a birth date or with one still to come,
/// which another program may have stored. A birthday of 29 February comes on 1 March in other years.
QString ageOn(Date birth, Date today);
/// The age that the birth date gives, which the edit card also writes as it opens; nothing where the birth date does
/// not read as stored (`mayWriteWorkedOut`), whose age stands as it was.
Values afterBirthDate(const Workstation& ws, const Row& employee);

/// The start of the length of service at the enterprise follows the hire date.
Values afterHireDate(const Workstation& ws, const Row& employee);

/// The registration address copied over the actual one, with its country and region where the release has them.
Values actualAddressAsRegistered(const Workstation& ws, const Row& employee);

/// A rate of "100%" and, where the release has it, a share of 1, where they are blank.
Values defaultRate(const Workstation& ws, const Row& employee);

/// Whether the card shows the maiden name: the stored sex begins with "жен".
bool isWoman(const Row& employee);

/// How the card came to show an employee.
enum class Arrival { Opening, Step };

/// The union option that the card shows. On opening any text but one that begins with "нет" reads as a member, an
/// empty one too; after a step to the next or previous employee only a text that begins with "да" does.
bool isUnionMember(const Row& employee, Arrival arrival);

/// What the view card's mail button opens for the e-mail box: its first word, without a comma after it, as a new
/// letter when it is a mail address, and else as a site. Throws when it is neither.
QUrl mailOrSite(const QString& typed);

} // namespace tarvel::employees
