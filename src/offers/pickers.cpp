#include "offers/pickers.h"

namespace tarvel::offers {

namespace {

Pick nothing()
{
    return [](Selection&) {};
}

} // namespace

Pick sender(Desk&)
{
    return nothing();
}
Pick recipient(Desk&)
{
    return nothing();
}
Pick predsso3(Desk&)
{
    return nothing();
}
Pick predsso4(Desk&)
{
    return nothing();
}
Pick sptnos8(Desk&)
{
    return nothing();
}
Pick spruffo(Desk&)
{
    return nothing();
}
Pick spmesto77(Desk&)
{
    return nothing();
}
Pick predsvd1(Desk&)
{
    return nothing();
}
Pick predspd1(Desk&)
{
    return nothing();
}
Pick spress(Desk&)
{
    return nothing();
}
Pick spkress(Desk&)
{
    return nothing();
}
Pick spfdok(Desk&)
{
    return nothing();
}

int predsso2(Desk&)
{
    return 0;
}

} // namespace tarvel::offers
