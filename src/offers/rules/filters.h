#pragma once

#include "workstation/workstation.h"

#include <array>

// What each of the journal's searches finds. Each replaces the one in force; the journal's base adds the hidden mark
// and the row visibility rule to all of them.

namespace tarvel::offers {

/// "Филиал": the branch of that name, letter case and the blanks around it aside; a longer name is another branch.
Filter ofBranch(const QString& name);
/// "Вид Деят-ти": the activity code begins with the chosen one, so 1 also finds 10 to 19.
Filter ofActivity(const QString& code);
/// "Вход./Исх.".
Filter ofDirection(int nvxish);
/// "Отправитель" and "Получатель": a party's key means a counterparty or an employee by the direction, so the
/// direction goes with it. 0 finds the offers in which no such party has been chosen.
Filter fromSender(int nvxish, int sender);
Filter toRecipient(int nvxish, int recipient);
/// "Содержание": an emptied box finds no offer.
Filter withContent(const QString& text);

/// A range of dates; an empty bound is none, and an empty date lies before every other.
struct DateRange {
    Date from;
    Date to;
};

/// What "Расширенный поиск" asks for. A criterion left blank sets no condition.
struct OfferCriteria {
    enum class Direction { Any, Incoming, Outgoing };
    enum class Control { Any, Under, NotUnder };

    /// In the order of `criteriaCaptions`; the executor's may be either executor's.
    std::array<QString, 13> texts;
    DateRange dated; // dat
    DateRange controlled; // dkontr
    DateRange executed; // datot1 or datot2
    int numberFrom = 0;
    int numberTo = 0; // 0 is no upper bound
    Direction direction = Direction::Any;
    Control control = Control::Any;
};

/// The captions of the text criteria.
const std::array<QString, 13>& criteriaCaptions();
/// The offers that meet every criterion.
Filter matching(const OfferCriteria& criteria);

/// Under control, and the date of control less the lead days has passed: the journal colours the row.
bool isDue(const Row& offer, Date today, int kondog);

} // namespace tarvel::offers
