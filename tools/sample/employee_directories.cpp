/*
 * Fills the directories that an employee's card chooses from, such as towns, streets, diplomas,
 * professions and ranks, with fixed lists that involve no chance. Most lists go through one
 * helper, which stores a name and, where asked, a running code. Two tables are written directly,
 * because their entries carry a value of their own.
 */
#include "data/hr_card.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

// With coded set, an entry's code is its place in the list, counted from 1 and stored as text: in
// the first list below "г. Москва" gets "2". New names for such a list belong at the end, or the
// codes behind them shift. Without it the code field is left out of the row.
void addNames(Company& company, const NamedList& list, std::initializer_list<const char*> names, bool coded = false)
{
    for (int code = 1; const char* name : names) {
        Values row{{list.nam, QString(name)}};
        if (coded)
            row.push_back({list.nn, QString::number(code++)});
        company.db.insert(list.table, row);
    }
}

} // namespace

void addEmployeeDirectories(Company& company)
{
    addNames(company, mro, {"г. Тверь", "г. Москва", "г. Торжок", "г. Ржев", "пос. Лихославль"}, true);
    addNames(company, spa, {"русский", "русская", "татарин", "татарка", "украинец", "украинка"}, true);
    addNames(company, vor,
             {"УМВД России по Тверской области", "ГУ МВД России по г. Москве", "ОВД Заволжского района г. Твери"});
    addNames(company, spregion, {"Тверская область", "Москва", "Московская область"});
    addNames(company, gor, {"Тверь", "Москва", "Торжок", "Конаково"});
    addNames(company, ul, {"Советская", "Трёхсвятская", "Вагжанова", "Радищева", "Победы пр-т"});
    addNames(company, namz,
             {"Тверской государственный университет", "Тверской государственный технический университет",
              "Тверской колледж экономики и управления"});
    addNames(
        company, namd,
        {"Диплом бакалавра", "Диплом специалиста", "Диплом магистра", "Диплом о среднем профессиональном образовании"});
    addNames(company, spez, {"Юриспруденция", "Экономика", "Бухгалтерский учет, анализ и аудит", "Менеджмент"}, true);
    addNames(company, kva, {"Юрист", "Экономист", "Бакалавр", "Магистр", "Бухгалтер"});
    addNames(company, nv, {"Аспирантура", "Адъюнктура", "Докторантура"}, true);
    addNames(company, ndv, {"Диплом об окончании аспирантуры", "Диплом кандидата наук"});
    addNames(company, nvor, {"Высшая аттестационная комиссия"});
    addNames(company, sdi, {"Гражданское право", "Экономика и управление народным хозяйством"});
    addNames(company, zva, {"рядовой", "ефрейтор", "сержант", "старший сержант", "лейтенант", "старший лейтенант"});
    addNames(company, kom, {"Военный комиссариат Тверской области", "Военный комиссариат г. Твери"});
    // These numbers are given and not counted, so addNames cannot be used. They are stored as
    // text, like the codes there.
    for (const auto& [number, speciality] :
         {std::pair{"100182", "Стрелок"}, {"837037", "Водитель"}, {"106646", "Связист"}})
        company.db.insert(vusl.table, {{vusl.nn, QString(number)}, {vusl.nam, QString(speciality)}});
    // Each regime carries its days as a number, which addNames has no place for.
    for (const auto& [regime, days] : {std::pair{"нормальный", 28}, {"ненормированный", 31}, {"сменный", 28}})
        company.db.insert(dop2::table, {{dop2::nam, QString(regime)}, {dop2::dney, days}});
}

} // namespace tarvel::sample
