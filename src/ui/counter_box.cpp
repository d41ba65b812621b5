#include "ui/counter_box.h"

#include "core/error.h"
#include "core/text.h"
#include "store/kept_writes.h"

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

namespace {

/// Refuses a typed value that would give a held number again, or one below what another workstation has made of the
/// counter since the box showed `shown`.
void requireFree(const Store& db, const Row& stored, int shown, const CounterBox& box, const Value& typed)
{
    const CounterFloor floor = floorOf(db, box.counts, box.held(stored));
    const int moved = stored[box.counter] != shown ? stored[box.counter] : floor.least;
    const int value = fromValue<int>(typed);
    if (value < std::max(floor.least, moved))
        throw Error(refusal(box, floor, moved));
}

} // namespace

Editor& counterBox(Binding& own, const CounterBox& box)
{
    auto shown = std::make_shared<int>(0);
    own.follow([shown, &counter = box.counter](const Row& row) { *shown = row[counter]; });
    const auto write = [&own, shown, box](const Value& typed) {
        Store& db = own.rows().db();
        db.transaction([&] {
            requireFree(db, db.row(box.counter.table(), own.row().id()), *shown, box, typed);
            own.rows().write({{&box.counter, typed}});
        });
    };
    // Kept past a busy file's wait, it is checked as it is written, against the file as it then stands.
    const auto keep = [&own, shown, box](const Value& typed, const Unwritten& what) {
        const auto write = [id = own.row().id(), was = *shown, box, typed](Store& db) {
            db.transaction([&] {
                const Row stored = db.row(box.counter.table(), id);
                if (!stored)
                    return;
                requireFree(db, stored, was, box, typed);
                db.update(id, {{&box.counter, typed}});
            });
        };
        keepChosen(own.rows().db(), {&box.counter, own.row().id()}, write, what);
    };
    return own.field(box.counter, box.caption).wide(7).writtenBy(write).keptWhileBusy(keep);
}

} // namespace tarvel
