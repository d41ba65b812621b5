/*
 * Gives the attorney tests a common start: one branch, one organisation, and helpers that insert
 * records and open the journal or a card. Numbers come from the same db.numbers() counters in the
 * order of the calls, so the first record added is number 1, the next 2.
 */
#pragma once

#include "attorney/attorney.h"
#include "data/attorney.h"
#include "support/screen_test.h"

namespace tarvel::attorney {

class AttorneyScreens : public ScreenTest {
protected:
    explicit AttorneyScreens(Release release = Release::V29) : ScreenTest(release)
    {
        db.insert(
            spruf::table,
            {{spruf::nnn, 7}, {spruf::naim, "Север"}, {spruf::urad, "Вологда"}, {spruf::email, "north@example.org"}});
        db.insert(post::table, {{post::nfam, db.numbers().next(lnpost)}, {post::post, "ООО «Нить»"}});
    }

    /// A complete legal one, issued today and far from its end.
    RowId add(const Values& values = {})
    {
        // A number is drawn even when the caller passes its own ndov, so the counter moves on in
        // that case too.
        const Values usual{{dover::ndov, db.numbers().next(lastn3)},
                           {dover::razdel, "юр"},
                           {dover::datdov, clock.today()},
                           {dover::podat, clock.today() + 90},
                           {dover::fam, "Котов"},
                           {dover::otkg, "АО «Лен»"},
                           {dover::schet, "Приказ"}};
        // The caller's values come last and replace the usual ones, which lets a test change just
        // the fields it is about.
        return db.insert(dover::table, usual + values);
    }
    RowId addAccounting(const Values& values = {})
    {
        // The caller's values again come last, so they may override even razdel and kl1.
        return add(Values{{dover::razdel, "бух"}, {dover::kl1, true}} + values);
    }

    Row stored(int number) { return db.first(rowsWith(dover::ndov, number)); }
    QString shown() { return user.column("№ дов.").join(u' '); }
    void open(void (*entry)(Desk&) = provv3)
    {
        user.run([=, this] { entry(desk); });
    }
    void openCard()
    {
        // The card opens for whichever record is current in the journal, so records have to be
        // added before this call.
        open();
        user.click("Карточка доверенности");
    }
};

} // namespace tarvel::attorney
