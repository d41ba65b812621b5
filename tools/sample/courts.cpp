/*
 * Fills the court directories: types of court, regions, the courts themselves, their judges, staff
 * and the streets they serve. The names of the courts are fixed, while people, telephones and
 * street addresses come from the company's Dice. A court's place in the table, counted from 1, is
 * its number, and the rows for judges, staff and streets refer to it. Reordering the table
 * therefore renumbers the courts.
 */
#include "data/courts.h"

#include "core/text.h"

#include "sample/company.h"

namespace tarvel::sample {
namespace {

struct Court {
    const char* name;
    const char* city;
    const char* region;
    const char* postcode;
    const char* site;
};

// The claims of the sample go to these courts, of these types and regions, so that a claim finds its court here.
constexpr Court courts[] = {
    {"Арбитражный суд города Москвы", "Москва", "Москва", "115225", "msk.arbitr.example"},
    {"Арбитражный суд Московской области", "Москва", "Московская область", "107053", "asmo.arbitr.example"},
    {"Арбитражный суд города Санкт-Петербурга и Ленинградской области", "Санкт-Петербург", "Санкт-Петербург", "191124",
     "spb.arbitr.example"},
    {"Арбитражный суд Тверской области", "Тверь", "Тверская область", "170100", "tver.arbitr.example"},
    {"Мещанский районный суд города Москвы", "Москва", "Москва", "129090", "meshansky.sud.example"},
    {"Химкинский городской суд Московской области", "Химки", "Московская область", "141400", ""},
    {"Девятый арбитражный апелляционный суд", "Москва", "Москва", "127994", "9aas.arbitr.example"},
    {"Арбитражный суд Московского округа", "Москва", "Москва", "127994", "fasmo.arbitr.example"},
    {"Мировой судебный участок № 5 Мещанского района", "Москва", "Москва", "129090", ""},
};

constexpr const char* positions[] = {"Председатель суда", "Заместитель председателя", "Секретарь судебного заседания",
                                     "Помощник судьи", "Начальник отдела делопроизводства"};
constexpr const char* streets[] = {"ул. Свободы",   "пр-т Ленина", "ул. Советская", "ул. Кирова",
                                   "наб. Волжская", "ул. Пушкина", "ул. Чехова",    "пер. Тихий"};

// The court is given by its number, which has to be the one its dlspsud row was stored under.
void addStaff(Company& company, int court)
{
    Dice& dice = company.dice;
    // The number of members is drawn once, as the loop starts. Counting up to a draw in the
    // condition would roll again on every pass.
    for (int member = dice.between(1, 3); member > 0; --member) {
        const Person person = anyPerson(dice);
        company.db.insert(dlsuds::table, {{dlsuds::nnsud, court},
                                          {dlsuds::zvan, dice.pick(positions)},
                                          {dlsuds::sud, person.surname},
                                          {dlsuds::nam, person.name},
                                          {dlsuds::nam1, person.patronymic},
                                          {dlsuds::tsud, anyPhone(dice)},
                                          {dlsuds::fsud, dice.chance(50) ? anyPhone(dice) : QString()}});
    }
    // Zero is possible here, so a court may have no streets listed.
    for (int piece = dice.between(0, 3); piece > 0; --piece) {
        // Kept in a variable because both ends of the range need it. A start of 40 with a length
        // of 30 gives "40–70", and the end is at least 2 above the start.
        const int from = dice.between(1, 40);
        company.db.insert(dlpodved::table, {{dlpodved::nnsud, court},
                                            {dlpodved::ul, dice.pick(streets)},
                                            {dlpodved::dom, digits(from) + "–" + digits(from + dice.between(2, 30))}});
    }
}

} // namespace

void addCourts(Company& company)
{
    Dice& dice = company.dice;
    // Only the first element names its type; the other braces take it over from there, so the
    // first must stay spelled out.
    for (const auto& [code, type] : {std::pair{1, "Арбитражный суд"}, {2, "Суд общей юрисдикции"}, {3, "Мировой суд"}})
        company.db.insert(spisk1::table, {{spisk1::nn, code}, {spisk1::arbob, type}});
    // Codes run from 1 in the order of the list, so a new region belongs at the end if the present
    // codes are to stay.
    for (int code = 1; const char* region : {"Москва", "Московская область", "Санкт-Петербург", "Тверская область"})
        company.db.insert(spisk2::table, {{spisk2::nn, code++}, {spisk2::region, region}});

    // One number fills both nsud and nono and links the rows of the judges, so it must not change
    // before the last use in the body.
    for (int number = 1; const Court& court : courts) {
        const Values values{{dlspsud::nsud, number},
                            {dlspsud::nono, number},
                            {dlspsud::namsud, court.name},
                            {dlspsud::tzkug, anyPhone(dice)},
                            {dlspsud::tzkgd, anyPhone(dice)},
                            {dlspsud::fzkgd, dice.chance(60) ? anyPhone(dice) : QString()},
                            {dlspsud::strana, "Россия"},
                            {dlspsud::gorod, court.city},
                            {dlspsud::obl, court.region},
                            {dlspsud::index, court.postcode},
                            {dlspsud::ul, dice.pick(streets)},
                            {dlspsud::dom, digits(dice.between(1, 60))},
                            {dlspsud::email, QString(court.site).isEmpty() ? QString() : "info@" + QString(court.site)},
                            {dlspsud::www, QString(court.site)}};
        company.db.insert(dlspsud::table, values);
        for (int judge = dice.between(1, 4); judge > 0; --judge) // every court has a judge to pick
            company.db.insert(
                sudyi.table,
                {{sudyi.nn, number}, {sudyi.nam, anyPerson(dice).fullName()}, {sudyi.tel, anyPhone(dice)}});
        // Passes the current number and only then moves on to the next court. Whatever is added
        // for this court has to come before this call.
        addStaff(company, number++);
    }
    // Equals the last number given out above, as the courts are numbered without gaps from 1.
    company.setCounter(lnspisk3, int(std::size(courts)));
}

} // namespace tarvel::sample
