#include "app/spare_screens.h"

#include "data/settings.h"
#include "store/kept_writes.h"
#include "ui/dialog.h"
#include "ui/editor.h"

#include <QLabel>

namespace tarvel::app {

void next()
{
    Dialog dialog("next", "Предупреждение");
    QLabel& text = heading("ЕЩЁ НЕ СДЕЛАНО !!!");
    text.setAlignment(Qt::AlignCenter);
    dialog.setContent(text);
    dialog.setPreferredSize(360);
    dialog.run();
}

void vibupr(Store& db)
{
    const std::vector<Row> directorates = db.rows(prdspup::table);
    QStringList lines;
    for (const Row& directorate : directorates)
        lines += directorate.text(prdspup::nup) + " — " + directorate.text(prdspup::up);

    Dialog dialog("vibupr", "Выбор управления");
    const auto write = [&db, directorates](const Value& entry) {
        const Row& chosen = directorates.at(fromValue<int>(entry));
        db.updateFirst({{fill::nfil, chosen[prdspup::nup]}, {fill::fil, chosen[prdspup::up]}});
    };
    // What a person chose is theirs: a busy file only puts it off.
    Editor& list = input("Управление", -1)
                       .oneOf(numberedChoices(lines))
                       .writtenBy(write)
                       .keptWhileBusy([&db, write](const Value& entry, const Unwritten& what) {
                           keepChosen(db, &fill::nfil, [write, entry](Store&) { write(entry); }, what);
                       });
    dialog.setContent(Form{{list}});
    dialog.setPreferredSize(460);
    dialog.run();
}

} // namespace tarvel::app
