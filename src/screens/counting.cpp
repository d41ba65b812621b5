#include "screens/counting.h"

#include "core/error.h"
#include "core/text.h"

namespace tarvel {

void keepCounting(QObject& caption, Selection& rows, const Table& counted, const std::function<void()>& show)
{
    // A count only shows what it reads: a busy file keeps the caption as it was, after one wait of all the counts.
    const auto recount = [show, &db = rows.db()] { tolerate([&] { db.waitingUnseen(show); }); };
    for (const auto signal : {&Selection::currentChanged, &Selection::rowsChanged, &Selection::reset})
        QObject::connect(&rows, signal, &caption, recount);
    QObject::connect(&rows.db(), &Store::written, &caption, [recount, &counted](const Table* written) {
        if (written == &counted)
            recount();
    });
    recount();
}

Button& countingButton(Button& button, Selection& rows, const Table& counted, std::function<int(const Row&)> count,
                       QString caption)
{
    if (caption.isEmpty())
        caption = button.text();
    // A count over a large table is slow, and a write to the record itself changes none: the count is taken again
    // only for another record, after a write to `counted`, or when another workstation has written.
    struct Taken {
        RowId row = -1;
        qint64 version = -1;
    };
    const auto taken = std::make_shared<Taken>();
    QObject::connect(&rows.db(), &Store::written, &button, [taken, &counted](const Table* written) {
        if (written == &counted)
            *taken = {};
    });
    keepCounting(button, rows, counted, [&button, &rows, count = std::move(count), caption, taken] {
        const Row current = rows.current();
        const Taken now{current.id(), rows.db().version()};
        if (taken->row == now.row && taken->version == now.version)
            return;
        button.setText(withCount(caption, current ? count(current) : 0));
        *taken = now; // a count that could not be taken is taken again
    });
    return button;
}

} // namespace tarvel
