/*
 * Turns the claims registered in one month into blocks of labelled text for a word processor
 * document. monthJournal chooses the rows and has linesOf write each one as a block; linesOf takes
 * its labels and their order from one fixed list, with small helpers for flags, moments and
 * amounts. The result holds the heading, the text and a file name, and writing the document is
 * left to the caller.
 */
#include "claims/rules/month_journal.h"

#include "claims/rules/register.h"
#include "core/text.h"
#include "core/words.h"
#include "data/claims.h"

namespace tarvel::claims {

namespace {

QString yesOrNo(bool value)
{
    return value ? "Да" : "Нет";
}

// A missing hearing time is passed on as an empty date with an empty label, so it reads the same
// as a missing date on the other lines.
QString moment(const QDateTime& value)
{
    return value.isValid() ? value.toString("dd.MM.yyyy hh:mm:ss") : office::labelled({}, Date());
}

// The number's field is a parameter because it depends on the release: the key in 2.8, `nndop`
// otherwise. Blank fields keep their place in the list, so each claim gives the same number of
// entries in the same order.
QStringList linesOf(const Row& claim, const Field<int>& number)
{
    using office::labelled;
    using namespace ysk;
    // Amounts are written through plainAmount instead of the row's usual text, so all the money
    // lines share one form.
    const auto amount = [&claim](const QString& label, const Field<Money>& field) {
        return label + claim.written(field, plainAmount);
    };
    return {
        labelled("Номер иска:  ", claim.text(nomeru)),
        labelled("Регистрационный номер:  ", claim[number]),
        labelled("Дата регистрации: ", claim[datareg]),
        "На контроле: " + yesOrNo(claim[nakontr]),
        labelled("Дата контроля: ", claim[datkon]),
        labelled("Арбитраж/Суд общей юрисдикции: ", claim.text(arbobsh)),
        labelled("Регион: ", claim.text(region)),
        labelled("Филиал: ", claim.text(fil)),
        labelled("Вид искового заявления: ", claim.text(vid)),
        labelled("Истец: ", claim.text(istez)),
        labelled("Ответчик: ", claim.text(otvet)),
        labelled("Третьи лица: ", claim.text(treti)),
        labelled("Содержание требований: ", claim.text(sodtreb)),
        amount("Сумма основного долга: ", sumos),
        amount("Сумма пени: ", sumpen),
        amount("Сумма иска: ", summa),
        amount("Госпошлина: ", gosp),
        labelled("Удовлетворено/отклонено: ", claim.text(udot1)),
        amount("Удовлетворено сумма: ", ressum),
        amount("Выплачено по бухгалтерии: ", sumbuh),
        labelled("Наименование суда: ", claim.text(naimsud)),
        labelled("Номер дела: ", claim.text(ndel)),
        labelled("ФИО, телефон судьи: ", claim.text(fiotels)),
        "Дата и время слушания: " + moment(claim[datvslu]),
        labelled("Исполнитель: ", claim.text(ispoln)),
        labelled("Место нахождения материала: ", claim.text(mestomat)),
        labelled("Отсутствующие (не корректные) документы: ", claim.text(otsut)),
        labelled("Дата решения: ", claim[datresh]),
        labelled("Содержание решения: ", claim.text(sodresh)),
        labelled("Апелляционная жалоба: ", claim.text(apel)),
        labelled("Дата рассмотрения апелляционной жалобы: ", claim[datapel]),
        labelled("Место рассмотрения апелляционной жалобы: ", claim.text(msapel)),
        labelled("Результат рассмотрения апелляционной жалобы: ", claim.text(resapel)),
        labelled("Кассационная жалоба: ", claim.text(kass)),
        labelled("Дата рассмотрения кассационной жалобы: ", claim[datkass]),
        labelled("Место рассмотрения кассационной жалобы: ", claim.text(mskass)),
        labelled("Результат рассмотрения кассационной жалобы: ", claim.text(reskass)),
        labelled("Надзорная жалоба: ", claim.text(nadz)),
        labelled("Дата рассмотрения надзорной жалобы: ", claim[datnadz]),
        labelled("Место рассмотрения надзорной жалобы: ", claim.text(msnadz)),
        labelled("Результат рассмотрения надзорной жалобы: ", claim.text(resnadz)),
        "Производство завершено: " + yesOrNo(claim[zav]),
        "Начато исполнительное производство: " + yesOrNo(claim[isppr]),
        labelled("Номер исполнительного листа: ", claim.text(nomlist)),
        labelled("Дата передачи исполнительного листа: ", claim[daper]),
        labelled("Кому передан исполнительный лист: ", claim.text(koper)),
        labelled("Телефон судебного пристава: ", claim.text(tekoper)),
    };
}

} // namespace

office::LabelledLines monthJournal(const Workstation& ws, int year, int month, office::Suite suite)
{
    std::vector<QStringList> claims;
    const Field<int>& number = registrationNumber(ws);
    // Built on visibleRows and not on visibleClaims, because the latter sorts by registration
    // number and the journal keeps the order of entry.
    const Query registered = ws.visibleRows(ysk::visibility).where(inMonth(ysk::datareg, year, month));
    // Each row becomes text inside the loop, so the result holds no rows and no longer needs the
    // connection once the reading is over.
    ws.db.apart().forEach(registered, [&](const Row& claim) { claims.push_back(linesOf(claim, number)); });
    // Both titles end with a blank because the month's name is joined straight onto them.
    const QString title = suite == office::Suite::Open ? "Журнал исков за " : "Журнал исков  за ";
    return {.heading = title + monthName(month) + " " + digits(year) + " года",
            .blocks = std::move(claims),
            .storedAs = "jysk.doc"};
}

QString plainAmount(Money amount)
{
    // The replacement covers the whole string, so it relies on plain() writing a point only as the
    // decimal mark; a grouping point would turn into a comma as well.
    return amount.plain().replace('.', ',');
}

} // namespace tarvel::claims
