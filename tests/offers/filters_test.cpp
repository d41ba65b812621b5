/*
 * Plants small sets of offers and checks which of them the panel searches, the extended search,
 * the due-date rule and the month journal pick out. The search tests pair a filter with the
 * expected offer numbers, written as one string such as "1 3", so the order of the rows is checked
 * too. Rows that must stay out, such as hidden or removed ones, are planted beside the matching
 * ones, so a filter that lets too much through fails.
 */
#include "core/text.h"
#include "data/oferta.h"
#include "offers/rules/filters.h"
#include "offers/rules/month_journal.h"
#include "offers/rules/register.h"
#include "support/workstation_test.h"

namespace tarvel::offers {
namespace {

using namespace kpvx;
using testing::ElementsAre;

class OfferSearches : public WorkstationTest {
protected:
    void add(int number, const Values& values = {})
    {
        // The caller's values come last so that they override the defaults: passing nvxish and
        // vxish turns an offer into an outgoing one.
        db.insert(table, Values{{nom, number}, {nvxish, incoming}, {vxish, "входящее"}} + values);
    }

    /// The numbers of the visible offers that the filter finds.
    QString found(const Filter& filter) const
    {
        // No match gives an empty string, which is how a case states that nothing may be found.
        QStringList numbers;
        for (const Row& offer : db.rows(visibleOffers(ws).where(filter)))
            numbers += offer.text(nom);
        return numbers.join(" ");
    }
};

TEST_F(OfferSearches, EachPanelSearchFindsItsOwnOffers)
{
    // The near misses matter here. Offer 2's branch merely begins like the one sought, offer 3's
    // activity holds a 1 that is not at its start, and offer 5 would match the branch and content
    // searches but for kll.
    add(1, {{fi, "  ФИЛИАЛ СЕВЕР "}, {nvid, "1"}, {notprav, 7}, {npoluch, 3}, {text, "Поставка Бетона"}});
    add(2, {{fi, "Филиал Северный"}, {nvid, "12"}, {notprav, 3}, {npoluch, 7}, {text, "бетон и щебень"}});
    add(3, {{fi, "Филиал Север"}, {nvid, "21"}, {nvxish, outgoing}, {vxish, "исходящее"}, {notprav, 7}});
    add(4, {{nvid, "10"}, {text, "Аренда"}});
    add(5, {{kll, true}, {fi, "Филиал Север"}, {text, "бетон"}});

    // Branches match as a whole, without regard to case or outer spaces. Activities match by their
    // beginning, so " 1 " finds 1, 12 and 10 but not 21. Content matches anywhere in the text, and
    // empty content finds nothing.
    const struct {
        Filter filter;
        QString numbers;
    } cases[] = {
        {ofBranch("филиал север"), "1 3"},
        {ofActivity(" 1 "), "1 2 4"},
        {ofActivity("2"), "3"},
        {ofDirection(incoming), "1 2 4"},
        {ofDirection(outgoing), "3"},
        {fromSender(incoming, 7), "1"},
        {fromSender(outgoing, 7), "3"},
        {toRecipient(incoming, 7), "2"},
        {fromSender(incoming, 0), "4"}, // no sender chosen
        {withContent("БЕТОН"), "1 2"},
        {withContent(""), ""},
    };
    for (const auto& [filter, numbers] : cases)
        EXPECT_EQ(found(filter), numbers) << numbers.toStdString();
}

TEST_F(OfferSearches, TheExtendedSearchTakesEveryCriterionGivenAndNoOtherwise)
{
    // Offer 2 has its second execution date and offer 3 its first, so a period must look at both
    // columns. Number 4 is skipped and offer 6 is hidden by kll.
    add(1, {{dat, Date(2024, 1, 31)}, {otvet2, "Петров"}, {kontr, true}, {dkontr, Date(2024, 3, 1)}});
    add(2, {{dat, Date(2024, 2, 1)}, {otvet1, "Иванов"}, {datot2, Date(2024, 5, 5)}});
    add(3, {{dat, Date(2024, 3, 1)}, {nvxish, outgoing}, {vxish, "исходящее"}, {datot1, Date(2024, 4, 4)}});
    add(5, {{nosit, "Почта"}, {otvet1, "Сидорова"}, {otvet2, "Петрова"}});
    add(6, {{kll, true}});

    using Direction = OfferCriteria::Direction;
    using Control = OfferCriteria::Control;
    // A designated initializer cannot set one element of an array, hence this helper for the text
    // criteria.
    const auto texts = [](std::size_t criterion, const QString& text) {
        OfferCriteria criteria;
        criteria.texts[criterion] = text;
        return criteria;
    };
    // An index into the text criteria; the caption check at the end of the test ties it to the
    // executor.
    const std::size_t executor = 7;
    // Bounds are inclusive. An execution period is met if either date meets it: offer 2's second
    // date, 5 May, is past 30 April, yet its empty first date passes. A blank text sets no
    // condition, unlike the panel's content search.
    const struct {
        OfferCriteria criteria;
        QString numbers;
    } cases[] = {
        {{}, "1 2 3 5"},
        {{.numberFrom = 3}, "3 5"},
        {{.numberFrom = 2, .numberTo = 3}, "2 3"},
        {{.dated = {Date(2024, 2, 1), {}}}, "2 3"},
        {{.dated = {{}, Date(2024, 2, 1)}}, "1 2 5"}, // an undated offer passes while "from" is empty
        {{.executed = {{}, Date(2024, 4, 30)}}, "1 2 3 5"},
        {{.executed = {Date(2024, 4, 1), {}}}, "2 3"},
        {{.controlled = {Date(2024, 1, 1), Date(2024, 12, 31)}}, "1"},
        {{.direction = Direction::Outgoing}, "3"},
        {{.direction = Direction::Incoming}, "1 2 5"},
        {{.control = Control::Under}, "1"},
        {{.control = Control::NotUnder}, "2 3 5"},
        {texts(executor, "петров"), "1 5"}, // either executor
        {texts(executor, " "), "1 2 3 5"},
        {texts(0, "почт"), "5"},
    };
    for (const auto& [criteria, numbers] : cases)
        EXPECT_EQ(found(matching(criteria)), numbers) << numbers.toStdString();
    EXPECT_EQ(criteriaCaptions()[executor], "Исполнитель");
}

TEST_F(OfferSearches, AnOfferIsDueOnceItsControlDateLessTheLeadDaysHasPassed)
{
    const Date control(2025, 3, 15);
    // The comparison is strict: 15 March less 5 days is 10 March, so the offer is not yet due on
    // the 10th but is on the 11th. Without the control mark or a control date it is not due.
    const struct {
        Date today;
        bool kontrol;
        Date dkontrol;
        bool due;
    } cases[] = {
        {Date(2025, 3, 10), true, control, false}, {Date(2025, 3, 11), true, control, true},
        {Date(2025, 3, 20), true, control, true},  {Date(2025, 3, 20), false, control, false},
        {Date(2025, 3, 20), true, {}, false},
    };
    for (const auto& [today, kontrol, dkontrol, due] : cases) {
        Row offer = db.row(table, db.insert(table, {{kontr, kontrol}, {dkontr, dkontrol}}));
        EXPECT_EQ(isDue(offer, today, 5), due) << today.printed().toStdString();
    }
}

TEST_F(OfferSearches, TheMonthJournalNumbersTheMonthsOffersThatTheUserMaySee)
{
    ws.user = {.ispp7 = "Я", .svrsv = true};
    const Values mine{{visibility.pop1, "Я"}};
    add(17, mine + Values{{dat, Date(2025, 1, 5)}, {otprav, "ООО Ромашка "}, {tema, "Поставка"}});
    add(18, {{dat, Date(2025, 1, 6)}}); // another's
    // October guards against matching the month by its first digit, 1 for 10.
    add(19, mine + Values{{dat, Date(2025, 10, 1)}});
    add(20, mine);
    // Inserted directly because add() does not return the id that the removal needs.
    db.remove(table, db.insert(table, mine + Values{{nom, 21}, {dat, Date(2025, 1, 9)}}));
    add(22, mine + Values{{dat, Date(2025, 1, 31)}, {datot1, Date(2025, 2, 1)}});

    const office::LabelledLines january = monthJournal(ws, 2025, 1);
    EXPECT_EQ(january.heading, "Журнал коммерческих предложений за январь 2025 года");
    EXPECT_EQ(january.storedAs, "jkom.doc");
    ASSERT_EQ(january.blocks.size(), 2);
    // Empty fields keep their captions, an empty date keeps its dots, and the sender loses its
    // trailing space.
    EXPECT_THAT(january.blocks[0],
                ElementsAre("1. Регистрационный №:  17", "Дата коммерческого предложения: 05.01.2025", "Тип носителя: ",
                            "Отправитель: ООО Ромашка", "Получатель: ", "Краткое описание оферты: Поставка",
                            "Резолюция: ", "Исполнитель 1: ", "Срок исполнения:   .  .    "));
    // Blocks are counted within the journal, so offer 22 is the second although its registration
    // number is far higher.
    EXPECT_EQ(january.blocks[1][0], "2. Регистрационный №:  22");
    EXPECT_EQ(january.blocks[1][8], "Срок исполнения: 01.02.2025");
    // Offer 22's execution date is in February, but the month goes by the offer's own date.
    EXPECT_TRUE(monthJournal(ws, 2025, 2).blocks.empty());
}

} // namespace
} // namespace tarvel::offers
