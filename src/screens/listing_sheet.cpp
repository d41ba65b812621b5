#include "screens/listing_sheet.h"

namespace tarvel {
namespace {

/// Of a grid's narrow columns, such as a check box, the header needs more room than the values.
constexpr int narrowestColumn = 10;

office::SheetValue valueOf(const Column& column, const Row& row)
{
    switch (column.kind()) {
    case Kind::Amount: return fromValue<Money>(row.value(*column.field));
    case Kind::Day: return fromValue<Date>(row.value(*column.field)).printed();
    default: return column.textOf(row);
    }
}

} // namespace

office::Sheet sheetOf(const Store& db, const Listing& listing)
{
    Columns columns = listing.columns;
    std::erase_if(columns, [](const Column& column) { return column.isHidden || (column.press && !column.field); });

    office::Sheet sheet{.title = listing.title};
    for (const Column& column : columns)
        sheet.columns.push_back({.header = column.header, .width = double(qMax(column.letters, narrowestColumn))});
    db.forEach(listing.rows.orderedBy({}), [&](const Row& row) {
        std::vector<office::SheetValue>& values = sheet.rows.emplace_back();
        values.reserve(columns.size());
        for (const Column& column : columns)
            values.push_back(valueOf(column, row));
    });
    return sheet;
}

} // namespace tarvel
