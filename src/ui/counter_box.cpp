#include "ui/counter_box.h"

#include "core/error.h"
#include "core/text.h"

namespace tarvel {

namespace {

QString refusal(const CounterBox& box, const CounterFloor& floor, int moved)
{
    const QString below = QString("%1 не может быть меньше %2").arg(capitalised(box.name));
    if (moved > floor.least)
        return below.arg(moved) + ": на другом рабочем месте с тех пор выданы номера.";
    if (floor.highest)
        return below.arg(floor.least) + QString(": номер %1 уже выдан.").arg(floor.highest->text);
    return below.arg(floor.least) + '.';
}

} // namespace

CounterFloor floorOf(const Store& db, Counts counts, const HeldNumbers& held)
{
    const int first = counts == Counts::NextToIssue ? 1 : 0;
    const std::optional<HeldNumber> highest = db.numbers().highestHeld(held);
    if (!highest)
        return {first, {}};
    const int least = counts == Counts::NextToIssue ? highest->number + 1 : highest->number;
    return {std::max(first, least), highest};
}

Editor& counterBox(Binding& own, const CounterBox& box)
{
    auto shown = std::make_shared<int>(0);
    own.follow([shown, &counter = box.counter](const Row& row) { *shown = row[counter]; });
    return own.field(box.counter, box.caption).wide(7).writtenBy([&own, shown, box](const Value& typed) {
        Store& db = own.rows().db();
        db.transaction([&] {
            const Row stored = db.row(box.counter.table(), own.row().id());
            const CounterFloor floor = floorOf(db, box.counts, box.held(stored));
            const int moved = stored[box.counter] != *shown ? stored[box.counter] : floor.least;
            const int value = fromValue<int>(typed);
            if (value < std::max(floor.least, moved))
                throw Error(refusal(box, floor, moved));
            own.rows().write({{&box.counter, typed}});
        });
    });
}

} // namespace tarvel
