/*
 * Checks which fields addOffer() fills in a new offer and which offers visibleOffers() lists.
 * Called with the selection alone it makes a nearly blank offer; a row as third argument makes it
 * a copy, even when that row is empty.
 */
#include "data/oferta.h"
#include "offers/rules/register.h"
#include "support/workstation_test.h"

namespace tarvel::offers {
namespace {

using namespace kpvx;

using OfferRegister = WorkstationTest;

TEST_F(OfferRegister, ANewOfferHasANumberAndItsCreatorOnly)
{
    // The two names differ in case, which shows that user1 takes usid while pop1 takes ispp7.
    ws.user.usid = "ОРЛОВА";
    ws.user.ispp7 = "Орлова";
    Selection offers(db, visibleOffers(ws));
    const Row first = addOffer(ws, offers);
    const Row second = addOffer(ws, offers);
    // Compared with the first offer and not with a fixed number, so the test does not depend on
    // where numbering starts.
    EXPECT_EQ(second[nom], first[nom] + 1);
    EXPECT_EQ(second.text(user1), "ОРЛОВА");
    EXPECT_EQ(second.text(visibility.pop1), "Орлова");
    EXPECT_EQ(second[nfil], ws.settings.upravl);
    EXPECT_TRUE(second[dat].isEmpty());
    EXPECT_EQ(second[nvxish], 0); // the card sets it
}

TEST_F(OfferRegister, ACopyTakesTheTextsWithTheirCodesButNoFilesOrAccessAndIsDatedToday)
{
    // Every code differs from its text, and the file names, ispls and pop2 are filled, so a field
    // wrongly copied or dropped is noticed.
    const RowId source = db.insert(table, {{nom, 7},
                                           {dat, Date(2024, 3, 1)},
                                           {nvxish, outgoing},
                                           {vxish, "исходящее"},
                                           {vid, "Строительство"},
                                           {nvid, "12"},
                                           {klasdog, "Поставка товаров"},
                                           {kdog, "5.02"},
                                           {resol, "В работу"},
                                           {nresol, "3"},
                                           {pdf, "filek7.docx"},
                                           {pdf1, "filekl7.JPG"},
                                           {ispls, "Петров"},
                                           {visibility.pop2, "ЮРИСТЫ"}});
    Selection offers(db, visibleOffers(ws));
    const Row copy = addOffer(ws, offers, db.row(table, source));
    EXPECT_EQ(copy[dat], ws.today());
    EXPECT_EQ(copy[nvxish], outgoing);
    EXPECT_EQ(copy.text(nvid), "12");
    EXPECT_EQ(copy.text(kdog), "5.02");
    EXPECT_EQ(copy.text(nresol), "3");
    for (const Field<QString>* empty :
         std::initializer_list<const Field<QString>*>{&pdf, &pdf1, &ispls, &visibility.pop2})
        EXPECT_EQ(copy.text(*empty), "") << empty->name().toStdString();

    // An empty row still counts as a copy: the result is incoming and dated today, whereas the
    // call without a row leaves the direction 0 and the date empty.
    const Row fromNothing = addOffer(ws, offers, Row());
    EXPECT_EQ(fromNothing[nvxish], incoming);
    EXPECT_EQ(fromNothing.text(vxish), "входящее");
    EXPECT_EQ(fromNothing[dat], ws.today());
}

// The two offers differ by number and the kll flag alone, so the flag is what brings the count
// down to 1.
TEST_F(OfferRegister, HiddenOffersAreNeverListed)
{
    db.insert(table, {{nom, 1}, {kll, true}});
    db.insert(table, {{nom, 2}});
    EXPECT_EQ(db.count(visibleOffers(ws)), 1);
}

} // namespace
} // namespace tarvel::offers
