/*
 * Writes the list of posts that each current employee has held, from the hiring on, and adds to
 * the positions directory the posts it lacks. It must run after the hiring orders are booked,
 * because the first post looks up its order there, and before the orders are issued, because the
 * number reaches the post through a citation.
 */
#include "core/text.h"
#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

/// Where a career here may have begun.
constexpr const char* firstPosts[] = {"Стажер", "Специалист", "Помощник юриста", "Младший бухгалтер", "Оператор"};

QString codeOf(Store& db, const QString& position)
{
    const Row known = db.first(rowsWith(spdoll::nam, position));
    if (known)
        return known.text(spdoll::nn);
    // Continues the codes already given, which run from 1 without gaps: with 12 positions in the
    // directory the new one gets "13".
    const QString code = digits(db.count(spdoll::table) + 1);
    const CaseForms forms = phraseForms(position);
    db.insert(spdoll::table, {{spdoll::nn, code},
                              {spdoll::nam, position},
                              {spdoll::rodit, forms[0]},
                              {spdoll::dat, forms[1]},
                              {spdoll::vinit, forms[2]},
                              {spdoll::tvorit, forms[3]},
                              {spdoll::predl, forms[4]}});
    return code;
}

} // namespace

/// The first post is taken under the hiring order; each later one under its transfer's order, which names it.
void addPositionsHeld(Company& company)
{
    Store& db = company.db;
    const Query employees = from(sotr::table).where(!sotr::his && sotr::nfam > 0);
    for (const Row& employee : db.rows(employees)) {
        const Date hired = employee[sotr::dattru];
        const QString position = employee.text(sotr::doltru);
        int row = 0;
        // `row` is shared by all calls for one employee, so the posts must be appointed from the
        // earliest on; the first call is the one tied to the hiring order. That order is looked up
        // without a check, so it must have been booked.
        const auto appoint = [&](const QString& post, Date on) {
            const RowId appointment = db.insert(dolsh::table, {{dolsh::detail.nn, employee[sotr::nfam]},
                                                               {dolsh::detail.nn1, ++row},
                                                               {dolsh::ndol, codeOf(db, post)},
                                                               {dolsh::dol, post},
                                                               {dolsh::dnaz, on}});
            if (row == 1)
                company.orders.cite(*company.orders.of(sotr::nprtru, employee.id()), inField(dolsh::npri, appointment));
        };
        const int served = company.today - hired;
        if (const FullFile* file = company.fullFileOf(employee)) {
            for (const Appointment& post : file->career)
                appoint(post.position, post.on);
        } else if (served > 500 && company.dice.chance(40)) {
            // More than 500 days of service keep the range for the second post valid: at 501 days
            // it falls 200 to 401 days after the hiring, so at least 100 days remain in the
            // present post.
            appoint(company.dice.pick(firstPosts), hired);
            appoint(position, hired + company.dice.between(200, served - 100));
        } else {
            appoint(position, hired);
        }
    }
}

} // namespace tarvel::sample
