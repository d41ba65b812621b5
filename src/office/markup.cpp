/*
 * Turns lines of marked-up text into a document. A reader takes the lines in order: rows gather in
 * a pending table until another kind of line ends it, commands change the settings, and the rest
 * become paragraphs. Blocks wait in a list until the end, because the document needs its page
 * setup first; a margin command on the last line thus still applies to the whole document.
 */
#include "office/markup.h"

#include <QRegularExpression>

namespace tarvel::office {
namespace {

constexpr double firstLineIndent = 12.5;

// Cuts the text at each mark; `font` is a copy, so bold left on ends with the line. "a **b** {C}"
// gives "a ", bold "b", " ", the field "{C}" named "C", and an empty run. That last run is always
// added, so the result is never empty.
std::vector<Run> runsOf(const QString& text, Font font)
{
    static const QRegularExpression mark(QString(R"(\*\*|)") + fieldMark,
                                         QRegularExpression::UseUnicodePropertiesOption);
    std::vector<Run> runs;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text)) {
        runs.push_back({text.sliced(done, match.capturedStart() - done), font});
        if (match.hasCaptured(1))
            runs.push_back({match.captured(), font, match.captured(1)});
        else
            font.bold = !font.bold;
        done = match.capturedEnd();
    }
    runs.push_back({text.sliced(done), font});
    return runs;
}

/// `plain` is the look of a line without a mark.
Paragraph paragraphOf(const QString& line, const Font& font, Paragraph plain)
{
    // A mark is followed by a blank or stands alone: "# Title" is a heading, "#5" is plain text.
    const QString mark = line.left(2).trimmed();
    const QString rest = line.mid(2);
    if (mark == "#")
        return {.runs = runsOf(rest, {.size = font.size, .bold = true}), .align = Align::Centre, .keptWithNext = true};
    if (mark == "<")
        return {runsOf(rest, font), Align::Left};
    if (mark == "^")
        return {runsOf(rest, font), Align::Centre};
    if (mark == ">")
        return {runsOf(rest, font), Align::Right};
    plain.runs = runsOf(line, font);
    return plain;
}

class Reader {
public:
    void read(const QString& line)
    {
        if (line.startsWith('|') && line.size() > 1)
            return readRow(line.sliced(1));
        endTable();
        // A command that `obey` refuses is printed as text, such as "@margins 20 15" with only two
        // numbers.
        if (!line.startsWith('@') || !obey(line.simplified().split(' ')))
            m_blocks.push_back(paragraphOf(line, m_font, {.align = Align::Justify, .indent = firstLineIndent}));
    }

    Document finish()
    {
        endTable();
        Document document(m_page);
        for (const Block& block : m_blocks)
            document.append(block);
        return document;
    }

private:
    bool obey(const QStringList& words)
    {
        // Words that are not numbers convert to 0 and drop out, as does anything above 100:
        // "@table 60 40 lined" leaves 60 and 40.
        std::vector<double> numbers;
        for (const QString& word : words) {
            if (const double number = word.toDouble(); number > 0 && number <= 100)
                numbers.push_back(number);
        }
        const QString& command = words.front();
        if (command == "@table") {
            m_table = {.lined = words.contains("lined")};
            for (const double share : numbers)
                m_table.columns.push_back({.share = share});
        } else if (command == "@size") {
            m_font.size = numbers.empty() ? 0 : numbers.front();
        } else if (command == "@margins" && numbers.size() == 4) {
            m_page.top = numbers[0];
            m_page.right = numbers[1];
            m_page.bottom = numbers[2];
            m_page.left = numbers[3];
        } else if (command == "@landscape") {
            m_page.landscape = true;
        } else {
            return false;
        }
        return true;
    }

    void readRow(const QString& cells)
    {
        tabular::Row& row = m_table.rows.emplace_back();
        // The bar at the end is optional: "a | b |" and "a | b" both give two cells. Splitting
        // yields at least one cell, which `endTable` relies on.
        for (const QString& text : (cells.endsWith('|') ? cells.chopped(1) : cells).split('|'))
            row.cells.push_back(cellOf(paragraphOf(text.trimmed(), m_font, {})));
    }

    static tabular::Cell cellOf(const Paragraph& paragraph)
    {
        tabular::Cell cell{.look = {.align = paragraph.align}};
        for (const Run& run : paragraph.runs) {
            cell.text += run.text;
            cell.runs.push_back({.text = run.text, .bold = run.font.bold, .field = run.field});
        }
        cell.look.size = paragraph.runs.front().font.size;
        return cell;
    }

    /// Shares that do not fit the table give way to equal ones, and the last cell of a short row takes the rest.
    void endTable()
    {
        // Without rows the settings of `@table` are kept, so other lines may stand between it and
        // its first row.
        if (m_table.rows.empty())
            return;
        const size_t columns =
            std::ranges::max(m_table.rows, {}, [](const tabular::Row& row) { return row.cells.size(); }).cells.size();
        if (m_table.columns.size() < columns)
            m_table.columns.assign(columns, {.share = 1});
        // With three columns, a row of two cells has its last cell widened by 1. The difference is
        // never negative, as there are at least as many columns as cells in the longest row.
        for (tabular::Row& row : m_table.rows)
            row.cells.back().across += int(m_table.columns.size() - row.cells.size());
        // The fresh table has no columns or lines, so `@table` holds for one table only.
        m_blocks.push_back(std::exchange(m_table, {.lined = false}));
    }

    PageSetup m_page;
    Font m_font;
    tabular::Table m_table{.lined = false};
    std::vector<Block> m_blocks;
};

} // namespace

Document fromMarkup(const QString& text)
{
    // Blanks at the end of a line go with its break, and "\r\n" counts as one break. Empty lines
    // inside the text remain as empty paragraphs.
    static const QRegularExpression lineEnd("[ \t]*(\r\n|\r|\n|$)");
    Reader reader;
    QStringList lines = text.split(lineEnd);
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (const QString& line : lines)
        reader.read(line);
    return reader.finish();
}

QString markupHelp()
{
    return "Каждая строка шаблона становится абзацем.\n"
           "{Имя} — подстановка\n"
           "**текст** — полужирный шрифт\n"
           "# текст — заголовок\n"
           "< текст, ^ текст, > текст — слева, по центру, справа\n"
           "| текст | текст | — строка таблицы";
}

} // namespace tarvel::office
