#include "app/requisites.h"

#include "data/attorney.h"
#include "data/settings.h"
#include "store/waiting.h"

#include <utility>

namespace tarvel::app {

namespace {

Values issuerFrom(const Row& own)
{
    return {
        {orgas::org, own[rekv::naim]},     {orgas::adrorg, own[rekv::pad]},  {orgas::urad, own[rekv::urad]},
        {orgas::gororg, own[rekv::gorod]}, {orgas::inn, own[rekv::inn]},     {orgas::kpp, own[rekv::kpp]},
        {orgas::rschet, own[rekv::rs]},    {orgas::korschet, own[rekv::ks]}, {orgas::bank, own[rekv::bank]},
        {orgas::bik, own[rekv::bik]},      {orgas::gendir, own[rekv::ruk]},  {orgas::glavbuh, own[rekv::buh]},
    };
}

Values currentOrganisationFrom(const Row& own)
{
    Values values{
        {chtek::nn, 1},
        {chtek::nam, own[rekv::naim]},
        {chtek::fulnam, own[rekv::naim]},
        {chtek::adres, own[rekv::urad]},
        {chtek::gorod, own[rekv::gorod]},
        {chtek::inn, own[rekv::inn]},
        {chtek::kpp, own[rekv::kpp]},
        {chtek::rs, own[rekv::rs]},
        {chtek::ks, own[rekv::ks]},
        {chtek::bank, own[rekv::bank]},
        {chtek::bik, own[rekv::bik]},
        {chtek::ruk, own[rekv::ruk]},
        {chtek::rukrod, own[rekv::rukrod]},
        {chtek::dol, own[rekv::dlruk]},
        {chtek::dolrod, own[rekv::dlrukrod]},
        {chtek::buh, own[rekv::buh]},
        {chtek::buhrod, own[rekv::buhrod]},
        {chtek::tel, own[rekv::tel]},
        {chtek::okpo, own[rekv::okpo]},
        {chtek::kadr, own[rekv::kadr]},
        {chtek::dkadr, own[rekv::dkadr]},
    };
    for (const auto* emptied : {&chtek::prim, &chtek::ruk1, &chtek::ruk2, &chtek::rukrod1, &chtek::rukrod2})
        values.emplace_back(*emptied, QString());
    return values;
}

/// Whether the copies differ from the requisites; where `writes`, they are made the same.
bool copyInto(Store& db, bool writes)
{
    const Row own = db.first(rekv::table);
    bool differ = false;
    for (const auto& [table, values] :
         {std::pair{&orgas::table, issuerFrom(own)}, std::pair{&chtek::table, currentOrganisationFrom(own)}}) {
        const Row first = db.first(*table);
        const Values changed = first.changedBy(values);
        differ = differ || (first && !changed.empty());
        if (writes && first && !changed.empty())
            db.update(first.id(), changed);
    }
    return differ;
}

} // namespace

void copyRequisites(Workstation& ws)
{
    // Looked at first, and written only where the copies differ: a close that changed nothing writes nothing, and
    // waits as a read. Where it writes, it writes what the person typed into the window.
    if (copyInto(ws.db, false)) {
        const AskedWrite copying;
        ws.db.transaction([&db = ws.db] { copyInto(db, true); });
    }
    ws.reloadSettings();
}

} // namespace tarvel::app
