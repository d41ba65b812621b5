/*
 * Makes the journal of complaints for one month as an office document. monthJournal selects the
 * complaints by registration date and the user's sight, linesOf turns each into a block of
 * labelled lines, and the result gets its heading and file name.
 */
#include "complaints/rules/month_journal.h"

#include "core/text.h"
#include "core/words.h"
#include "data/complaints.h"

namespace tarvel::complaints {

namespace {

// The same lines in the same order as the card's office document, less the detailed content in
// sodshal. Dates are passed to labelled as dates and not as text.
QStringList linesOf(const Row& complaint)
{
    using office::labelled;
    using namespace shall;
    return {
        labelled("№ внутренний:  ", complaint.text(nomvnu)),
        labelled("Дата регистрации:  ", complaint[datareg]),
        labelled("Отправитель: ", complaint.text(otpr)),
        labelled("Содержание документа: ", complaint.text(podp)),
        labelled("Получатель: ", complaint.text(pol)),
        labelled("Дата получения: ", complaint[datotp]),
        labelled("Номер регистрации: ", complaint.text(nom1)),
        labelled("Способ отправки: ", complaint.text(spoot)),
        labelled("Исполнитель документа: ", complaint.text(isvnu)),
        labelled("Срок исполнения: ", complaint[srok]),
        labelled("Примечание: ", complaint.text(isp1)),
        labelled("Результат рассмотрения: ", complaint.text(result)),
        labelled("Дата получения ответа: ", complaint[datot]),
        labelled("№ регистрации: ", complaint.text(nomreg)),
        labelled("Место нахождения документа: ", complaint.text(mesto)),
        labelled("Филиал:  ", complaint.text(fi)),
        complaint[zakr] ? "Жалоба закрыта:  да. " : "Жалоба закрыта:  нет. ",
    };
}

} // namespace

office::LabelledLines monthJournal(const Workstation& ws, int year, int month)
{
    std::vector<QStringList> complaints;
    // Deleted complaints stay out, as everywhere else.
    const Query registered = ws.visibleRows(shall::visibility).where(inMonth(shall::datareg, year, month));
    // Each row is turned into text as it is read, so no Row outlives the reading. A month without
    // complaints leaves a heading with no blocks.
    ws.db.apart().forEach(registered, [&](const Row& complaint) { complaints.push_back(linesOf(complaint)); });
    return {.heading = "Журнал жалоб за " + monthName(month) + " " + digits(year) + " года",
            .blocks = std::move(complaints),
            .storedAs = "jkom.doc"};
}

} // namespace tarvel::complaints
