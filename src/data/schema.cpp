// Including a header is what adds its tables to the container.
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/card_templates.h"
#include "data/claim_directories.h"
#include "data/claim_files.h"
#include "data/claim_instances.h"
#include "data/claim_payments.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/complaint_directories.h"
#include "data/complaints.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/counterparties.h"
#include "data/counterparty_objects.h"
#include "data/courts.h"
#include "data/dictionaries.h"
#include "data/hearings.h"
#include "data/hr.h"
#include "data/hr_card.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "data/hr_journal.h"
#include "data/hr_lists.h"
#include "data/hr_orders.h"
#include "data/hr_personal.h"
#include "data/hr_record.h"
#include "data/hr_reminders.h"
#include "data/hr_vacations.h"
#include "data/mail.h"
#include "data/oferta.h"
#include "data/pretrial_claims.h"
#include "data/settings.h"
#include "data/users.h"

namespace tarvel {

// Reaching the container through this function links this file in, and with it the tables of the
// headers above; lusam alone holds just the tables whose headers some linked file includes. Tables
// join during static initialisation, so a call from another file's static initialiser may find the
// container incomplete.
const Schema& wholeSchema()
{
    // An inline variable is one object across the program, so this is the same container the
    // headers fill.
    return lusam;
}

} // namespace tarvel
