#pragma once

#include "counterparties/counterparties.h"
#include "counterparties/rules/record.h"
#include "support/screen_test.h"

namespace tarvel::counterparties {

inline const QString nameColumn = "Краткое наименование контрагента";

/// A company, a person and an entrepreneur, numbered 1 to 3.
template <class Screens>
class WithCounterparties : public Screens {
protected:
    WithCounterparties()
    {
        add({"ООО Вектор"}, {{prdspka::inn, "7701000001"}, {prdspka::naim, "Общество Вектор"}});
        add({"Орлова Анна", prdspka::person, "Физическое лицо"}, {{prdspka::inn, "690100000002"}});
        add({"ИП Юдин", prdspka::entrepreneur, "Индивидуальный предприниматель"}, {{prdspka::inn, "690177000003"}});
        this->desk.settings.loklok = true;
    }

    void add(const Newcomer& newcomer, const Values& values = {})
    {
        this->db.insert(prdspka::table, newRecord(this->desk, this->db.numbers().next(lastn11), newcomer) + values);
    }
    Row stored(int number) const { return this->db.first(prdspka::numbered(number)); }

    void openJournal()
    {
        this->user.run([this] { ka(this->desk); });
        this->user.takeNotices(); // of the scan for due contacts
    }
    /// Presses a button of the journal on the row of that counterparty.
    void open(int number, const QString& button)
    {
        openJournal();
        this->user.clickCell(number - 1, nameColumn);
        this->user.click(button);
    }
};

using CounterpartyScreens = WithCounterparties<ScreenTest>;
using CounterpartyScreens28 = WithCounterparties<Release28ScreenTest>;

} // namespace tarvel::counterparties
