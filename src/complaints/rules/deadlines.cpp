#include "complaints/rules/deadlines.h"

#include "data/complaints.h"

namespace tarvel::complaints {

Query dueComplaints(const Workstation& ws, int konshal)
{
    return ws.visibleRows(shall::visibility)
        .where(!shall::zakr && !isEmpty(shall::srok) && shall::srok <= ws.today() + konshal);
}

bool isDue(const Row& complaint, Date today, int konshal)
{
    const Date deadline = complaint[shall::srok];
    return !complaint[shall::zakr] && !deadline.isEmpty() && deadline <= today + konshal;
}

Values closingStamp(const Workstation& ws)
{
    return {{shall::zakr, true}, {shall::dat2, ws.today()}, {shall::isp2, ws.user.usid}};
}

} // namespace tarvel::complaints
