#include "ui/unplaced.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace tarvel {

namespace {

struct Made {
    std::uint64_t serial;
    QPointer<QWidget> widget;
};

thread_local std::vector<Made> widgets;
thread_local std::uint64_t nextSerial = 0;
thread_local std::size_t keptAtLastLook = 0;

bool placedOrGone(const Made& entry)
{
    // One that shows without a parent is a window of its own, which somebody opened.
    return !entry.widget || entry.widget->parentWidget() != nullptr || entry.widget->isVisible();
}

} // namespace

void Unplaced::made(QWidget& widget)
{
    // Most are placed at once: those are let go of now and then, so that the list stays short.
    if (widgets.size() >= 2 * keptAtLastLook + 64) {
        std::erase_if(widgets, placedOrGone);
        keptAtLastLook = widgets.size();
    }
    widgets.push_back({nextSerial++, &widget});
}

std::uint64_t Unplaced::mark()
{
    return nextSerial;
}

void Unplaced::deleteSince(std::uint64_t mark)
{
    std::vector<QPointer<QWidget>> left;
    for (const Made& entry : widgets) {
        if (entry.serial >= mark && !placedOrGone(entry))
            left.push_back(entry.widget);
    }
    std::erase_if(widgets, [mark](const Made& entry) { return entry.serial >= mark; });
    keptAtLastLook = std::min(keptAtLastLook, widgets.size());
    for (const QPointer<QWidget>& widget : left)
        delete widget.data();
}

} // namespace tarvel
