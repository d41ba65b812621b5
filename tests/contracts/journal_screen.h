#pragma once

#include "contracts/contracts.h"
#include "contracts/samples.h"
#include "support/paper.h"
#include "support/screen_test.h"

namespace tarvel::contracts {

class JournalScreen : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    Row enter(const Values& values = {}) { return enterContract(db, values); }
    Row stored(int number) { return db.first(rowsWith(preddog::nreg, number)); }

    /// Through the menu's entry. The scans' own notices are passed over.
    void open(void (*entry)(Desk&) = provv1)
    {
        user.run([=, this] { entry(desk); });
        user.takeNotices();
    }
    /// The pre-contract numbers in the grid.
    QString shown() { return user.column("Преддог. №").join(u' '); }
    /// The text of the preview, which is then closed.
    QString printed()
    {
        const QString text = previewedText(user);
        user.closeWindow();
        return text;
    }
};

} // namespace tarvel::contracts
