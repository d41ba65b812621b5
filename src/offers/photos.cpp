/*
 * Shows an offer's pages as a child list, numbered by `nfoto`. The offer is read afresh, the list
 * is described, and `withPages` adds the handling of files by the rules from `pagesOf`.
 */
#include "offers/files.h"

#include "core/text.h"
#include "data/oferta.h"
#include "offers/offer_in_hand.h"
#include "screens/page_list.h"
#include "screens/picker.h"

namespace tarvel::offers {

namespace {

using namespace kpfot;

Pick spopiskom(Desk& desk)
{
    // The qualification is needed: a bare `spopiskom` here would mean this function, not the list
    // of texts.
    const CodedList& texts = tarvel::spopiskom;
    return picking(desk, namesDirectory("spopiskom", "Описания изображений", texts.nam, "Описание"),
                   {{opfoto, texts.nam}});
}

/// "photok12a345.jpg": the offer, then a file number that no other page of any offer has.
FileField pageFile()
{
    // The letter between the numbers keeps them apart: offer 12 with file 345 and offer 123 with
    // file 45 would both give 12345 without it.
    const auto stem = [](const Row& page) { return "photok" + digits(page[nnn]) + 'a' + digits(page[dopn]); };
    return {dop1, nnn, Folder::photos, stem};
}

Pages pagesOf(const Desk& desk, int offer)
{
    return {.file = pageFile(),
            .description = opfoto,
            .viewer = "vviewdfk",
            .openedOutside = {"TIFF", "PDF"},
            .legend = desk.isRelease28() ? " -  Поля с заполнением\nиз справочников" : " -  заполнение из справочника",
            .storedAs = "dokof" + digits(offer) + ".doc"};
}

} // namespace

void offoto(Desk& desk, Selection& offers, From from)
{
    const std::optional<Row> inHand = offerInHand(offers);
    if (!inHand)
        return;
    const Row& offer = *inHand;
    const int number = offer[kpvx::nom];
    const bool editable = offers.mayEdit(offer);

    ChildList list = ownedBy(nnn, number, Access::editableIf(editable), &nfoto);
    // From the card the name is the same with or without the right to edit; from the journal the
    // right chooses between two.
    list.name = from == From::Card ? "offotoq" : editable ? "offoto" : "offotop";
    list.title = "Фото Оферты";
    list.rows = list.rows.orderedBy(nfoto);
    list.columns = {Column{nfoto, "№ пп"}.wide(5),
                    Column{opfoto, "Описание изображения"}.wide(30).pickedBy(spopiskom(desk)),
                    fileColumn(dop1, "Файл фото").locked()};
    // The file number is drawn when the row is made, so the page has its file name settled before
    // a file is put in.
    list.newRow = [&desk] { return Values{{dopn, desk.db.numbers().next(lnn27)}}; };
    list.logText = "фото коммерческого предложения № " + digits(number);
    showChildList(desk, withPages(list, pagesOf(desk, number)));
}

} // namespace tarvel::offers
