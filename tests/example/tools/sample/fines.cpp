/*
 * Fills the sample database with kinds of offence and then with fines numbered from 1, each
 * drawing an authority and a kind at random. The authorities must be in sporg beforehand, as they
 * are just read here.
 */
#include "sample/fines.h"

#include "data/fines.h"
#include "sample/company.h"

namespace tarvel::sample {

void addFines(Company& company)
{
    Dice& dice = company.dice;
    for (int code = 1; const char* kind : {"Нарушение сроков отчетности", "Нарушение охраны труда", "Неуплата налога"})
        company.db.insert(spvid::table, {{spvid::nvid, QString::number(code++)}, {spvid::vid, kind}});
    const std::vector<Row> authorities = company.db.rows(sporg::table);
    // Read back after the inserts above, so the picks include the three new kinds.
    const std::vector<Row> kinds = company.db.rows(spvid::table);
    for (int number = 1; number <= company.count; ++number) {
        const Row& authority = dice.pick(authorities);
        const Row& kind = dice.pick(kinds);
        const Values fine{{shtr::nshtr, number},
                          {shtr::dshtr, company.dateOf(number)},
                          {shtr::norg, authority[sporg::norg]},
                          {shtr::org, authority[sporg::org]},
                          {shtr::nvid, kind[spvid::nvid]},
                          {shtr::vid, kind[spvid::vid]},
                          {shtr::summa, dice.roubles(5'000, 100'000)}};
        company.db.insert(shtr::table, company.anyVisibility(shtr::visibility) + fine);
    }
    // Moves the counter past the numbers written directly above; otherwise the next fine entered
    // would be given a number already taken.
    company.setCounter(lastn40, company.count);
}

} // namespace tarvel::sample
