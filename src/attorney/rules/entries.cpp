/*
 * Turns rows of one table into starting values for a row of another: employee to holder, holder to
 * power of attorney, counterparty to sender, and a goods line numbered after its predecessor. The
 * functions return Values and insert nothing, though the two for senders do draw a key from
 * db.numbers(). An employee's data thus reach a document in steps, by way of the holder's entry,
 * and are copied at each step.
 */
#include "attorney/rules/entries.h"

#include "core/text.h"
#include "data/counterparties.h"
#include "data/hr.h"

namespace tarvel::attorney {

namespace {

QString residence(const Row& employee)
{
    const std::pair<const char*, const Field<QString>&> parts[] = {
        {"", sotr::mregind},    {"", sotr::predel},        {"", sotr::mreggor},   {"", sotr::mregul},
        {"д. ", sotr::mregdom}, {"корп. ", sotr::mregkor}, {"кв. ", sotr::mregkv}};
    QStringList address;
    // A label goes in only with its value: mreggor "Тверь" and mregdom "5" alone give "Тверь, д.
    // 5".
    for (const auto& [label, field] : parts) {
        if (!employee.text(field).isEmpty())
            address += label + employee.text(field);
    }
    return address.join(", ");
}

} // namespace

Query goodsOf(const Row& record)
{
    return rowsWith(sdov::ndov1, record[dover::ndov]);
}

Values nextGoodsLine(const Store& db, const Row& record)
{
    // Counts on from the line added last, not from the highest number: after "7" comes "8". The LL
    // does the sum in 64 bits, so the largest int does not overflow.
    const int last = leadingNumber(db.last(goodsOf(record))[sdov::ntovar]);
    return {{sdov::ndov1, record[dover::ndov]}, {sdov::ntovar, digits(last + 1LL)}, {sdov::edizm, "шт."}};
}

Values holderFromEmployee(const Row& employee, const QString& fullName)
{
    // simplified() removes the blank that is left when the passport's series or number is missing.
    // The position's cases are not set here; caseDefaults can fill them.
    return {
        {spfldov::faml, fullName},
        {spfldov::krafam, fullName},
        {spfldov::rodfam, employee.text(sotr::rpad)},
        {spfldov::krafamrod, employee.text(sotr::rpad)},
        {spfldov::datfam, employee.text(sotr::dpad)},
        {spfldov::krafamdat, employee.text(sotr::dpad)},
        {spfldov::dol, employee.text(sotr::doltru)},
        {spfldov::pass, (employee[sotr::serpas] + " " + employee[sotr::npas]).simplified()},
        {spfldov::kemvid, employee.text(sotr::vorg)},
        {spfldov::kogdavid, employee[sotr::dpas]},
        {spfldov::ntel, employee.text(sotr::tel)},
        {spfldov::mesto, residence(employee)},
    };
}

Values caseDefaults(const Row& holder, const Field<QString>& nominative)
{
    using namespace spfldov;
    using Fields = std::vector<FieldRef>;
    // Chosen by address: pass spfldov::dol itself for the position, as any other field is taken
    // for a name.
    const Fields cases =
        &nominative == &dol ? Fields{roddol, datdol} : Fields{rodfam, datfam, krafam, krafamrod, krafamdat};
    Values defaults;
    for (const AnyField& field : cases) {
        // A case that has text is kept, and a blank nominative yields nothing. A nominative filled
        // in here later counts as an unknown case in phrases.cpp, which compares the two.
        if (isBlank(holder.value(field)) && !isBlank(holder.value(nominative)))
            defaults.emplace_back(&field, holder.value(nominative));
    }
    return defaults;
}

Values holderValues(const Row& holder)
{
    return {
        {dover::nfam, holder[spfldov::nl]},
        {dover::fam, holder[spfldov::faml]},
        {dover::dol, holder[spfldov::dol]},
        {dover::nompas, holder[spfldov::pass]},
        {dover::kem, holder[spfldov::kemvid]},
        {dover::datakem, holder[spfldov::kogdavid]},
        {dover::mesto, holder[spfldov::mesto]},
        {dover::rodfam, holder[spfldov::rodfam]},
        {dover::datfam, holder[spfldov::datfam]},
        {dover::roddol, holder[spfldov::roddol]},
        {dover::datdol, holder[spfldov::datdol]},
        {dover::krafam, holder[spfldov::krafam]},
        {dover::krafamrod, holder[spfldov::krafamrod]},
        {dover::krafamdat, holder[spfldov::krafamdat]},
    };
}

Values blankSender(Store& db)
{
    // The maximum is taken over numbers, since as text "9" would beat "10". A highest of 41 gives
    // "42" with eight blanks before it.
    const int highest = db.max(asNumber(post::npost), post::table);
    return {{post::nfam, db.numbers().next(lnpost)}, {post::npost, digits(highest + 1LL).rightJustified(10)}};
}

Values senderFromCounterparty(Store& db, const Row& counterparty)
{
    return {
        {post::nfam, db.numbers().next(lnpost)},     {post::npost, counterparty.text(prdspka::nn)},
        {post::post, counterparty[prdspka::namek]},  {post::email, counterparty[prdspka::email]},
        {post::adr, prdspka::address(counterparty)}, {post::tel, counterparty.text(prdspka::tel)},
    };
}

} // namespace tarvel::attorney
