/*
 * Builds one filter that joins the test on is::pol by "or" with the same test on four further
 * fields, so one match is enough.
 */
#include "correspondence/rules/outgoing_filters.h"

#include "data/correspondence.h"

namespace tarvel::correspondence {

Filter recipientContains(const QString& text)
{
    Filter found = contains(is::pol, text);
    for (const Field<QString>* further : {&is::doppol1, &is::doppol2, &is::doppol3, &is::doppol4})
        found = found || contains(*further, text);
    return found;
}

} // namespace tarvel::correspondence
