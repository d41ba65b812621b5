/*
 * Supplies the starting rows of the employee card's pick lists and of the allowance caption. Each
 * function in `named` hands its own list and names to `namesOf`, which pairs every name with a
 * code. The list's constructor takes that function as a pointer while the function reads the
 * list's `nn` and `nam`, so it must not run until the list is fully built.
 */
#include "data/hr_card.h"
#include "data/hr_reminders.h"

namespace tarvel {

std::vector<Values> namesOf(const NamedList& list, std::initializer_list<const char*> names)
{
    std::vector<Values> rows;
    // The position in the call decides the code, kept as text because `nn` is a text field:
    // `uchst` gets "1" for "кандидат наук" and "2" for "доктор наук". A name inserted midway
    // shifts the code of every later one; append new names instead.
    for (int code = 1; const char* name : names)
        rows.push_back({{list.nn, QString::number(code++)}, {list.nam, QString(name)}});
    return rows;
}

namespace named {

std::vector<Values> citizenships()
{
    return namesOf(gra, {"Российская Федерация", "Республика Беларусь", "Республика Казахстан", "без гражданства"});
}

std::vector<Values> maritalStatuses()
{
    // Forms for men and women are separate names with codes of their own: "холост" is "3", "не
    // замужем" "4".
    return namesOf(semp, {"женат", "замужем", "холост", "не замужем", "разведен(а)", "вдовец (вдова)"});
}

std::vector<Values> countries()
{
    return namesOf(spstrana, {"Россия", "Беларусь", "Казахстан"});
}

std::vector<Values> educationTypes()
{
    return namesOf(tipob, {"основное общее", "среднее общее", "среднее профессиональное", "высшее - бакалавриат",
                           "высшее - специалитет, магистратура", "высшее - подготовка кадров высшей квалификации"});
}

std::vector<Values> academicDegrees()
{
    return namesOf(uchst, {"кандидат наук", "доктор наук"});
}

std::vector<Values> reserveCategories()
{
    return namesOf(kz, {"первая", "вторая"});
}

std::vector<Values> compositions()
{
    return namesOf(sost, {"солдаты", "сержанты", "прапорщики", "офицеры"});
}

std::vector<Values> fitnessCategories()
{
    return namesOf(gd, {"А - годен", "Б - годен с незначительными ограничениями", "В - ограниченно годен",
                        "Г - временно не годен", "Д - не годен"});
}

std::vector<Values> workplaceTypes()
{
    return namesOf(tipm, {"основное", "по совместительству"});
}

std::vector<Values> transferKinds()
{
    return namesOf(prv, {"Постоянный", "Временный"});
}

std::vector<Values> dismissalGrounds()
{
    return namesOf(ovl,
                   {"по соглашению сторон, п. 1 ч. 1 ст. 77 ТК РФ",
                    "истечение срока трудового договора, п. 2 ч. 1 ст. 77 ТК РФ",
                    "по инициативе работника, п. 3 ч. 1 ст. 77 ТК РФ", "по инициативе работодателя, ст. 81 ТК РФ"});
}

std::vector<Values> briefings()
{
    // Neither `sptb` nor this function is declared in hr_card.h, unlike the rest.
    return namesOf(sptb, {"Вводный инструктаж", "Первичный инструктаж на рабочем месте",
                          "Повторный инструктаж на рабочем месте", "Внеплановый инструктаж", "Целевой инструктаж",
                          "Вводный противопожарный инструктаж", "Первичный противопожарный инструктаж"});
}

} // namespace named

std::vector<Values> namnad::firstRows()
{
    // One row with one value, built by hand: this table has no code field and is no `NamedList`,
    // so `namesOf` cannot fill it.
    return {{{nam1, QString("Надбавка")}}};
}

} // namespace tarvel
