/*
 * Selects live counterparties, composes their addresses and supplies the starting rows of their
 * directories. Lookup by number builds on the live selection, and the address reads its row by
 * kind code.
 */
#include "data/counterparties.h"

namespace tarvel {

namespace {

std::vector<Values> listOf(const Field<QString>& field, const QStringList& names)
{
    std::vector<Values> rows;
    for (const QString& name : names)
        rows.push_back({{field, name}});
    return rows;
}

} // namespace

Query prdspka::live()
{
    return from(table).where(!his);
}

Query prdspka::numbered(int number)
{
    // Saved versions carry the same `npor`, so without the filter of `live()` they would match
    // too.
    return live().where(npor == number);
}

QString prdspka::address(const Row& counterparty)
{
    // Any kind but `company`, even an empty one, takes the composed form below.
    if (counterparty.text(nsdel) == company)
        return counterparty.text(ua);
    // For a person these columns hold city, postcode, street, house, building and flat. One `arg`
    // call fills all six at once, so a "%1" inside a value stays as typed.
    return QString("%1, %2, ул. %3, дом %4, корп. %5, кв. %6")
        .arg(counterparty.text(bank), counterparty.text(bik), counterparty.text(fioruk), counterparty.text(fiobux),
             counterparty.text(okpo), counterparty.text(okonh));
}

std::vector<Values> prdspvl::firstRows()
{
    // `address()` compares `nsdel` with the same `company` constant.
    return {
        {{n, prdspka::company}, {nam, "Юридическое лицо"}},
        {{n, prdspka::person}, {nam, "Физическое лицо"}},
        {{n, prdspka::entrepreneur}, {nam, "Индивидуальный предприниматель"}},
    };
}

std::vector<Values> spspopur::firstRows()
{
    return {
        {{nn, "12300"}, {opf, "Общество с ограниченной ответственностью"}},
        {{nn, "12267"}, {opf, "Акционерное общество"}},
        {{nn, "12247"}, {opf, "Публичное акционерное общество"}},
        {{nn, "65243"}, {opf, "Муниципальное унитарное предприятие"}},
        {{nn, "71400"}, {opf, "Автономная некоммерческая организация"}},
    };
}

std::vector<Values> spdolruk::firstRows()
{
    return listOf(nam, {"Генеральный директор", "Директор", "Исполнительный директор", "Президент",
                        "Председатель правления", "Управляющий"});
}

std::vector<Values> spdei::firstRows()
{
    // Genitive forms: "Устава", not "Устав".
    return listOf(nam, {"Устава", "Доверенности", "Положения"});
}

} // namespace tarvel
