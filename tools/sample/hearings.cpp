#include "data/hearings.h"
#include "data/claims.h"
#include "data/courts.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

constexpr const char* otherCourts[] = {
    "Арбитражный суд города Москвы",         "Арбитражный суд Московской области",
    "Девятый арбитражный апелляционный суд", "Арбитражный суд Московского округа",
    "Савеловский районный суд г. Москвы",    "Мещанский районный суд г. Москвы",
    "Арбитражный суд Ярославской области",   "Второй арбитражный апелляционный суд",
};

constexpr const char* matters[] = {
    "о взыскании задолженности по договору поставки",
    "о взыскании неустойки",
    "о расторжении договора аренды",
    "о возмещении убытков",
    "об оспаривании решения налогового органа",
    "о признании сделки недействительной",
};

/// A period for each month from the first hearing's to two months ahead, numbered from 1 in order.
std::vector<Row> addPeriods(Company& company, Date first)
{
    Store& db = company.db;
    int key = 0;
    for (QDate month(first.year(), first.month(), 1); month <= company.today.toQDate().addMonths(2);
         month = month.addMonths(1))
        db.insert(
            yskint::table,
            {{yskint::nn, ++key}, {yskint::nach, Date(month)}, {yskint::kon, Date(month.addMonths(1).addDays(-1))}});
    company.setCounter(lastn6, key);
    return db.rows(from(yskint::table).orderedBy(yskint::nach));
}

/// What a hearing of a claim says of it, as the schedule fills it in.
Values ofClaim(const Row& claim)
{
    const QString caseNumber = claim.text(ysk::ndel);
    return {{yskras::nomisk, claim[ysk::nndop]},
            {yskras::ndel, caseNumber},
            {yskras::mesto, claim.text(ysk::naimsud)},
            {yskras::ispol, claim.text(ysk::ispoln)},
            {yskras::sudia, claim.text(ysk::fiotels)},
            {yskras::isk, (caseNumber.isEmpty() ? QString() : caseNumber + ", ") + claim.text(ysk::vid) + ", Истец "
                              + claim.text(ysk::istez) + ", Ответчик " + claim.text(ysk::otvet)}};
}

} // namespace

void addHearings(Company& company)
{
    Dice& dice = company.dice;
    const Date first = company.dateOf(1);
    const std::vector<Row> periods = addPeriods(company, first);
    const std::vector<Row> claims = company.db.rows(from(ysk::table));
    QStringList courts;
    for (const Row& court : company.db.rows(from(dlspsud::table)))
        courts += court.text(dlspsud::namsud);
    if (courts.isEmpty())
        courts = QStringList(std::begin(otherCourts), std::end(otherCourts));
    for (int number = 1; number <= company.count; ++number) {
        const Date day = company.dateOf(number) + dice.between(0, 50);
        const Row& period = periods[size_t((day.year() - first.year()) * 12 + day.month() - first.month())];
        Values hearing{{yskras::nnn, period[yskint::nn]},
                       {yskras::dat, day},
                       {yskras::vremja, QString("%1:%2").arg(dice.between(9, 17)).arg(dice.oneOf({"00", "30"}))},
                       {yskras::odin, 1}};
        const QString judge = anyPerson(dice).shortName();
        if (!claims.empty() && dice.chance(70)) {
            hearing = hearing + ofClaim(dice.pick(claims));
        } else {
            hearing = hearing
                      + Values{{yskras::sudia, judge},
                               {yskras::isk, QString("Иск ") + dice.pick(matters)},
                               {yskras::mesto, dice.pick(courts)},
                               {yskras::ispol, dice.pick(company.authors).name}};
        }
        company.db.insert(yskras::table, hearing);
    }
}

} // namespace tarvel::sample
