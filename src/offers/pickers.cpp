/*
 * Builds the Picks that fill an offer's fields from staff, counterparties, branches and small
 * directories. Building one opens nothing: a Pick is a function that later gets the selection,
 * shows its screen and writes the choice into the offer. For sender and recipient the offer's
 * direction decides between staff and counterparties, and it is read when the Pick runs. The Party
 * constants tell the shared helpers which pair of fields to fill.
 */
#include "offers/pickers.h"

#include "data/attorney.h"
#include "data/correspondence.h"
#include "data/counterparties.h"
#include "data/hr.h"
#include "data/oferta.h"
#include "screens/employee_picker.h"
#include "store/kept_writes.h"

namespace tarvel::offers {

namespace {

/// The two fields of the offer that one party fills: its key and its name.
struct Party {
    // References to fields, so one helper can serve the sender, the recipient and the executors
    // alike.
    const Field<int>& code;
    const Field<QString>& name;
};

// These live as long as the program, which the lambdas below rely on when they keep a Party by
// reference.
const Party senderFields{kpvx::notprav, kpvx::otprav};
const Party recipientFields{kpvx::npoluch, kpvx::poluch};
const Party executor1Fields{kpvx::notvet1, kpvx::otvet1};
const Party executor2Fields{kpvx::notvet2, kpvx::otvet2};

/// "Ввод" writes the full name, a double click the surname with the initials.
Pick employee(Desk& desk, const QString& screenName, SearchChoice choice, const Party& party)
{
    // `party` is captured by reference and used after this function has returned, so pass only the
    // constants above, never a temporary. The screen name is copied.
    return [&desk, screenName, choice, &party](Selection& offers) {
        // Noted before the picker opens, so the choice goes to the offer it was opened for, even
        // if the current row changes meanwhile.
        const RowId offer = offers.currentId();
        const Directory staff = staffToPick(desk, screenName, "справочник сотрудников", choice);
        if (const std::optional<Picked> picked = pickSaying(desk, staff)) {
            const Row& chosen = picked->row;
            // The number and the name are written together, so they cannot come to name different
            // people. Mail later looks the employee up by both, in either form of the name.
            writePicked(offers, offer,
                        {{party.code, chosen[sotr::nfam]},
                         {party.name, picked->byDoubleClick ? shortName(chosen) : employeeName(chosen)}});
        }
    };
}

/// The blacklist mark goes with the counterparty picked last, as sender or as recipient.
Pick counterparty(Desk& desk, const QString& screenName, const Party& party)
{
    return [&desk, screenName, &party](Selection& offers) {
        const RowId offer = offers.currentId();
        // Without a chosen row nothing is written, so the old key, name and mark all stay.
        if (const std::optional<Row> chosen = desk.links.predska(screenName))
            writePicked(offers, offer,
                        {{party.code, (*chosen)[prdspka::nn]},
                         {party.name, (*chosen)[prdspka::namek]},
                         {kpvx::chs, (*chosen)[prdspka::chs]}});
    };
}

bool isIncoming(const Selection& offers)
{
    // Everything but `incoming` counts as the other direction, as it does in the offer's mail.
    return offers.current()[kpvx::nvxish] == kpvx::incoming;
}

} // namespace

Pick sender(Desk& desk)
{
    // The direction is tested inside the lambda: a new offer's card can change it after the Pick
    // has been made, and testing it earlier would fix the wrong directory.
    return [&desk](Selection& offers) {
        const Pick pick = isIncoming(offers) ? counterparty(desk, "predska1", senderFields)
                                             : employee(desk, "predssot", SearchChoice::Fixed, senderFields);
        pick(offers);
    };
}

Pick recipient(Desk& desk)
{
    // The mirror of `sender`: here the employee belongs to an incoming offer and the counterparty
    // to the other direction.
    return [&desk](Selection& offers) {
        const Pick pick = isIncoming(offers) ? employee(desk, "predsso1", SearchChoice::Typed, recipientFields)
                                             : counterparty(desk, "predska2", recipientFields);
        pick(offers);
    };
}

Pick predsso3(Desk& desk)
{
    return employee(desk, "predsso3", SearchChoice::Typed, executor1Fields);
}

Pick predsso4(Desk& desk)
{
    return employee(desk, "predsso4", SearchChoice::Typed, executor2Fields);
}

int predsso2(Desk& desk)
{
    Directory staff = staffToPick(desk, "predsso2", "справочник сотрудников", SearchChoice::Typed);
    // With writing off, the caller only gets the number back. No offer is involved, which is why
    // this function returns an int and not a Pick.
    staff.pickWrites = false;
    // A picker closed without a choice is turned into an empty Row, so the caller gets that row's
    // number and not an error.
    return pick(desk, staff).value_or(Row())[sotr::nfam];
}

Pick sptnos8(Desk& desk)
{
    using namespace sptnos;
    const Directory media{
        .name = "sptnos8",
        .title = "Справочник типов носителя",
        .rows = from(table).orderedBy(namm),
        .columns = {Column{nn, "Код"}.wide(6), Column{namm, "Тип носителя"}.wide(40)},
        .search = anyContains({namm}),
        .logText = "справочник типов носителя",
        .blankPickWrites = false,
    };
    // The code is a number in the directory and text in the offer, so it is converted here; plain
    // field pairs would not do that.
    return picking(desk, media, [](const Row& chosen) {
        return Values{{kpvx::nnosit, QString::number(chosen[nn])}, {kpvx::nosit, chosen[namm]}};
    });
}

Pick spruffo(Desk& desk)
{
    return [&desk](Selection& offers) {
        const RowId offer = offers.currentId();
        // A picker closed without a choice and a blank row both end as an empty Row, so neither
        // one clears the branch already in the offer.
        if (const Row branch = desk.links.branchPicker("spruffo").value_or(Row()))
            offers.write(offer, {{kpvx::fi, branch[spruf::naim]}, {kpvx::nfi, branch[spruf::nnn]}});
    };
}

Pick spmesto77(Desk& desk)
{
    using namespace spmest;
    const Directory places{
        .name = "spmesto77",
        .title = "Справочник Местонахождений оригинала",
        .rows = from(table).orderedBy(mamm),
        .columns = {Column{nn, "Код"}.wide(6), Column{mamm, "Наименование"}.wide(40)},
        .search = anyContains({mamm}),
        .logText = "справочник местонахождений оригинала",
        .blankPickWrites = false,
    };
    // Only the name goes into the offer; the code shown in the first column is not kept there.
    return picking(desk, places, {{kpvx::mestoor, mamm}});
}

} // namespace tarvel::offers
