#include "screens/counting.h"

#include "core/error.h"
#include "core/text.h"
#include "store/waiting.h"

#include <QLabel>

namespace tarvel {

namespace {

/// A count that could not be taken shows none, rather than the number of another row.
void dropCount(QObject& caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&caption))
        button->setText(withoutCount(button->text()));
    else if (auto* label = qobject_cast<QLabel*>(&caption))
        label->setText(withoutCount(label->text()));
}

} // namespace

void keepCounting(QObject& caption, Selection& rows, const Table& counted, const std::function<void()>& show)
{
    // A count only shows what it reads, even as a person's step moves the row: on a busy file it shows none, and is
    // taken again once the file is free.
    const auto unread = std::make_shared<bool>(false);
    const auto recount = [show, &caption, unread] {
        try {
            const OnlyShowing shows;
            show();
            *unread = false;
        } catch (const Busy&) {
            *unread = true;
            dropCount(caption);
        } catch (const Error& error) {
            qWarning("%s", error.what());
        }
    };
    for (const auto signal : {&Selection::currentChanged, &Selection::rowsChanged, &Selection::reset})
        QObject::connect(&rows, signal, &caption, recount);
    QObject::connect(&rows.db(), &Store::written, &caption, [recount, &counted](const Table* written) {
        if (written == &counted)
            recount();
    });
    QObject::connect(&rows.db(), &Store::freeAgain, &caption, [recount, unread] {
        if (*unread)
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
        // Checked before the row is read: after a write to the record itself, reading it again would be the cost.
        const Taken now{rows.currentId(), rows.db().copies().version()};
        if (taken->row == now.row && taken->version == now.version)
            return;
        const Row current = rows.current();
        button.setText(withCount(caption, current ? count(current) : 0));
        *taken = now; // a count that could not be taken is taken again
    });
    return button;
}

} // namespace tarvel
