/*
 * Shows the two number counters of the contracts block and lets the user correct them. Each line
 * starts locked, and its button opens the box and closes it again. The CounterBox describes a
 * counter, and `counterLine` binds it to a row and builds the widgets.
 */
#include "contracts/contracts.h"
#include "contracts/rules/numbering.h"
#include "data/contracts.h"
#include "data/settings.h"
#include "ui/counter_box.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QLayout>

namespace tarvel::contracts {

namespace {

Item counterLine(QObject& owner, Store& db, const Counter& counter, const CounterBox& declared, const QString& column)
{
    auto* row = new Selection(db, counter.table);
    // The dialog owns the selection, because the box and the button go on using it after this
    // function has returned.
    row->setParent(&owner);
    Editor& box = counterBox(Binding::ownedBy(*row, *row), declared).withoutCaption().locked();
    const auto toggle = [&box, row](bool open) {
        row->reread(); // other workstations go on issuing numbers
        box.locked(!open).setFocus();
    };
    const VBox texts{declared.caption, hint("(Поле \"" + column + "\")")};
    texts.layout()->setSpacing(2);
    Button& change = toggleButton("Изменить", "Сохранить", toggle);
    change.setMinimumWidth(125); // room for either caption
    return HBox{texts.stretched(), box, change};
}

} // namespace

void dognom(Desk& desk)
{
    Dialog dialog("dognom", "Изменение значений счетчиков блока регистрации договоров");
    Store& db = desk.db;
    const CounterBox drafts{.counter = lastn8.pn,
                            .counts = Counts::LastIssued,
                            .caption = "Значение счетчика регистратора по преддоговорной работе",
                            .held = [](const Row&) { return lastn8.numbered(); }};
    const CounterBox registered{.counter = lnom.pn,
                                .counts = Counts::LastIssued,
                                .caption = "Значение счетчика регистратора договора",
                                .held = [&db](const Row&) { return heldRegistrationNumbers(db.first(prover::table)); }};
    dialog.setContent(VBox{
        counterLine(dialog, db, lastn8, drafts, "Преддог. №"),
        counterLine(dialog, db, lnom, registered, "Рег.№.Дог."),
    });
    dialog.setPreferredSize(720);
    dialog.run();
    // Must follow `run` while the dialog still exists, so that a value left in an open box is
    // dealt with before the widgets go.
    finishTyping(dialog);
}

} // namespace tarvel::contracts
