#include "correspondence/searches.h"

#include "data/correspondence.h"
#include "screens/search.h"

namespace tarvel::correspondence {

namespace {

using Criteria = std::vector<Value>;
const Kept<Criteria> incomingCriteria;
const Kept<Criteria> outgoingCriteria;

} // namespace

std::optional<Filter> poiskvra(Desk& desk)
{
    using namespace vx;
    ExtendedSearch search("poiskvra", "Расширенный поиск по входящим");
    search.range<Date>("Дата регистрации", datt);
    search.range<Date>("Дата исходящего", datish);
    search.range<Date>("Дата получения исполнителем", dapo);
    search.range<Date>("Дата резолюции", dresol);
    search.range<Date>("Дата исх. организации", nashdat);
    search.range<Date>("Дата контроля", dkk);
    search.range<Date>("Дата исполнения", dsnk);
    search.startColumn();
    search.text("Носитель", nosit);
    search.text("Тип документа", tip);
    search.text("Отправитель", otpr);
    search.text("Получатель", pol);
    search.text("Наименование документа", dop5);
    search.text("Исполнитель", dop6);
    search.text("Резолюция", dop4);
    search.text("Отметка об исполнении", otmet);
    search.text("Местонахождение", mestonah);
    search.text("Краткое содержание", tema);
    search.keptIn(desk.kept(incomingCriteria));
    return search.ask();
}

std::optional<Filter> poiskira(Desk& desk)
{
    using namespace is;
    ExtendedSearch search("poiskira", "Расширенный поиск по исходящим");
    search.range<Date>("Дата регистрации", datt);
    search.range<Date>("Дата входящего", dvxo);
    search.range<Date>("Дата контроля", dsk);
    search.range<Date>("Дата исполнения", datisp);
    search.startColumn();
    search.text("Носитель", nosit);
    search.text("Тип документа", tip);
    search.text("Получатель", {pol, doppol1, doppol2, doppol3, doppol4});
    search.text("Отправитель", otprav);
    search.text("Исполнитель", ispol);
    search.text("Местонахождение", mestonah);
    search.text("Наименование документа", namdok);
    search.text("Содержание", tema);
    search.keptIn(desk.kept(outgoingCriteria));
    return search.ask();
}

} // namespace tarvel::correspondence
