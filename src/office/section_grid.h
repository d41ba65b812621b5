#pragma once

#include "office/content.h"
#include "office/suite.h"

namespace tarvel::office {

/// One list of a printed form, such as a section of a personnel card: a heading, caption rows, the columns' numbers,
/// a row for each record, and blank rows up to the least that the form prints. The one description is rendered in
/// either program's way: the open suite's as a heading table over a lined grid whose widths are separator shifts; the
/// word processor's as one table of rows laid out in points, whose first row repeats on every page.
///
///     SectionGrid family{.title = {headingRow("10. Состав семьи", {.size = 9})},
///                        .captions = {{"Степень родства", "Фамилия, имя, отчество", "Год рождения"}},
///                        .rows = rows, .least = 6, .shifts = {-1000, 2000}, .points = {120, 300, 60}};
struct SectionGrid {
    /// A caption that the form draws over several cells: the cells below it, `down`, or those to its right,
    /// `across`. It reads the texts of all of them, one under the other.
    struct Span {
        int row = 0;
        int column = 0;
        int across = 1;
        int down = 1;
    };

    /// Rows above the list, without lines: one cell each in the open suite's heading table; in the word processor's
    /// table, the cells that have no width of their own share what the others leave of the list's.
    std::vector<tabular::Row> title;
    /// A text for each column in every caption row.
    std::vector<QStringList> captions;
    std::vector<Span> spans;
    tabular::Look captionLook{.size = 8, .align = tabular::Align::Centre, .upright = tabular::Upright::Centre};
    /// Of the caption cell that begins at `row`, `column`, or in the word processor's rows stands there under a caption
    /// of the row above, over `captionLook`.
    struct CaptionLook {
        int row = 0;
        int column = 0;
        tabular::Look look;
    };
    std::vector<CaptionLook> captionLooks;
    /// "1", "2" … under the captions.
    bool numbered = true;
    tabular::Look numberLook{.size = 8, .align = tabular::Align::Centre};
    /// The rows that lead the list, such as the hiring, then the records', a text for each column.
    std::vector<QStringList> rows;
    tabular::Look rowLook{.size = 8};
    /// Of a column's cells in the rows, over `rowLook`; those not given have none of their own.
    std::vector<tabular::Look> columnLooks;
    /// Blank rows follow the rows up to this many.
    int least = 0;
    /// The rows read as the ruled lines of a form: no grid, a line under each of them.
    bool ruled = false;
    /// The open suite's widths: separator shifts from equal columns, in ten-thousandths of the width.
    std::vector<double> shifts;
    /// The word processor's widths, in points; its heading and caption rows are as wide as they are together.
    std::vector<double> points;

    int columnCount() const;
};

/// A row for the heading of a list or a form.
tabular::Row headingRow(const QString& text, const tabular::Look& look = {});

/// The open suite's heading table, then the grid.
std::vector<Block> gridBlocks(const SectionGrid& section);
/// The word processor's table.
tabular::Table raggedTable(const SectionGrid& section);

/// A form's body in the chosen program's way. The open suite's tables follow one another with nothing between; the
/// word processor's stand apart in empty paragraphs, as its forms are built.
class FormBody {
public:
    explicit FormBody(Suite suite) : m_suite(suite) {}

    bool inWordProcessor() const { return m_suite == Suite::Microsoft; }

    void add(const SectionGrid& section);
    /// A table of labels and values, the same in both programs.
    void add(tabular::Table table);
    void add(Paragraph paragraph);
    /// Empty paragraphs in the word processor's body only.
    void addGap(int paragraphs = 1);

    const std::vector<Block>& blocks() const { return m_blocks; }
    std::vector<Block> take() { return std::move(m_blocks); }

private:
    Suite m_suite;
    std::vector<Block> m_blocks;
};

} // namespace tarvel::office
