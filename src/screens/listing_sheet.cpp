#include "screens/listing_sheet.h"

namespace tarvel {
namespace {

/// Of a grid's narrow columns, such as a check box, the header needs more room than the values.
constexpr int narrowestColumn = 10;

Columns shownColumns(const Listing& listing)
{
    Columns columns = listing.columns;
    std::erase_if(columns, [](const Column& column) { return column.isHidden || (column.press && !column.field); });
    return columns;
}

office::SheetValue valueOf(const Column& column, const Row& row)
{
    switch (column.kind()) {
    case Kind::Amount: {
        // A figure that reads as stored stays a number to sum; anything else is written as the grid shows it.
        const Value stored = row.value(*column.field);
        const std::optional<Money> figure = writtenFigure(stored);
        if (figure && office::holdsExactly(*figure))
            return *figure;
        return shownText(Kind::Amount, stored);
    }
    case Kind::Day: return fromValue<Date>(row.value(*column.field)).printed();
    default: return column.textOf(row);
    }
}

} // namespace

office::Sheet sheetHeadOf(const Listing& listing)
{
    office::Sheet sheet{.title = listing.title};
    for (const Column& column : shownColumns(listing))
        sheet.columns.push_back({.header = column.header, .width = double(qMax(column.letters, narrowestColumn))});
    return sheet;
}

/// What the columns show, or all fields where a text is worked out from the row, which may read any of them.
std::vector<const AnyField*> fieldsShownBy(const Columns& columns)
{
    std::vector<const AnyField*> fields;
    for (const Column& column : columns) {
        if (column.computed || !column.field)
            return {};
        fields.push_back(column.field);
    }
    return fields;
}

office::SheetRows sheetRowsOf(const Store& db, const Listing& listing)
{
    return [&db, rows = listing.rows, columns = shownColumns(listing)](const auto& put) {
        office::SheetRow values;
        db.apart().forEach(
            rows,
            [&](const Row& row) {
                values.clear();
                for (const Column& column : columns)
                    values.push_back(valueOf(column, row));
                put(values);
            },
            fieldsShownBy(columns));
    };
}

office::Sheet sheetOf(const Store& db, const Listing& listing)
{
    office::Sheet sheet = sheetHeadOf(listing);
    sheetRowsOf(db, listing)([&](const office::SheetRow& row) { sheet.rows.push_back(row); });
    return sheet;
}

} // namespace tarvel
