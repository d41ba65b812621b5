#include "complaints/rules/deadlines.h"

#include "data/complaints.h"

namespace tarvel::complaints {

Query dueComplaints(const Workstation& ws, int konshal)
{
    // The deadline first: it is cheap and leaves out nearly every complaint, while the sight compares five names.
    return from(shall::table)
        .where(!shall::zakr && !isEmpty(shall::srok) && shall::srok <= ws.today() + konshal)
        .where(ws.maySee(shall::visibility));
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
