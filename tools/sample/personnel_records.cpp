/*
 * Completes the employees' records with what other registers keep about them: the positions
 * directory, the case forms of positions and departments, earlier service, hiring and dismissal
 * orders, and labour contracts. The case forms are written first, and the employees are read again
 * afterwards, so the rows handed to the order rules already carry them. The orders are merely
 * booked here; their numbers appear when the order book issues them, which has to come after the
 * branch row has received its suffix.
 */
#include "core/text.h"
#include "data/dictionaries.h"
#include "data/hr.h"
#include "data/hr_directories.h"
#include "data/hr_orders.h"
#include "data/hr_record.h"
#include "data/settings.h"
#include "employees/staff/rules/orders.h"
#include "sample/company.h"

#include <QSet>

namespace tarvel::sample {
namespace {

constexpr int ourBranch = 1;

/// A noun of one word or of two joined by a hyphen, each of which declines: "Водитель-экспедитор".
CaseForms nounForms(const QString& noun, Gender gender)
{
    // Each part is declined by itself and joined form by form, so the genitive reads
    // "Водителя-экспедитора". The five forms stand in the order in which they are stored below:
    // genitive, dative, accusative, instrumental, prepositional.
    const QStringList parts = noun.split(u'-');
    CaseForms forms = declinedNoun(parts.front(), gender);
    for (qsizetype at = 1; at < parts.size(); ++at) {
        const CaseForms part = declinedNoun(parts[at], gender);
        for (size_t form = 0; form < forms.size(); ++form)
            forms[form] += u'-' + part[form];
    }
    return forms;
}

} // namespace

// Declines the leading adjectives and the noun after them, and leaves the rest alone: in "Главный
// бухгалтер" both words change, in "Начальник отдела кадров" just the first. It stands outside the
// unnamed namespace because the list of positions held uses it too. The phrase needs at least one
// word, as the head word is read without a check.
CaseForms phraseForms(const QString& phrase)
{
    const QStringList words = phrase.split(u' ', Qt::SkipEmptyParts);
    const auto isAdjective = [](const QString& word) {
        return word.endsWith("ий") || word.endsWith("ый") || word.endsWith("ой") || word.endsWith("ая");
    };
    qsizetype noun = 0;
    // The last word is never skipped, so a lone "Управляющий" is declined as a noun although it
    // ends like an adjective.
    while (noun + 1 < words.size() && isAdjective(words[noun]))
        ++noun;
    // "Заведующий складом": the adjective is the noun, and what it governs, in the instrumental, stays.
    const bool adjectiveHeads = noun > 0 && (words[noun].endsWith("ом") || words[noun].endsWith("ем"));
    // The gender is judged by the ending of the word where the adjectives stop, and the adjectives
    // before it are declined in the same one.
    const Gender gender = words[noun].endsWith(u'я') || words[noun].endsWith(u'а') ? Gender::Female : Gender::Male;
    CaseForms forms;
    for (qsizetype at = 0; at < words.size(); ++at)
        forms = forms
                + (at < noun                       ? declinedAdjective(words[at], gender)
                   : at == noun && !adjectiveHeads ? nounForms(words[at], gender)
                                                   : undeclined(words[at]));
    return forms;
}

namespace {

void addPositions(Company& company)
{
    QSet<QString> known;
    for (const Row& employee : company.db.rows(from(sotr::table).where(!sotr::his))) {
        const QString position = employee[sotr::doltru];
        if (known.contains(position))
            continue;
        known += position;
        // Taken after the position has joined the set, so the codes run 1, 2, 3 in the order in
        // which positions are first met.
        const QString code = digits(known.size());
        CaseForms forms = declinedPosition(company.db, position);
        // An unchanged genitive is the sign that the dictionary gave nothing. A dictionary word
        // that does not decline looks the same and goes through the phrase rules as well.
        if (forms[0] == position) // not in the dictionary
            forms = phraseForms(position);
        company.db.insert(spdoll::table, {{spdoll::nn, code},
                                          {spdoll::nam, position},
                                          {spdoll::rodit, forms[0]},
                                          {spdoll::dat, forms[1]},
                                          {spdoll::vinit, forms[2]},
                                          {spdoll::tvorit, forms[3]},
                                          {spdoll::predl, forms[4]}});
        // Matched by the position's name with no test of `his`, so the saved versions of employees
        // receive the code and the forms too.
        company.db.updateAll(rowsWith(sotr::doltru, position), {{sotr::ndoltru, code},
                                                                {sotr::roddolsh, forms[0]},
                                                                {sotr::datdolsh, forms[1]},
                                                                {sotr::vindolsh, forms[2]},
                                                                {sotr::tvordolsh, forms[3]},
                                                                {sotr::preddolsh, forms[4]}});
    }
}

void declineDepartments(Company& company)
{
    for (const Row& department : company.db.rows(from(spstpod::table))) {
        // For "Отдел" the genitive and a man's accusative are both "Отдела", so the accusative is
        // put back to "Отдел". "Бухгалтерия" has "Бухгалтерии" and "Бухгалтерию", which differ, so
        // its accusative stays declined.
        CaseForms forms = phraseForms(department[spstpod::nam]);
        // A department is no person: where the accusative is declined as a man's, it stands as the name does.
        if (forms[2] == forms[0])
            forms[2] = department[spstpod::nam];
        company.db.update(department.id(), {{spstpod::rodit, forms[0]},
                                            {spstpod::dat, forms[1]},
                                            {spstpod::vinit, forms[2]},
                                            {spstpod::tvorit, forms[3]},
                                            {spstpod::predl, forms[4]}});
        // Employees are tied to the department by its name alone, so the names in both tables must
        // match exactly.
        company.db.updateAll(rowsWith(sotr::spod, department[spstpod::nam]), {{sotr::rodot, forms[0]},
                                                                              {sotr::dodot, forms[1]},
                                                                              {sotr::vinotd, forms[2]},
                                                                              {sotr::tvorotd, forms[3]},
                                                                              {sotr::predotd, forms[4]}});
    }
}

/// Work before the company: a job or two, most of them counting for every length.
void addServicePeriods(Company& company, const Row& employee)
{
    Dice& dice = company.dice;
    // The periods are built backwards from the hiring. The latest one ends 1 to 200 days before
    // it, so earlier service never runs into the work here.
    Date end = Date(employee[sotr::dattru]) - dice.between(1, 200);
    const bool full = company.fullFileOf(employee);
    for (int jobs = full ? 1 : dice.between(0, 2); jobs > 0; --jobs) {
        const Date start = end - (full ? dice.between(300, 360) : dice.between(300, 3000)); // after the diploma
        const bool counts = dice.chance(85);
        company.db.insert(intsta::table, {{intsta::nn, employee[sotr::nfam]},
                                          {intsta::dat1, start},
                                          {intsta::dat2, end},
                                          {intsta::kl, true},
                                          {intsta::kl1, false},
                                          {intsta::kl2, counts},
                                          {intsta::kl3, dice.chance(20)}});
        // The next period, which lies further back, ends at least a day before this one starts, so
        // no two of them overlap.
        end = start - dice.between(1, 400);
    }
}

} // namespace

void addPersonnelRecords(Company& company)
{
    addPositions(company);
    declineDepartments(company);
    Store& db = company.db;
    OrderBook& orders = company.orders;
    int largestContract = 0;
    const Query hired = from(sotr::table).where(!sotr::his).orderedBy(sotr::nfam);
    // The saved versions share the employee's number but are rows of their own, so an order's
    // number has to be cited into them separately.
    const auto versionsOf = [](const Row& employee) {
        return rowsWith(sotr::nfam, employee[sotr::nfam]).where(sotr::his);
    };
    for (const Row& employee : db.rows(hired)) {
        addServicePeriods(company, employee);
        // The order is booked on the current row, whose field the positions held later look up;
        // the versions are attached as a citation.
        orders.cite(orders.registered(employees::hiringOrder(employee), employee.id()),
                    inRows(sotr::nprtru, versionsOf(employee)));
        // Kept so that the branch's contract counter can be set one past the highest number in
        // use; with no employees it becomes 1.
        largestContract = std::max(largestContract, leadingNumber(employee[sotr::ndtru]));
    }
    // A second pass, after all hirings are booked: orders of one date are numbered as booked, so a
    // hiring comes before a dismissal of the same day. Versions with an empty `dapruv` are left
    // out, so those saved before the dismissal do not name its order.
    for (const Row& employee : db.rows(hired.where(!isEmpty(sotr::dapruv))))
        orders.cite(orders.registered(employees::dismissalOrder(employee), employee.id()),
                    inRows(sotr::npruvol, versionsOf(employee).where(!isEmpty(sotr::dapruv))));
    // The orders take their numbers once all are in.
    db.updateAll(rowsWith(chbas::nn, 1), {{chbas::nam, company.organisation.shortName()},
                                          {chbas::prefpri2, "-к"},
                                          {chbas::nomdog, largestContract + 1},
                                          {chbas::tabn, true},
                                          {chbas::tabno, db.max(sotr::nfam, from(sotr::table))}});
    db.updateFirst({{nast::avtopri, true}, {nast::sta, true}});
}

void addLabourContracts(Company& company)
{
    Store& db = company.db;
    const QString branchName = company.organisation.shortName();
    int contracts = 0;
    // Journal numbers follow the employees' numbers, starting from 1; they are separate from the
    // contract number in the employee's own record.
    for (const Row& employee : db.rows(from(sotr::table).where(!sotr::his).orderedBy(sotr::nfam))) {
        // Journalled at the hiring, and the dismissal noted on it after, as the card does.
        const RowId contract =
            db.insert(trudog::table, Values{{trudog::nn, ++contracts}}
                                         + employees::contractEntry(employee, ourBranch, branchName, Release::V29));
        // The note is read back from the new row, so the dismissal is worked into whatever the
        // contract entry has put there and does not simply replace it.
        if (const Date dismissed = employee[sotr::duvol]; !dismissed.isEmpty())
            db.update(contract, {{trudog::prim, employees::noteWithDismissal(
                                                    db.row(trudog::table, contract)[trudog::prim], dismissed)}});
    }
    // The counter holds the next free number: after 30 contracts it is 31.
    db.updateFirst({{trulnn::pn, contracts + 1}, {trulnn::pn1, 1}});
}

} // namespace tarvel::sample
