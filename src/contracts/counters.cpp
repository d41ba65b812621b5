#include "contracts/contracts.h"
#include "contracts/rules/numbering.h"
#include "data/contracts.h"
#include "ui/dialog.h"
#include "ui/editor.h"

#include <QLabel>
#include <QLayout>

namespace tarvel::contracts {

namespace {

Item counterLine(Store& db, const Counter& counter, const Field<int>& issued, const QString& caption,
                 const QString& column)
{
    const auto stored = [&db, &counter] { return db.first(counter.table)[counter.pn]; };
    Editor& box = input(caption, stored()).withoutCaption().locked();
    box.onChange([&db, &counter, &issued, &box, stored] {
        if (!attempt([&] { setCounter(db, counter, issued, box.get<int>()); }))
            box.set(stored());
    });
    const auto toggle = [&box, stored](bool open) {
        box.set(stored()); // other workstations go on issuing numbers
        box.locked(!open).setFocus();
    };
    const VBox texts{caption, hint("(Поле \"" + column + "\")")};
    texts.layout()->setSpacing(2);
    Button& change = toggleButton("Изменить", "Сохранить", toggle);
    change.setMinimumWidth(125); // room for either caption
    return HBox{texts.stretched(), box, change};
}

} // namespace

void dognom(Desk& desk)
{
    Dialog dialog("dognom", "Изменение значений счетчиков блока регистрации договоров");
    dialog.setContent(VBox{
        counterLine(desk.db, lastn8, preddog::nreg, "Значение счетчика регистратора по преддоговорной работе",
                    "Преддог. №"),
        counterLine(desk.db, lnom, preddog::rnomer, "Значение счетчика регистратора договора", "Рег.№.Дог."),
    });
    dialog.setPreferredSize(720);
    dialog.run();
    finishTyping(dialog);
}

} // namespace tarvel::contracts
