#include "data/hearings.h"
#include "claims/rules/hearings.h"
#include "data/claims.h"
#include "data/courts.h"
#include "sample/company.h"

#include <map>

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
    return {{yskras::nomisk, claim[ysk::nndop]},       {yskras::ndel, claim.text(ysk::ndel)},
            {yskras::mesto, claim.text(ysk::naimsud)}, {yskras::ispol, claim.text(ysk::ispoln)},
            {yskras::sudia, claim.text(ysk::fiotels)}, {yskras::isk, claims::claimText(claim, Release::V29)}};
}

/// The claims whose case could be heard on a day: filed a fortnight before at least, and not decided before it.
/// Each day's list is made once, as a day has many hearings and a large sample many claims.
class PendingClaims {
public:
    explicit PendingClaims(const std::vector<Row>& claims)
    {
        for (const Row& claim : claims)
            m_claims.push_back({&claim, Date(claim[ysk::datareg]) + 14, claim[ysk::datresh]});
    }

    const std::vector<const Row*>& on(Date day)
    {
        const auto [known, isNew] = m_byDay.try_emplace(day);
        if (isNew) {
            for (const Dated& claim : m_claims)
                if (claim.heardFrom <= day && (claim.decided.isEmpty() || claim.decided >= day))
                    known->second.push_back(claim.row);
        }
        return known->second;
    }

private:
    struct Dated {
        const Row* row;
        Date heardFrom;
        Date decided;
    };
    std::vector<Dated> m_claims;
    std::map<Date, std::vector<const Row*>> m_byDay;
};

/// The claim's hearing date and time, as the card shows it: that of its latest hearing in the schedule.
void setHearingTimes(Store& db, const std::map<int, QDateTime>& latest)
{
    for (const auto& [number, at] : latest)
        db.updateAll(from(ysk::table).where(ysk::nndop == number), {{ysk::datvslu, at}});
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
    PendingClaims pendingClaims(claims);
    std::map<int, QDateTime> latest; // by the claim's registration number
    for (int number = 1; number <= company.count; ++number) {
        const Date day = company.dateOf(number) + dice.between(0, 50);
        const Row& period = periods[size_t((day.year() - first.year()) * 12 + day.month() - first.month())];
        const QTime time(dice.between(9, 17), dice.chance(50) ? 0 : 30);
        Values hearing{{yskras::nnn, period[yskint::nn]},
                       {yskras::dat, day},
                       {yskras::vremja, time.toString("hh:mm")},
                       {yskras::odin, 1}};
        const std::vector<const Row*>& pending = pendingClaims.on(day);
        if (!pending.empty() && dice.chance(70)) {
            const Row& claim = *dice.pick(pending);
            hearing = hearing + ofClaim(claim);
            QDateTime& at = latest[claim[ysk::nndop]];
            at = std::max(at, QDateTime(day.toQDate(), time));
        } else {
            const QString judge = anyPerson(dice).shortName();
            hearing = hearing
                      + Values{{yskras::sudia, judge},
                               {yskras::isk, QString("Иск ") + dice.pick(matters)},
                               {yskras::mesto, dice.pick(courts)},
                               {yskras::ispol, dice.pick(company.authors).name}};
        }
        company.db.insert(yskras::table, hearing);
    }
    setHearingTimes(company.db, latest);
}

} // namespace tarvel::sample
