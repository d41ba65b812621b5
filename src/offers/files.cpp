/*
 * Answers every function defined here with the same notice that the section is not available yet,
 * using none of the arguments.
 */
#include "offers/files.h"

#include "ui/messages.h"

namespace tarvel::offers {

void ofls(Desk&, Selection&, From)
{
    notice("Раздел пока недоступен");
}
void offoto(Desk&, Selection&, From)
{
    notice("Раздел пока недоступен");
}
void showOfficeFiles(Desk&, Selection&)
{
    notice("Раздел пока недоступен");
}
void vibof(Desk&, int, const QString&)
{
    notice("Раздел пока недоступен");
}

} // namespace tarvel::offers
