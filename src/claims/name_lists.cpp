/*
 * Shows the names kept under a claim or a case, each kind as a child list bound to its owner's
 * key. The three claim lists hand a table and their captions to one shared routine, which takes
 * the key and the registration number from the claim row. The judges' list starts from a builder
 * that takes its table, owner and access from the caller, and adds its own name and titles.
 */
#include "claims/name_lists.h"

#include "data/claim_parties.h"
#include "data/claims.h"
#include "screens/child_list.h"

namespace tarvel::claims {

namespace {

struct NameList {
    QString name;
    const ClaimNames& table;
    QString title; // followed by the claim's registration number
    QString header;
    QString logText; // the same
};

void showNames(Desk& desk, const Row& claim, bool editable, const NameList& declared)
{
    // The number serves only the title and the log. The rows hang on `nn`, so the two fields can't
    // be swapped.
    const QString number = claim.text(ysk::nndop);
    ChildList list = ownedBy(declared.table.nn, claim[ysk::nn], Access::editableIf(editable));
    list.name = declared.name;
    list.title = declared.title + number;
    list.rows = list.rows.orderedBy(declared.table.nam);
    list.columns = {Column{declared.table.nam, declared.header}.wide(60)};
    list.logText = declared.logText + number;
    showChildList(desk, list);
}

} // namespace

void yskdoppist(Desk& desk, const Row& claim, bool editable)
{
    showNames(desk, claim, editable,
              {"yskdoppist", dopistez, "Истцы по иску рег. № ", "Истец", "дополнительные истцы иска рег. № "});
}

void yskdoppotv(Desk& desk, const Row& claim, bool editable)
{
    showNames(
        desk, claim, editable,
        {"yskdoppotv", dopotvet, "Ответчики по иску рег. № ", "Ответчик", "дополнительные ответчики иска рег. № "});
}

void yskdopptret(Desk& desk, const Row& claim, bool editable)
{
    showNames(desk, claim, editable,
              {"yskdopptret", doptreti, "Третьи лица по иску рег. № ", "Третье лицо", "третьи лица иска рег. № "});
}

ChildList namesAndPhones(const NamesAndPhones& people, int owner, const Access& access)
{
    ChildList list = ownedBy(people.nn, owner, access);
    list.rows = list.rows.orderedBy(people.nam);
    list.columns = {Column{people.nam, "ФИО судьи"}.wide(36), Column{people.tel, "Телефон судьи"}.wide(18)};
    return list;
}

void yskdoppsudja(Desk& desk, int caseKey, const QString& caseNumber, bool editable)
{
    const QString number = caseNumber.trimmed();
    ChildList list = namesAndPhones(yskdopsudia, caseKey, Access::editableIf(editable));
    list.name = "yskdoppsudja";
    // Without a number the title drops the "№" as well, and the log text, made from the title,
    // follows it: "судьи по делу".
    list.title = number.isEmpty() ? "Судьи по делу" : "Судьи по делу № " + number;
    list.logText = list.title.toLower();
    showChildList(desk, list);
}

} // namespace tarvel::claims
