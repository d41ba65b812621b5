#include "claims/payments.h"

#include "claims/rules/register.h"
#include "data/claim_payments.h"
#include "data/claims.h"
#include "screens/child_list.h"
#include "screens/counting.h"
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
};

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

/// The current claim's payments of one kind. Once the list closes, the claim keeps their total where `storesTotal`.
void showPayments(Desk& desk, Selection& claims, const Payments& payments, bool editable, bool storesTotal)
{
    const Row claim = claims.current();
    const int key = claim[ysk::nn];
    const Query paid = from(payments.claim.table()).where(payments.claim == key);
    ChildList list = ownedBy(payments.claim, key, Access::editableIf(editable));
    list.name = payments.name;
    list.title = payments.title + " - иск рег. № " + digits(claim[registrationNumber(desk)]);
    list.columns = {Column{payments.date, "Дата"}, Column{payments.amount, "Сумма"}.wide(14),
                    Column{payments.note, "Примечание"}.wide(40)};
    list.size = {860, 540};
    list.steps.push_back(placing(&Frame::above, [claim](RecordList&) { return Items{claimHeading(claim)}; }));
    list.steps.push_back(placing(&Frame::below, [&desk, paid, &payments](RecordList& rows) {
        QLabel& total = label({});
        keepCounting(total, rows.rows(), payments.claim.table(), [&desk, &total, paid, &payments] {
            total.setText("Итого: " + desk.db.sum<Money>(payments.amount, paid).text());
        });
        return Items{total};
    }));
    showChildList(desk, list);
    if (!storesTotal)
        return;
    // Past the selection's rights: the total is worked out from the payments, not typed by the user.
    const Money total = desk.db.sum<Money>(payments.amount, paid);
    const Row stored = desk.db.row(ysk::table, claim.id());
    if (stored && stored[payments.total] != total)
        desk.db.update(claim.id(), {{payments.total, total}});
}

} // namespace

void ysk2(Desk& desk, Selection& claims, bool readOnly, PaymentsFrom from)
{
    const Payments payments{readOnly ? "ysk2p" : "ysk2",
                            "Выплаты по бухгалтерии",
                            buhvip::nn,
                            buhvip::datt,
                            buhvip::summa,
                            buhvip::prim,
                            ysk::sumbuh};
    const bool editable = !readOnly && claims.mayEditCurrent();
    showPayments(desk, claims, payments, editable, editable || from == PaymentsFrom::Journal);
}

void ysk5(Desk& desk, Selection& claims)
{
    const Payments duty{"ysk5", "Оплаты госпошлины", gospo::nn, gospo::datt, gospo::summ, gospo::prim, ysk::gosp};
    showPayments(desk, claims, duty, claims.mayEditCurrent(), claims.mayEditCurrent());
}

} // namespace tarvel::claims
