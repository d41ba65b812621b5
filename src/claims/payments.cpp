#include "claims/payments.h"

#include "claims/rules/register.h"
#include "core/error.h"
#include "data/claim_payments.h"
#include "data/claims.h"
#include "screens/child_list.h"
#include "screens/counting.h"
#include "store/waiting.h"
#include "ui/layout.h"

#include <QLabel>

namespace tarvel::claims {

namespace {

/// One list serves both kinds of payment: its table, and the claim's field that keeps their total.
struct Payments {
    QString name;
    QString title;
    const Field<int>& claim;
    const Field<Date>& date;
    const Field<Money>& amount;
    const Field<QString>& note;
    const Field<Money>& total;
    QString totalCaption; // as the claim's card shows it
};

/// The claim's payments with `payment` as a change leaves it: refused at the cell where no box could show it.
ShownTotal claimTotal(const Store& db, const Query& paid, const Payments& payments)
{
    return {payments.totalCaption, Kind::Amount, [&db, paid, &payments](const Row& payment) {
                Sum total = db.sum(payments.amount, paid.where(!hasId(paid.table(), payment.id())));
                total += payment[payments.amount];
                return toValue(total.amount());
            }};
}

/// Why the claim keeps its field rather than the total of its payments.
QString totalLeft(const Payments& payments, const Sum& shown)
{
    return u'«' + payments.totalCaption + "» не изменена: " + whyNoTotal(shown);
}

/// What the claim is, as the case status screen shows it.
Item claimHeading(const Row& claim)
{
    using namespace ysk;
    const auto shown = [&claim](const QString& caption, const Field<QString>& field) -> Editor& {
        return input(caption, claim.text(field)).locked();
    };
    return Form{{shown("Истец", istez), shown("Ответчик", otvet)},
                {shown("Регион", region), shown("Арбитраж/Общ.Юр.", arbobsh)},
                {shown("Наименование суда", naimsud)},
                {shown("№ дела", ndel), shown("ФИО судьи, каб., тел.", fiotels)},
                {shown("Исполнитель", ispoln)}};
}

/// The current claim's payments of one kind. Once an editable list closes, the claim keeps their total.
void showPayments(Desk& desk, Selection& claims, const Payments& payments, bool editable)
{
    const Row claim = claims.current();
    const int key = claim[ysk::nn];
    const Query paid = from(payments.claim.table()).where(payments.claim == key);
    ChildList list = ownedBy(payments.claim, key, Access::editableIf(editable));
    list.name = payments.name;
    list.title = payments.title + " - иск рег. № " + digits(claim[registrationNumber(desk)]);
    list.columns = {Column{payments.date, "Дата"},
                    Column{payments.amount, "Сумма"}.wide(14).totalling(claimTotal(desk.db, paid, payments)),
                    Column{payments.note, "Примечание"}.wide(40)};
    list.size = {860, 540};
    list.steps.push_back(placing(&Frame::above, [claim](RecordList&) { return Items{claimHeading(claim)}; }));
    list.steps.push_back(placing(&Frame::below, [&desk, paid, &payments](RecordList& rows) {
        QLabel& total = label({});
        keepCounting(total, rows.rows(), payments.claim.table(), [&desk, &total, paid, &payments] {
            total.setText("Итого: " + desk.db.sum(payments.amount, paid).text());
        });
        return Items{total};
    }));
    // Even with no payment written, so that a total copied with the claim gives way to its own payments.
    list.afterEditing = [&desk, &claims, &payments, paid, id = claim.id()] {
        const std::optional<Money> total = workedOutTotal(desk.db.rows(paid, {&payments.amount}), payments.amount);
        if (!total) // the person would take the claim's field for the total
            throw NotWorkedOut(totalLeft(payments, desk.db.sum(payments.amount, paid)));
        const Row stored = desk.db.first(claims.base().withId(id));
        if (!stored || stored[payments.total] == *total)
            return;
        const AskedWrite writing; // only where the exit changes the total
        claims.write(id, {{payments.total, *total}});
    };
    showChildList(desk, list);
}

} // namespace

void ysk2(Desk& desk, Selection& claims, bool readOnly)
{
    const Payments payments{readOnly ? "ysk2p" : "ysk2",
                            "Выплаты по бухгалтерии",
                            buhvip::nn,
                            buhvip::datt,
                            buhvip::summa,
                            buhvip::prim,
                            ysk::sumbuh,
                            "Сумма выплат по бухгалтерии"};
    showPayments(desk, claims, payments, !readOnly && claims.mayEditCurrent());
}

void ysk5(Desk& desk, Selection& claims)
{
    const Payments duty{"ysk5",      "Оплаты госпошлины", gospo::nn, gospo::datt,
                        gospo::summ, gospo::prim,         ysk::gosp, "Госпошлина"};
    showPayments(desk, claims, duty, claims.mayEditCurrent());
}

} // namespace tarvel::claims
