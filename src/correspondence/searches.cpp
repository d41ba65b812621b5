/*
 * Describes the extended searches of the three document tables and runs them. Each function adds
 * its date ranges, starts a new column, adds its text criteria, ties the search to its own kept
 * criteria and returns what ask() gives. keptIn comes after the last criterion and before ask(),
 * so the search is complete when the kept values are handed to it.
 */
#include "correspondence/searches.h"

#include "data/correspondence.h"
#include "screens/search.h"

namespace tarvel::correspondence {

namespace {

using Criteria = std::vector<Value>;
// One key for each search, handed to desk.kept. The criteria are a plain list of values without
// field names, and the three searches differ in the number and order of their fields, so a shared
// key would mix values that do not belong together.
const Kept<Criteria> incomingCriteria;
const Kept<Criteria> outgoingCriteria;
const Kept<Criteria> internalCriteria;

} // namespace

// The field names are those of vx through the using directive. Names such as datt, pol and tema
// exist in is and vnu too, so a line moved to another of these functions still compiles but means
// another table's field.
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
    search.text("Носитель", nosit).wide(30);
    search.text("Тип документа", tip).wide(30);
    search.text("Отправитель", otpr).wide(30);
    search.text("Получатель", pol).wide(30);
    // The names of dop5, dop6 and dop4 do not tell their content; the captions here do.
    search.text("Наименование документа", dop5).wide(30);
    search.text("Исполнитель", dop6).wide(30);
    search.text("Резолюция", dop4).wide(30);
    search.text("Отметка об исполнении", otmet).wide(30);
    search.text("Местонахождение", mestonah).wide(30);
    search.text("Краткое содержание", tema).wide(30);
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
    search.text("Носитель", nosit).wide(30);
    search.text("Тип документа", tip).wide(30);
    // One criterion over five fields, the same ones that recipientContains looks through.
    search.text("Получатель", {pol, doppol1, doppol2, doppol3, doppol4}).wide(30);
    search.text("Отправитель", otprav).wide(30);
    search.text("Исполнитель", ispol).wide(30);
    search.text("Местонахождение", mestonah).wide(30);
    search.text("Наименование документа", namdok).wide(30);
    search.text("Содержание", tema).wide(30);
    search.keptIn(desk.kept(outgoingCriteria));
    return search.ask();
}

std::optional<Filter> poiskvn1(Desk& desk)
{
    using namespace vnu;
    ExtendedSearch search("poiskvn1", "Расширенный поиск по внутренним");
    search.range<Date>("Дата регистрации", datt);
    search.range<Date>("Дата получения исполнителем", dapo);
    search.range<Date>("Дата контроля", dsk);
    search.range<Date>("Дата исполнения", datisp);
    search.startColumn();
    search.text("Тип документа", tip).wide(30);
    search.text("Распространяется на", pol).wide(30);
    search.text("Инициатор", otprav).wide(30);
    search.text("Исполнитель", ispol).wide(30);
    // In this table nosit goes under "Наименование", while the other two searches caption their
    // nosit "Носитель".
    search.text("Наименование", nosit).wide(30);
    search.text("Местонахождение", mestonah).wide(30);
    search.text("Содержание", tema).wide(30);
    search.keptIn(desk.kept(internalCriteria));
    return search.ask();
}

} // namespace tarvel::correspondence
