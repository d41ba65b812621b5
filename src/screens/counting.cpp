#include "screens/counting.h"

#include "core/error.h"
#include "core/text.h"

namespace tarvel {

void keepCounting(QObject& caption, Selection& rows, const Table& counted, const std::function<void()>& show)
{
    const auto recount = [show] { tolerate(show); };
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
    keepCounting(button, rows, counted, [&button, &rows, count = std::move(count), caption] {
        const Row current = rows.current();
        button.setText(withCount(caption, current ? count(current) : 0));
    });
    return button;
}

} // namespace tarvel
