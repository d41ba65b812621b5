/*
 * Gathers the first rows of five tables into one Settings value, with the release deciding whether
 * some fields are read at all. The members not named here, lookupService and upravl, keep the
 * initial values of the header; the others lose theirs, such as port 25.
 */
#include "workstation/settings.h"

#include "data/settings.h"

namespace tarvel {

Settings Settings::load(const Store& db, Release release)
{
    const Row general = db.first(nast::table);
    const Row contracts = db.first(nst1::table);
    const Row reminders = db.first(prover::table);
    const Row organisation = db.first(chtek::table);
    // Tested before the field in each condition, so a field meant for the other case is not read:
    // V28 skips tipfiles, extfiles and ddt and offers JPG;PDF;TIFF, other releases skip pokgen and
    // nst1::kl2.
    const bool older = release == Release::V28;
    // Designated initializers must follow the order in which the header declares the members, so a
    // member moved there has to move here too.
    return {
        .svt7 = unsigned(general[nast::svtt7]),
        .svt = unsigned(general[nast::svtt]),
        .svt98 = unsigned(general[nast::svtt98]),
        .kondog = reminders[prover::dog],
        .opopo = db.first(ophis::table)[ophis::za],
        .podrosos = general[nast::podrosys],
        .loklok = general[nast::lokraz],
        .logus7 = general[nast::kl5],
        .lega = general[nast::kl6],
        .logus8 = general[nast::kl4],
        .oof = general[nast::kl9],
        .ieprog = general[nast::kl10],
        .chear = general[nast::kl11],
        .pogena = older && general[nast::pokgen],
        .pripri = general[nast::kl7],
        .lalala = general[nast::kl8],
        .fileTypes = !older && general[nast::tipfiles] ? general.text(nast::extfiles) : "JPG;PDF;TIFF",
        .poemella = general[nast::indmil],
        .smtpss = general[nast::smtp],
        .usessl = general[nast::ssl],
        .autentif = general[nast::autent],
        .ddtyes = !older && general[nast::ddt],
        .avtoprik = general[nast::avtopri],
        .stara = general[nast::sta],
        .uniknommy = general[nast::uniknomer],
        .papam = general[nast::pam],
        .chichi = reminders[prover::klz1],
        .oldogov = contracts[nst1::kl4],
        .valut = older && contracts[nst1::kl2],
        .nasa = contracts.value(nst1::nds),
        .basaooo = organisation[chtek::nn],
        .basaooo1 = organisation.text(chtek::nam),
        .requisites = organisation,
    };
}

} // namespace tarvel
