/*
 * Builds search conditions as filter expressions for the store to apply; only isDue tests a row
 * that has already been read. The short functions give one condition each, while matching joins
 * those of the extended search with "and", adding one group for each text criterion that is filled
 * in. Captions, fields and entered texts are tied together by position alone.
 */
#include "offers/rules/filters.h"

#include "data/oferta.h"

namespace tarvel::offers {

using namespace kpvx;

Filter ofBranch(const QString& name)
{
    return equalsInAnyCase(fi, name);
}

Filter ofActivity(const QString& code)
{
    return beginsExactlyWith(nvid, code.trimmed());
}

Filter ofDirection(int direction)
{
    return nvxish == direction;
}

Filter fromSender(int direction, int sender)
{
    return nvxish == direction && notprav == sender;
}

Filter toRecipient(int direction, int recipient)
{
    return nvxish == direction && npoluch == recipient;
}

Filter withContent(const QString& searched)
{
    return contains(text, searched);
}

namespace {

/// The fields of the text criteria, in the order of their captions; the executor's has two.
const std::array<std::vector<Expr<QString>>, 13>& criteriaFields()
{
    // Entry n belongs to caption n and to texts[n]. Index 7, "Исполнитель", is the one entry with
    // two fields. A new criterion goes into this table and the captions at the same place, and the
    // size 13 changes wherever it stands.
    static const std::array<std::vector<Expr<QString>>, 13> fields{{
        {nosit},
        {fi},
        {otprav},
        {poluch},
        {tema},
        {resol},
        {ktores},
        {otvet1, otvet2},
        {fdok},
        {nomish},
        {mestoor},
        {klasdog},
        {vid},
    }};
    return fields;
}

Filter inRange(const Expr<Date>& date, const DateRange& range)
{
    return within(date, range.from, range.to);
}

// Looks for the word in the offer, unlike the overload above, which compares the numeric code. The
// parameter type alone picks between the two.
Filter ofDirection(OfferCriteria::Direction direction)
{
    switch (direction) {
    case OfferCriteria::Direction::Any: return everyRow();
    case OfferCriteria::Direction::Incoming: return contains(vxish, "входящее");
    case OfferCriteria::Direction::Outgoing: return contains(vxish, "исходящее");
    }
    // Reached only with a value outside the enumeration, which can arise from a cast; it then sets
    // no condition.
    return everyRow();
}

Filter ofControl(OfferCriteria::Control control)
{
    switch (control) {
    case OfferCriteria::Control::Any: return everyRow();
    case OfferCriteria::Control::Under: return Filter(kontr);
    case OfferCriteria::Control::NotUnder: return !kontr;
    }
    return everyRow();
}

} // namespace

const std::array<QString, 13>& criteriaCaptions()
{
    static const std::array<QString, 13> captions{"Тип носителя",
                                                  "Филиал",
                                                  "Отправитель",
                                                  "Получатель",
                                                  "Краткое описание оферты",
                                                  "Резолюция",
                                                  "Кто наложил резолюцию",
                                                  "Исполнитель",
                                                  "Форма доклада",
                                                  "Исходящий №",
                                                  "Местонахождение оригинала",
                                                  "Классификация оферты",
                                                  "Вид деятельности"};
    return captions;
}

Filter matching(const OfferCriteria& criteria)
{
    // The execution range is met by either date: for 1 to 10 May, an offer with the dates 20 May
    // and 5 May is found through the second. The brackets around that "or" keep it from loosening
    // the other conditions.
    Filter all = inRange(dat, criteria.dated) && inRange(dkontr, criteria.controlled)
                 && (inRange(datot1, criteria.executed) || inRange(datot2, criteria.executed))
                 && within(nom, criteria.numberFrom, criteria.numberTo) && ofDirection(criteria.direction)
                 && ofControl(criteria.control);
    for (std::size_t criterion = 0; criterion < criteria.texts.size(); ++criterion) {
        const QString& searched = criteria.texts[criterion];
        // Only the test is trimmed. A text of blanks alone is skipped, but any other is passed on
        // with its blanks.
        if (searched.trimmed().isEmpty())
            continue;
        // An "or" has to start from a filter that no row meets; starting from everyRow() would
        // make the criterion true for every offer.
        Filter any = noRow();
        for (const Expr<QString>& field : criteriaFields()[criterion])
            any = any || contains(field, searched);
        all = all && any;
    }
    return all;
}

bool isDue(const Row& offer, Date today, int kondog)
{
    const Date control = offer[dkontr];
    // The comparison is strict: with today 10 May and 3 lead days the limit is 13 May, so a
    // control date of 12 May is due and 13 May is not. An empty date is ruled out first, since it
    // lies before every other and would always pass as due.
    return offer[kontr] && !control.isEmpty() && control < today + kondog;
}

} // namespace tarvel::offers
