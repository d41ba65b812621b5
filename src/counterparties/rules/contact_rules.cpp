#include "counterparties/rules/contact_rules.h"

namespace tarvel::counterparties {

using namespace hissto;

namespace {

Date firstDayNotDue(const Workstation& ws)
{
    return ws.today() + ws.settings.opopo;
}

} // namespace

Query visibleContacts(const Workstation& ws)
{
    return from(table).where(ws.user.svrsv ? equalsInAnyCase(menager, ws.user.ispp7) : everyRow());
}

Query contactsOf(const Workstation& ws, int number)
{
    return visibleContacts(ws).where(idd == number);
}

Filter dueContacts(const Workstation& ws)
{
    return !kl && !isEmpty(datkon) && datkon < firstDayNotDue(ws);
}

bool isDue(const Workstation& ws, const Row& contact)
{
    return !contact[kl] && !contact[datkon].isEmpty() && contact[datkon] < firstDayNotDue(ws);
}

RowId addContact(Workstation& ws, const Row& counterparty)
{
    const int number = counterparty[prdspka::npor];
    const QString name = counterparty.text(prdspka::namek);
    return ws.db.numbers().insertNumbered(
        nnn, contactsOf(ws, number),
        {{idd, number}, {namkomp, name}, {dop1, name}, {menager, ws.user.ispp7}, {ispol, ws.user.ispp7}});
}

} // namespace tarvel::counterparties
