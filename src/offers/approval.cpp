/*
 * Opens the approval sheet of one offer: its approvers' lines in a grid, the offer's particulars
 * above them and the signed sheet's file below. ofls takes the offer in hand, settles its number
 * and edit right once, and describes the grid as a child list owned by that number. sheetOf adds a
 * frame step that selects the offer's row again by id and binds the fields around the grid to it.
 * Lines and offer fields are therefore written through two separate selections.
 */
#include "offers/files.h"

#include "core/text.h"
#include "data/oferta.h"
#include "offers/offer_in_hand.h"
#include "offers/rules/approval_sheet.h"
#include "screens/child_list.h"
#include "screens/file_slot.h"
#include "screens/journal.h"
#include "screens/picker.h"
#include "screens/printing.h"
#include "ui/dialog.h"

namespace tarvel::offers {

namespace {

Pick predspolk(Desk& desk)
{
    // The line gets copies of the official's position and name and no key to the official. Both
    // columns use this pick, so choosing in either one fills the two together.
    return picking([&desk] { return desk.links.officialPicker("predspolk"); },
                   [](const Row& official) {
                       return Values{{kpls::dol, official.text(prdspol::doll)},
                                     {kpls::fam, official.text(prdspol::famm)}};
                   });
}

/// The remarks of the current line.
void zshab90(Desk& desk, Selection& lines)
{
    Dialog dialog("zshab90", "Замечания");
    Binding line(lines, desk.marks());
    dialog.setContent(VBox{line.field(kpls::zamech, "Замечания").multiline(12)}, {Stretch{}, dialog.closeButton()});
    dialog.setPreferredSize(640, 420);
    dialog.run();
}

/// The signed sheet, scanned or from disk: "filekl12.JPG", named in the offer's own row.
FileField sheetImage()
{
    // The draft contract on the card goes to the same folder as "filek" and the number, so the
    // extra letter keeps the two names of one offer apart.
    const auto stem = [](const Row& offer) { return "filekl" + digits(offer[kpvx::nom]); };
    return {kpvx::pdf1, kpvx::nom, Folder::photos, stem, "JPG;PDF;TIFF", ViewerRule::Explorer, ScanOffer::onePage()};
}

/// Several sheets may be open at once, so each says whose it is.
Item particulars(Binding& offer)
{
    return HBox{offer.field(kpvx::nom, "Рег. №").wide(7).locked(), offer.field(kpvx::dat, "Дата").locked(),
                Item(offer.field(kpvx::tema, "Краткое описание оферты").locked()).stretched()};
}

Item sheetPart(Desk& desk, Binding& offer)
{
    SourceChoice& source = sourceChoice(offer);
    Editor& slot = fileSlot(desk, offer, sheetImage(), "Файл листа согласования", source);
    // Shown in release 2.8 where documents are generated; release 2.9 never shows it.
    const Item typed = shownIf(desk.settings.pogena, offer.field(kpvx::fotls, "Текст к листу согласования"));
    return VBox{source, slot, typed};
}

/// Everything but the lines goes to the offer that the sheet was opened for, whatever the screens under it show now.
FrameStep sheetOf(Desk& desk, const Row& offer, const Access& access)
{
    return [&desk, id = offer.id(), number = offer[kpvx::nom], access](Frame& frame, RecordList& grid) {
        // On the heap and parented to the grid, because the bound fields go on using this
        // selection after the step has returned.
        auto* own = new Selection(desk.db, from(kpvx::table).withId(id), access);
        own->setParent(&grid);
        Binding& record = Binding::ownedBy(grid, *own, desk.marks());
        frame.above.push_back(particulars(record));
        frame.below = {sheetPart(desk, record), directoryLegend(desk)};
        // The report is read from the store by number when it is printed, not taken from the grid.
        const auto print = [&desk, number](Destination to) { printReport(listkp(desk.db, number), to); };
        frame.buttons.push_back(printControls({}, print));
    };
}

} // namespace

void ofls(Desk& desk, Selection& offers, From from)
{
    const std::optional<Row> inHand = offerInHand(offers);
    if (!inHand)
        return;
    const Row& offer = *inHand;
    const int number = offer[kpvx::nom];
    // Decided once, for this offer: the same right governs the lines, the fields around them and
    // the form's name.
    const bool editable = offers.mayEdit(offer);
    const Access access = Access::editableIf(editable);

    using namespace kpls;
    const Pick official = predspolk(desk);
    const Column::Text remarks = [](const Row&) { return QString("Открыть"); };
    ChildList list = ownedBy(nnn, number, access);
    // From the card the name is "oflsq" whether or not the offer may be edited; from elsewhere it
    // is "ofls" when it may and "oflsp" when it may not.
    list.name = from == From::Card ? "oflsq" : editable ? "ofls" : "oflsp";
    list.title = "Лист Согласования Оферты";
    list.columns = {
        Column{dol, "Должность"}.wide(28).pickedBy(official), Column{fam, "ФИО"}.wide(24).pickedBy(official),
        Column{prisut, "Согласовано"},
        Column{remarks, "Замечания"}.wide(10).asButton([&desk](Selection& lines) { zshab90(desk, lines); })};
    list.logText = "лист согласования коммерческого предложения № " + digits(number);
    list.size = {860, 560};
    list.isMaximisable = false;
    list.steps.push_back(sheetOf(desk, offer, access));
    openChildList(desk, list);
}

} // namespace tarvel::offers
