#include "office/workbook.h"

#include "core/error.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringEncoder>

#include <xlsxwriter.h>

#include <cmath>

namespace tarvel::office {
namespace {

constexpr qsizetype longestText = 32'767;
constexpr qsizetype longestSheetName = 31;
constexpr qsizetype widestColumn = 60;
constexpr qsizetype amountLetters = 12;
constexpr double headerSize = 9;
constexpr double highestRow = 409;
constexpr uint8_t a4 = 9;

/// How the table differs between the suites. Rows count from 0.
struct Layout {
    lxw_row_t headerRow;
    bool boldHeader;
    double dataSize;
    uint8_t verticalAlign;
    /// Keeps a text a text even when the user edits the cell.
    QLatin1String textPrefix;
};

constexpr Layout openLayout{2, false, 9, LXW_ALIGN_VERTICAL_CENTER, QLatin1String("")};
constexpr Layout microsoftLayout{4, true, 8, LXW_ALIGN_VERTICAL_BOTTOM, QLatin1String(" ")};

QByteArray sheetName(QString title)
{
    static const QRegularExpression forbidden(R"([\[\]:*?/\\'])");
    return title.replace(forbidden, " ").left(longestSheetName).trimmed().toUtf8();
}

const QString& headerOf(const SheetColumn& column, Suite suite)
{
    return suite == Suite::Open && !column.openHeader.isEmpty() ? column.openHeader : column.header;
}

std::vector<double> fittedWidths(const Sheet& sheet, const SheetRows& rows)
{
    std::vector<qsizetype> letters;
    for (const SheetColumn& column : sheet.columns)
        letters.push_back(headerOf(column, Suite::Open).size());
    rows([&](const SheetRow& row) {
        for (size_t column = 0; column < letters.size(); ++column) {
            const QString* text = std::get_if<QString>(&row[column]);
            letters[column] = qMax(letters[column], text ? text->size() : amountLetters);
        }
    });
    std::vector<double> widths;
    for (const qsizetype most : letters)
        widths.push_back(double(qMin(most, widestColumn) + 2));
    return widths;
}

/// How many lines a wrapped text needs in a cell that holds so many letters across.
int linesOf(QStringView text, int across, qsizetype lead = 0)
{
    int lines = 1;
    int used = int(lead);
    int word = 0;
    for (const QChar letter : text) {
        ++used;
        word = letter.unicode() > u' ' ? word + 1 : 0;
        if (letter == u'\n' || (used > across && word > 0)) {
            ++lines;
            used = word = word > across ? 1 : word;
        }
    }
    return lines;
}

class Writer {
public:
    Writer(const Sheet& sheet, const SheetRows& rows, Suite suite, const QString& path)
        : m_sheet(sheet), m_rows(rows), m_suite(suite), m_layout(suite == Suite::Open ? openLayout : microsoftLayout),
          m_lastRow(m_layout.headerRow)
    {
        // Rows go to the disk as they are written, so they must be written from the top down.
        lxw_workbook_options options{.constant_memory = LXW_TRUE};
        m_book = workbook_new_opt(path.toUtf8().constData(), &options);
        const QByteArray name = sheetName(sheet.title);
        m_page = m_book ? workbook_add_worksheet(m_book, name.isEmpty() ? nullptr : name.constData()) : nullptr;
    }

    bool write()
    {
        try {
            if (m_page) {
                writeColumns();
                writeTitle();
                // The library looks up the twin of a format anew for every cell, so a plain header shares the data's.
                lxw_format* textFormat = cellFormat(m_layout.dataSize);
                writeHeader(m_layout.boldHeader ? cellFormat(headerSize, true) : textFormat);
                writeRows(textFormat);
                writeTotal();
            }
        } catch (...) {
            workbook_close(m_book); // frees the book and its scratch files; the caller removes what was written
            throw;
        }
        return m_book && workbook_close(m_book) == LXW_NO_ERROR && m_page && m_sound;
    }

private:
    void check(lxw_error result) { m_sound = m_sound && result == LXW_NO_ERROR; }

    lxw_format* typeOf(double size, bool bold)
    {
        lxw_format* format = workbook_add_format(m_book);
        format_set_font_name(format, "Arial");
        format_set_font_size(format, size);
        if (bold)
            format_set_bold(format);
        return format;
    }

    lxw_format* cellFormat(double size, bool bold = false)
    {
        lxw_format* format = typeOf(size, bold);
        format_set_border(format, LXW_BORDER_THIN);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_align(format, m_layout.verticalAlign);
        format_set_text_wrap(format);
        return format;
    }

    void writeColumns()
    {
        worksheet_set_paper(m_page, a4);
        const bool isOpen = m_suite == Suite::Open;
        if (!isOpen || m_sheet.isWideInOpen)
            worksheet_set_landscape(m_page);
        // At full size the spreadsheet program would print a wide journal's last columns on pages of their own. The
        // open suite's columns are as wide as their texts, and a long journal fitted to a portrait page's width could
        // not be read, so it keeps its pages.
        if (!isOpen && m_sheet.printZoom > 0)
            worksheet_set_print_scale(m_page, uint16_t(m_sheet.printZoom));
        else if (!isOpen || m_sheet.isWideInOpen)
            worksheet_fit_to_pages(m_page, 1, 0);
        if (isOpen) {
            m_widths = fittedWidths(m_sheet, m_rows);
            for (size_t column = 0; column < m_widths.size(); ++column)
                if (m_sheet.columns[column].openWidth > 0)
                    m_widths[column] = m_sheet.columns[column].openWidth;
        } else {
            for (const SheetColumn& column : m_sheet.columns)
                m_widths.push_back(column.width);
        }
        for (lxw_col_t column = 0; column < m_widths.size(); ++column)
            check(worksheet_set_column(m_page, column, column, m_widths[column], nullptr));
    }

    void writeTitle()
    {
        const QByteArray title = m_sheet.title.toUtf8();
        if (m_suite == Suite::Microsoft)
            return check(worksheet_write_string(m_page, 1, 1, title.constData(), typeOf(14, true)));
        lxw_format* format = typeOf(11, true);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        const auto lastTitleColumn = lxw_col_t(qMax(1, m_sheet.titleSpan) - 1);
        check(worksheet_merge_range(m_page, 0, 0, 0, lastTitleColumn, title.constData(), format));
    }

    /// The open suite leaves wrapped rows one line high when it reads a workbook, so their heights are worked out here.
    /// The text after the layout's prefix, as the library takes it: in a buffer used again for every cell, since a
    /// sheet of a whole journal has millions of them.
    const char* inUtf8(QStringView text)
    {
        const qsizetype prefix = m_layout.textPrefix.size();
        m_utf8.resize(prefix + text.size() * 3 + 1);
        std::copy_n(m_layout.textPrefix.data(), prefix, m_utf8.data());
        char* end = m_encoder.appendToBuffer(m_utf8.data() + prefix, text);
        *end = '\0';
        return m_utf8.constData();
    }

    /// `lead` letters stand before the text in the cell.
    void makeRoom(lxw_row_t row, lxw_col_t column, QStringView text, double size, qsizetype lead = 0)
    {
        constexpr double sizeThatWidthsCountIn = 9;
        constexpr double lineSpacing = 1.3;
        const int lines = linesOf(text, qMax(1, int(m_widths[column] * sizeThatWidthsCountIn / size)), lead);
        if (lines > m_linesInRow) {
            m_linesInRow = lines;
            check(worksheet_set_row(m_page, row, qMin(std::ceil(lines * size * lineSpacing) + 2, highestRow), nullptr));
        }
    }

    void writeHeader(lxw_format* format)
    {
        for (lxw_col_t column = 0; column < m_sheet.columns.size(); ++column) {
            const QString& header = headerOf(m_sheet.columns[column], m_suite);
            check(worksheet_write_string(m_page, m_layout.headerRow, column, header.toUtf8().constData(), format));
            makeRoom(m_layout.headerRow, column, header, headerSize);
        }
    }

    void writeRows(lxw_format* textFormat)
    {
        lxw_format* amountFormat = cellFormat(m_layout.dataSize);
        format_set_num_format(amountFormat, "[$-409]0.00"); // names a language that writes a decimal point
        lxw_row_t row = m_layout.headerRow;
        m_rows([&](const SheetRow& values) {
            m_lastRow = ++row;
            m_linesInRow = 1;
            for (lxw_col_t column = 0; column < values.size(); ++column) {
                if (const Money* amount = std::get_if<Money>(&values[column]); amount && holdsExactly(*amount)) {
                    check(worksheet_write_number(m_page, row, column, double(amount->kopecks()) / 100, amountFormat));
                } else {
                    const QString written = amount ? amount->text() : std::get<QString>(values[column]);
                    const QStringView text = QStringView(written).left(longestText - 1);
                    check(worksheet_write_string(m_page, row, column, inUtf8(text), textFormat));
                    makeRoom(row, column, text, m_layout.dataSize, m_layout.textPrefix.size());
                }
            }
        });
    }

    void writeTotal()
    {
        if (m_sheet.total.isEmpty())
            return;
        lxw_format* format = typeOf(m_suite == Suite::Open ? 11 : headerSize, true);
        const QByteArray total = m_sheet.total.toUtf8();
        check(worksheet_write_string(m_page, m_lastRow + 2, lxw_col_t(m_sheet.totalColumn), total.constData(), format));
    }

    const Sheet& m_sheet;
    const SheetRows& m_rows;
    Suite m_suite;
    Layout m_layout;
    lxw_workbook* m_book;
    lxw_worksheet* m_page;
    std::vector<double> m_widths;
    int m_linesInRow = 1;
    lxw_row_t m_lastRow = 0; // the header's, until a row has been written
    QByteArray m_utf8;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    bool m_sound = true;
};

} // namespace

bool holdsExactly(Money amount)
{
    constexpr qint64 figures15 = 999'999'999'999'999;
    return -figures15 <= amount.kopecks() && amount.kopecks() <= figures15;
}

void writeWorkbook(const Sheet& sheet, Suite suite, const QString& path)
{
    writeWorkbook(
        sheet,
        [&sheet](const auto& put) {
            for (const SheetRow& row : sheet.rows)
                put(row);
        },
        suite, path);
}

void writeWorkbook(const Sheet& sheet, const SheetRows& rows, Suite suite, const QString& path)
{
    auto removeUnfinished = qScopeGuard([&] { QFile::remove(path); });
    if (!Writer(sheet, rows, suite, path).write())
        throw Error(QString("Не удалось записать таблицу %1.").arg(QDir::toNativeSeparators(path)));
    removeUnfinished.dismiss();
}

} // namespace tarvel::office
