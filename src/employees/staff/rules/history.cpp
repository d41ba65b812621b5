/*
 * Saves versions of an employee: a copy of chosen fields is inserted as a further row of the
 * employees' own table, marked by `his`, while four pictures go to hsotr. The release decides
 * which fields are copied: the full list, or that list less the fields release 2.8 lacks. The
 * lists hold pointers to the field objects, through which saveHistory reads the values, and they
 * are built once and then shared.
 */
#include "employees/staff/rules/history.h"

#include "data/hr.h"
#include "data/hr_card.h"
#include "data/hr_record.h"

namespace tarvel::employees {

using namespace sotr;

namespace {

/// What release 2.8 does not keep.
const std::vector<const AnyField*>& newerFields()
{
    // This list only takes fields away from everyKeptField: a field named here but not there has
    // no effect, and a newer field named only there would be read and written under release 2.8
    // too.
    static const std::vector<const AnyField*> fields{
        &obuch, &speuch, &snat, &medpolis, &nadpro1,   &nadrub1, &nadpro2, &nadrub2, &dokl, &upr,
        &kat,   &npnd,   &dpnd, &chepriz,  &chepridol, &spezva,  &predel,  &nsu,     &ssu,
    };
    return fields;
}

const std::vector<const AnyField*>& everyKeptField()
{
    // A field new to the employees' table stays blank in saved versions until it is listed here.
    // The pictures dip1, dip2, step and svrod are not listed, as saveHistory writes them to hsotr.
    static const std::vector<const AnyField*> fields{
        // identity and branch
        &nfam,
        &nfil,
        &tn,
        // names and their cases
        &family,
        &dfam,
        &name,
        &name1,
        &rpad,
        &dpad,
        &vpadeg,
        &tpadeg,
        // contacts and personal data
        &kab,
        &tel,
        &tel1,
        &dtel,
        &mob,
        &email,
        &www,
        &inn,
        &npens,
        &pol,
        &drosh,
        &mrosh,
        &grash,
        &naz,
        &nsempol,
        &sempol,
        // department and position
        &nspod,
        &spod,
        &rodot,
        &dodot,
        &ndoltru,
        &doltru,
        // passport, registration and permits
        &serpas,
        &npas,
        &dpas,
        &vorg,
        &kodp,
        &serz,
        &nzpas,
        &dzpas,
        &vorgz,
        &srokzp,
        &regsrok,
        &serpat,
        &nompat,
        &patsrok,
        &voditser,
        &voditnom,
        &voditpo,
        &medpolis,
        // addresses
        &mregind,
        &mreggor,
        &mregul,
        &mregdom,
        &mregkor,
        &mregkv,
        &spezva,
        &predel,
        &mproind,
        &mprogor,
        &mproul,
        &mprodom,
        &mprokor,
        &mprokv,
        &nsu,
        &ssu,
        // education
        &naobd1,
        &tipob1,
        &sdip1,
        &ndip1,
        &namdip1,
        &spedip1,
        &kvdip1,
        &dokdip1,
        &naobd2,
        &tipob2,
        &sdip2,
        &ndip2,
        &namdip2,
        &spedip2,
        &kvdip2,
        &dokdip2,
        &namstep,
        &nstep,
        &datstep,
        &orgstep,
        &nauch,
        // military registration
        &obuch,
        &speuch,
        &snat,
        &voikat,
        &voisost,
        &voivus,
        &voigod,
        &voizv,
        &naimkomi,
        // employment
        &prof,
        &dattru,
        &dapri,
        &nprtru,
        &ndtru,
        &dztk,
        &sdtru,
        &tmrtru,
        &hara,
        &reshim,
        &prodol,
        &ispit,
        &osnov,
        &razr,
        &kvalikat,
        &merab,
        &dlitop,
        &buka,
        &dopus,
        &dopus1,
        &tru,
        &vkla,
        &koef0,
        // pay
        &okl,
        &dokl,
        &stv,
        &ktu,
        &nadpro,
        &nadrub,
        &nadpro1,
        &nadrub1,
        &nadpro2,
        &nadrub2,
        &upr,
        &kat,
        &npnd,
        &dpnd,
        &chepriz,
        &chepridol,
        &itogo,
        // lengths of service
        &staob,
        &stanep,
        &stamsm,
        &stg,
        &stg1,
        &stg2,
        // photo and dismissal
        &dopsv,
        &duvol,
        &nosuvol,
        &osuvol,
        &kluvol,
        // marks
        &zap,
    };
    return fields;
}

const std::vector<const AnyField*>& olderKeptFields()
{
    // The lambda runs at the first call only, and its result lasts as long as the program, so a
    // reference to it may be kept.
    static const std::vector<const AnyField*> fields = [] {
        std::vector<const AnyField*> kept;
        std::ranges::copy_if(everyKeptField(), std::back_inserter(kept), [](const AnyField* field) {
            // Addresses are compared, which works because a field is one object whichever list
            // names it: `&dokl` is found among the newer fields and dropped, `&okl` is not found
            // and stays.
            return std::ranges::find(newerFields(), field) == newerFields().end();
        });
        return kept;
    }();
    return fields;
}

} // namespace

const std::vector<const AnyField*>& keptInHistory(const Workstation& ws)
{
    return ws.isRelease28() ? olderKeptFields() : everyKeptField();
}

RowId saveHistory(Workstation& ws, const Row& employee)
{
    // Built from the row as passed, not read again, so a caller who wants the state before a
    // change passes the row read before it.
    Values version;
    for (const AnyField* field : keptInHistory(ws))
        version.emplace_back(field, employee.value(*field));
    // None of these six is in the copied lists, so the employee's own values for them do not enter
    // the version. The user's id goes into both user1 and polizm, the day into datt and the moment
    // into datizm.
    version = version + Values{{his, true},         {datt, ws.today()},       {user1, ws.user.usid},
                               {levv, ws.user.lev}, {datizm, ws.clock.now()}, {polizm, ws.user.usid}};
    const Values pictures{{hsotr::dip1, employee[dip1]},
                          {hsotr::dip2, employee[dip2]},
                          {hsotr::step, employee[step]},
                          {hsotr::svrod, employee[svrod]}};
    return ws.db.transaction([&] {
        // The query has no condition: the first row of hsotr is reused whoever is saved, and a row
        // is added only when the table is empty.
        if (const Row kept = ws.db.first(from(hsotr::table)))
            ws.db.update(kept.id(), pictures);
        else
            ws.db.insert(hsotr::table, pictures);
        // Comes last because its id is the result; the id of the hsotr row is not passed on.
        return ws.db.insert(table, version);
    });
}

} // namespace tarvel::employees
