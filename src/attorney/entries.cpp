/*
 * Makes new rows for the goods lines, holders, senders and branches, and works out the values that
 * go with them. Each insertion reads the highest or last number and then writes the one after it.
 * The two steps belong in one transaction, or two users could be given the same number.
 */
#include "attorney/entries.h"

#include "core/text.h"

namespace tarvel::attorney {

namespace {

/// Deleted rows count too: records still name them by their numbers.
int aboveHighest(const Store& db, const Field<int>& number)
{
    // With 40 the highest live number and 41 on a deleted row, the result is 42.
    return db.max(number, from(number.table()).withDeleted()) + 1;
}

} // namespace

Query goodsOf(const Row& record)
{
    return rowsWith(sdov::ndov1, record[dover::ndov]);
}

RowId insertGoodsLine(Store& db, const Row& record)
{
    const int last = leadingNumber(db.last(goodsOf(record))[sdov::ntovar]);
    return db.insert(sdov::table,
                     {{sdov::ndov1, record[dover::ndov]}, {sdov::ntovar, digits(last + 1LL)}, {sdov::edizm, "шт."}});
}

RowId insertHolder(Store& db, const Values& values)
{
    return db.insert(spfldov::table, values + Values{{spfldov::nl, aboveHighest(db, spfldov::nl)}});
}

Values caseDefaults(const Row& holder, const Field<QString>& nominative, const std::vector<FieldRef>& cases)
{
    Values defaults;
    for (const AnyField& field : cases) {
        // Forms already typed are kept. With `dol` "инженер", a blank `roddol` becomes "инженер",
        // while a `datdol` of "инженеру" stays.
        if (isBlank(holder.value(field)))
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

RowId insertBlankSender(Store& db)
{
    // Compared as numbers because the field is text, where "9" would come after "10".
    const int highest = db.max(asNumber(post::npost), post::table);
    // Padding makes text order agree with number order: 42 is stored with eight spaces before it.
    // Adding in `long long` avoids overflow, and the largest result, 2147483648, just fits the ten
    // places.
    return insertSender(db, {{post::npost, digits(highest + 1LL).rightJustified(10)}});
}

RowId insertSender(Store& db, const Values& values)
{
    return db.insert(post::table, values + Values{{post::nfam, db.nextNumber(lnpost)}});
}

RowId insertBranch(Store& db)
{
    return db.insert(spruf::table, {{spruf::nnn, aboveHighest(db, spruf::nnn)}});
}

} // namespace tarvel::attorney
