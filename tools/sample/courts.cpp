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

constexpr Court courts[] = {
    {"Арбитражный суд Ярославской области", "Ярославль", "Ярославская область", "150999", "yaroslavl.arbitr.example"},
    {"Кировский районный суд г. Ярославля", "Ярославль", "Ярославская область", "150000", "kirov-yar.sud.example"},
    {"Арбитражный суд Костромской области", "Кострома", "Костромская область", "156961", "kostroma.arbitr.example"},
    {"Свердловский районный суд г. Костромы", "Кострома", "Костромская область", "156005", ""},
    {"Арбитражный суд Тверской области", "Тверь", "Тверская область", "170100", "tver.arbitr.example"},
    {"Центральный районный суд г. Твери", "Тверь", "Тверская область", "170100", "centr-tver.sud.example"},
    {"Арбитражный суд Владимирской области", "Владимир", "Владимирская область", "600025", ""},
    {"Второй арбитражный апелляционный суд", "Киров", "Кировская область", "610998", "2aas.arbitr.example"},
    {"Арбитражный суд Волго-Вятского округа", "Нижний Новгород", "Нижегородская область", "603082",
     "fasvvo.arbitr.example"},
    {"Мировой судебный участок № 3 Кировского района", "Ярославль", "Ярославская область", "150000", ""},
};

constexpr const char* positions[] = {"Председатель суда", "Заместитель председателя", "Секретарь судебного заседания",
                                     "Помощник судьи", "Начальник отдела делопроизводства"};
constexpr const char* streets[] = {"ул. Свободы",   "пр-т Ленина", "ул. Советская", "ул. Кирова",
                                   "наб. Волжская", "ул. Пушкина", "ул. Чехова",    "пер. Тихий"};

void addStaff(Company& company, int court)
{
    Dice& dice = company.dice;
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
    for (int piece = dice.between(0, 3); piece > 0; --piece) {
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
    for (const auto& [code, type] : {std::pair{1, "Арбитражный суд"}, {2, "Суд общей юрисдикции"}, {3, "Мировой суд"}})
        company.db.insert(spisk1::table, {{spisk1::nn, code}, {spisk1::arbob, type}});
    for (int code = 1; const char* region : {"Ярославская область", "Костромская область", "Тверская область",
                                             "Владимирская область", "Кировская область", "Нижегородская область"})
        company.db.insert(spisk2::table, {{spisk2::nn, code++}, {spisk2::region, region}});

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
        for (int judge = dice.between(0, 4); judge > 0; --judge)
            company.db.insert(
                sudyi.table,
                {{sudyi.nn, number}, {sudyi.nam, anyPerson(dice).fullName()}, {sudyi.tel, anyPhone(dice)}});
        addStaff(company, number++);
    }
    company.setCounter(lnspisk3, int(std::size(courts)));
}

} // namespace tarvel::sample
