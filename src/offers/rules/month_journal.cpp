/*
 * Turns the offers of one month into an office document with one block of nine lines for each
 * offer. The query starts from the rows visible to the user and is narrowed to the month, and each
 * row becomes its block as it is read.
 */
#include "offers/rules/month_journal.h"

#include "core/text.h"
#include "core/words.h"
#include "data/oferta.h"

namespace tarvel::offers {

namespace {

QStringList linesOf(int running, const Row& offer)
{
    using office::labelled;
    using namespace kpvx;
    return {
        labelled(digits(running) + ". Регистрационный №:  ", offer[nom]),
        labelled("Дата коммерческого предложения: ", offer[dat]),
        labelled("Тип носителя: ", offer.text(nosit)),
        labelled("Отправитель: ", offer.text(otprav)),
        labelled("Получатель: ", offer.text(poluch)),
        labelled("Краткое описание оферты: ", offer.text(tema)),
        labelled("Резолюция: ", offer.text(resol)),
        labelled("Исполнитель 1: ", offer.text(otvet1)),
        labelled("Срок исполнения: ", offer[datot1]),
    };
}

} // namespace

office::LabelledLines monthJournal(const Workstation& ws, int year, int month)
{
    std::vector<QStringList> offers;
    const Query dated = ws.visibleRows(kpvx::visibility).where(inMonth(kpvx::dat, year, month));
    // The lines are made before the push, so size() still counts the earlier offers only: the
    // first one sees 0 and gets number 1.
    ws.db.apart().forEach(dated, [&](const Row& offer) { offers.push_back(linesOf(int(offers.size()) + 1, offer)); });
    return {.heading = "Журнал коммерческих предложений за " + monthName(month) + " " + digits(year) + " года",
            .blocks = std::move(offers),
            .storedAs = "jkom.doc"};
}

} // namespace tarvel::offers
