#include "assignments/assignments.h"
#include "attorney/rules/wording.h"
#include "bench/rig.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "screens/listing_sheet.h"

#include <xlsxwriter.h>

// Workbooks and documents, from the container to the finished file.

namespace tarvel::bench {

namespace {

using Cells = std::vector<std::vector<QByteArray>>;

Cells cellsOf(const office::Sheet& sheet)
{
    Cells cells;
    for (const auto& row : sheet.rows) {
        cells.emplace_back();
        for (const office::SheetValue& value : row)
            cells.back().push_back(' ' + std::get<QString>(value).toUtf8());
    }
    return cells;
}

void writeByTheLibrary(const Cells& cells)
{
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    lxw_workbook* book = workbook_new_opt("floor.xlsx", &options);
    lxw_worksheet* page = workbook_add_worksheet(book, nullptr);
    lxw_format* bordered = workbook_add_format(book);
    format_set_border(bordered, LXW_BORDER_THIN);
    for (lxw_row_t row = 0; row < cells.size(); ++row) {
        for (lxw_col_t column = 0; column < cells[row].size(); ++column)
            worksheet_write_string(page, row, column, cells[row][column].constData(), bordered);
    }
    check(workbook_close(book) == LXW_NO_ERROR, "the library writes its workbook");
}

/// The month list of a folder in which every power of attorney is of one month.
Trial listingMonth(Rig& rig, int records)
{
    Desk& desk = rig.desk();
    desk.db.updateAll(dover::table, {{dover::datdov, Date(2024, 5, 15)}});
    check(int(attorney::monthList(desk, 2024, 5).blocks.size()) == records, "the list holds every record");
    return {[&desk] {
        const office::TemplateFolder templates(desk.pth);
        office::compose(attorney::monthList(desk, 2024, 5), office::Suite::Open, templates).save("list.docx");
    }};
}

} // namespace

Figure exportJournal()
{
    constexpr int rows = 10'000;
    Rig rig(dataFolder(sample::addAssignments, manyRecords));
    Listing listing = assignments::journalListing(rig.desk());
    listing.rows = listing.rows.where(poruch::npor <= rows);
    const Cells cells = cellsOf(sheetOf(rig.desk().db, listing));
    check(cells.size() == rows, "the workbook holds every row");
    return ratio(
        7, {[&] { office::writeWorkbook(sheetOf(rig.desk().db, listing), office::Suite::Microsoft, "ours.xlsx"); }},
        {[&] { writeByTheLibrary(cells); }});
}

Figure document()
{
    Rig many(dataFolder(sample::addPowersOfAttorney, 10'000));
    Rig few(dataFolder(sample::addPowersOfAttorney, 1000));
    return ratio(7, listingMonth(many, 10'000), listingMonth(few, 1000));
}

} // namespace tarvel::bench
