/*
 * Writes the WordprocessingML of a document: the blank package, paragraphs, form fields, tables
 * and pictures. Most functions add nodes to a pugixml tree that the caller holds; writeTable
 * instead appends finished bytes to a buffer and keeps only a few rows as a tree at a time. Looks
 * and lines are settled cell by cell on the way down from table to paragraph, and the text ends in
 * writeText, which filters it. Lengths are millimetres and type sizes points until twips and
 * halfPoints convert them. The format fixes the order of child elements, so the order of the add
 * calls matters throughout.
 */
#include "office/wordml.h"

#include "core/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <numeric>

namespace tarvel::office::wordml {
namespace {

constexpr double millimetresPerPoint = 25.4 / 72;

QString twips(double millimetres)
{
    return digits(qRound(millimetres * twipsPerMillimetre));
}

QString halfPoints(double points)
{
    // The format counts type sizes in half points: 10.5 points is written as 21.
    return digits(qRound(points * 2));
}

/// XML cannot carry the control characters that pasted text sometimes brings.
bool isWritable(QChar letter)
{
    // Tabs and line ends fail this test too; writeText turns them into elements. Surrogates pass,
    // so characters beyond the basic plane survive.
    return letter >= u' ' && !(letter >= QChar(0x7F) && letter <= QChar(0x9F)) && letter < QChar(0xFFFE);
}

void writeFont(pugi::xml_node parent, const Font& font)
{
    // A font that asks for nothing leaves no properties, and the document's style applies.
    if (font.family.isEmpty() && font.size == 0 && !font.bold)
        return;
    const pugi::xml_node properties = add(parent, "w:rPr");
    if (!font.family.isEmpty())
        add(properties, "w:rFonts", {{"w:ascii", font.family}, {"w:hAnsi", font.family}, {"w:cs", font.family}});
    if (font.bold)
        add(properties, "w:b");
    if (font.size > 0)
        add(properties, "w:sz", {{"w:val", halfPoints(font.size)}});
}

pugi::xml_node addRun(pugi::xml_node paragraph, const Font& font)
{
    const pugi::xml_node run = add(paragraph, "w:r");
    writeFont(run, font);
    return run;
}

void writeFormField(pugi::xml_node paragraph, const Run& run)
{
    // Each mark of a field stands in a run of its own, in the field's font.
    const auto mark = [&](const char* type) {
        return add(addRun(paragraph, run.font), "w:fldChar", {{"w:fldCharType", type}});
    };
    // A field is a sequence of runs: begin with the form's data, the instruction, separate, the
    // visible text, end. The text is written twice, as the default in the form's data and as the
    // current value between separate and end.
    const pugi::xml_node form = add(mark("begin"), "w:ffData");
    add(form, "w:name", {{"w:val", run.field}});
    add(form, "w:enabled");
    add(add(form, "w:textInput"), "w:default", {{"w:val", run.text}});
    add(addRun(paragraph, run.font), "w:instrText", {{"xml:space", "preserve"}}).text() = " FORMTEXT ";
    mark("separate");
    writeText(addRun(paragraph, run.font), run.text);
    mark("end");
}

QString nameOf(Align align)
{
    switch (align) {
    case Align::Left: return "left";
    case Align::Centre: return "center";
    case Align::Right: return "right";
    case Align::Justify: return "both";
    }
    Q_UNREACHABLE();
}

/// Drawn round some cell, the table's own or a row's or a cell's.
bool hasLines(const tabular::Table& table)
{
    const auto drawn = [](const std::optional<tabular::Lines>& lines) {
        return lines && *lines != tabular::Lines::none();
    };
    // One drawn line anywhere is enough, because the cell padding that depends on this is set for
    // the whole table.
    return table.lined || std::ranges::any_of(table.rows, [&](const tabular::Row& row) {
               return drawn(row.lines)
                      || std::ranges::any_of(row.cells, [&](const auto& cell) { return drawn(cell.lines); });
           });
}

void writeTableProperties(pugi::xml_node properties, const tabular::Table& table, double width)
{
    add(properties, "w:tblW", {{"w:w", twips(width)}, {"w:type", "dxa"}});
    if (table.lined) {
        const pugi::xml_node borders = add(properties, "w:tblBorders");
        for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
            add(borders, side, {{"w:val", "single"}, {"w:sz", "4"}, {"w:color", "000000"}});
    }
    // A fixed layout holds the columns to the given widths, whatever the texts in them.
    add(properties, "w:tblLayout", {{"w:type", "fixed"}});
    // Without lines the text of the outer cells stands flush with the paragraphs around the table; with some, the
    // text keeps off them, by little enough that a date of 8-point figures stays whole in a column of 40 points.
    const pugi::xml_node padding = add(properties, "w:tblCellMar");
    for (const char* side : {"w:left", "w:right"})
        add(padding, side, {{"w:w", twips(hasLines(table) ? 0.5 : 0)}, {"w:type", "dxa"}});
}

/// Each line of the text is a paragraph, unless the cell is in runs.
std::vector<Paragraph> paragraphsOf(const tabular::Cell& cell, const tabular::Look& look)
{
    const Font font{.family = look.family, .size = look.size, .bold = look.bold.value_or(false)};
    const Align align = look.align.value_or(Align::Left);
    // Runs take the place of the cell's text, which is then not read. A run is bold if either it
    // or the cell's look is.
    if (!cell.runs.empty()) {
        Paragraph paragraph{.align = align};
        for (const tabular::Run& run : cell.runs)
            paragraph.runs.push_back({run.text, {font.family, font.size, font.bold || run.bold}, run.field});
        return {paragraph};
    }
    // The pair \r\n comes first in the pattern, so that it counts as one break. An empty text
    // still gives one empty paragraph, which the format requires in each cell.
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    std::vector<Paragraph> paragraphs;
    for (const QString& line : cell.text.split(lineEnd))
        paragraphs.push_back(paragraph(line, font, align));
    return paragraphs;
}

QString nameOf(tabular::Upright upright)
{
    switch (upright) {
    case tabular::Upright::Top: return "top";
    case tabular::Upright::Centre: return "center";
    case tabular::Upright::Bottom: return "bottom";
    }
    Q_UNREACHABLE();
}

void writeLines(pugi::xml_node properties, const tabular::Lines& lines)
{
    const pugi::xml_node borders = add(properties, "w:tcBorders");
    for (const auto& [side, drawn] : {std::pair{"w:top", lines.top}, std::pair{"w:left", lines.left},
                                      std::pair{"w:bottom", lines.bottom}, std::pair{"w:right", lines.right}}) {
        // A side without a line is written as "nil" rather than left out, since otherwise the
        // table's own border would show there.
        if (drawn)
            add(borders, side, {{"w:val", "single"}, {"w:sz", "4"}, {"w:color", "000000"}});
        else
            add(borders, side, {{"w:val", "nil"}});
    }
}

// Everything about a cell except its text. The width is in millimetres and covers all the columns
// that the cell spans; empty lines leave the table's borders in force.
struct CellFrame {
    int span = 1;
    double width = 0;
    std::optional<tabular::Lines> lines;
    std::optional<tabular::Upright> upright;
    /// Of a cell that reaches down: "restart" for its first row, "continue" for those below.
    QString merge;
};

void writeCell(pugi::xml_node node, const std::vector<Paragraph>& paragraphs, const CellFrame& frame)
{
    const pugi::xml_node properties = add(node, "w:tcPr");
    add(properties, "w:tcW", {{"w:w", twips(frame.width)}, {"w:type", "dxa"}});
    if (frame.span > 1)
        add(properties, "w:gridSpan", {{"w:val", digits(frame.span)}});
    if (!frame.merge.isEmpty())
        add(properties, "w:vMerge", {{"w:val", frame.merge}});
    if (frame.lines)
        writeLines(properties, *frame.lines);
    if (frame.upright)
        add(properties, "w:vAlign", {{"w:val", nameOf(*frame.upright)}});
    for (const Paragraph& paragraph : paragraphs)
        writeParagraph(add(node, "w:p"), paragraph);
}

/// Millimetres. Where every column has a width in points, those; otherwise the shares of the whole width.
std::vector<double> widthsOf(const std::vector<tabular::Column>& columns, double width)
{
    // A single column without points sends the whole table to shares. Shares of 1 and 3 in a room
    // of 160 mm give 40 and 120 mm; a negative share counts as 0.
    const bool inPoints = !columns.empty() && std::ranges::all_of(columns, [](const auto& c) { return c.points > 0; });
    double shares = 0;
    for (const tabular::Column& column : columns)
        shares += inPoints ? column.points : std::max(column.share, 0.0);
    // Readers take a column of no width, or of a twip or so, for a table without widths, and make all columns equal.
    constexpr double least = 0.2;
    std::vector<double> widths;
    for (const tabular::Column& column : columns) {
        if (inPoints)
            widths.push_back(std::max(column.points * millimetresPerPoint, least));
        else
            widths.push_back(std::max(shares > 0 ? width * std::max(column.share, 0.0) / shares : 0, least));
    }
    return widths;
}

} // namespace

Package emptyPackage(const PageSetup& page)
{
    // A4, turned on its side for landscape.
    const QSizeF paper = page.landscape ? QSizeF(297, 210) : QSizeF(210, 297);
    const auto part = [](const char* name) {
        QFile file(QString(":/office/blank/") + name);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    };
    // One call fills all the places at once, so a value that has been put in is not searched for
    // further places.
    const QString text =
        part("document.xml")
            .arg(twips(paper.width()), twips(paper.height()), page.landscape ? "landscape" : "portrait",
                 twips(page.top), twips(page.right), twips(page.bottom), twips(page.left));
    // The keys are the paths of the files in the package. The font family is escaped because it
    // goes into the XML as plain text, not through the tree.
    return {
        {typesPart, part("types.xml").toUtf8()},
        {"_rels/.rels", part("package.rels").toUtf8()},
        {mainPart, text.toUtf8()},
        {relationsPart, part("document.rels").toUtf8()},
        {"word/fontTable.xml", part("fonts.xml").toUtf8()},
        {"word/settings.xml", part("settings.xml").toUtf8()},
        {"word/styles.xml", part("styles.xml").arg(page.family.toHtmlEscaped(), halfPoints(page.size)).toUtf8()},
    };
}

bool parse(pugi::xml_document& xml, const QByteArray& data)
{
    // The tree keeps its own copy of the data, so the bytes may go once this returns. Malformed
    // XML gives false.
    return xml.load_buffer(data.constData(), data.size(), parseOptions);
}

void appendBytes(QByteArray& bytes, pugi::xml_node node)
{
    // Lets pugixml print straight onto the end of the byte array, without a string in between.
    struct Writer : pugi::xml_writer {
        explicit Writer(QByteArray& bytes) : bytes(bytes) {}
        void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), size); }
        QByteArray& bytes;
    } writer(bytes);
    // Raw format adds no indents or line breaks between the elements.
    node.print(writer, "", pugi::format_raw);
}

QByteArray bytesOf(const pugi::xml_document& xml)
{
    // Printing a node writes no declaration, so it is put in front here.
    QByteArray bytes = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
    appendBytes(bytes, xml);
    return bytes;
}

pugi::xml_node add(pugi::xml_node parent, const char* name, Attributes attributes)
{
    // The new node goes after its siblings and is returned, so calls can be nested to build a
    // branch from the outside in. pugixml copies the value, so the temporary UTF-8 bytes need not
    // outlive the line.
    pugi::xml_node node = parent.append_child(name);
    for (const auto& [key, value] : attributes)
        node.append_attribute(key) = value.toUtf8().constData();
    return node;
}

QSizeF textArea(pugi::xml_node section)
{
    const auto length = [&](const char* node, const char* name, double usual) {
        // A missing element or attribute falls back to the usual figure, so an empty section gives
        // A4 with margins of 20 mm: 170 by 257 mm.
        return section.child(node).attribute(name).as_double(usual * twipsPerMillimetre) / twipsPerMillimetre;
    };
    // A negative top or bottom margin in this format marks an exact one, and its size is what
    // counts.
    const auto margin = [&](const char* side) { return qAbs(length("w:pgMar", side, 20)); };
    return {length("w:pgSz", "w:w", 210) - margin("w:left") - margin("w:right"),
            length("w:pgSz", "w:h", 297) - margin("w:top") - margin("w:bottom")};
}

void writeText(pugi::xml_node run, QStringView text)
{
    QString piece;
    const auto flush = [&] {
        // Without "preserve", readers drop the spaces at either end of the piece. The exchange
        // leaves the piece empty for the text that follows.
        if (!piece.isEmpty())
            add(run, "w:t", {{"xml:space", "preserve"}}).text() = std::exchange(piece, {}).toUtf8().constData();
    };
    QChar previous;
    for (const QChar letter : text) {
        if (isWritable(letter)) {
            // A \n right after \r is passed over, so "a\tb\r\nc" becomes a, a tab, b, one break,
            // c. Other control characters match neither branch and are dropped.
            piece += letter;
        } else if (letter == u'\t' || letter == u'\r' || (letter == u'\n' && previous != u'\r')) {
            // The text gathered so far has to go in before the tab or break that follows it.
            flush();
            add(run, letter == u'\t' ? "w:tab" : "w:br");
        }
        previous = letter;
    }
    flush();
}

void writeParagraph(pugi::xml_node node, const Paragraph& paragraph)
{
    // The properties have to be the first child of the paragraph, so they are created before the
    // runs and taken out again if nothing was put in them.
    const pugi::xml_node properties = add(node, "w:pPr");
    if (paragraph.keptWithNext)
        add(properties, "w:keepNext");
    if (paragraph.indent > 0)
        add(properties, "w:ind", {{"w:firstLine", twips(paragraph.indent)}});
    if (paragraph.align != Align::Left)
        add(properties, "w:jc", {{"w:val", nameOf(paragraph.align)}});
    // An empty line takes its height from the type of the paragraph mark.
    const auto shows = [](const Run& run) {
        return !run.field.isEmpty() || std::ranges::any_of(run.text, [](QChar letter) {
            return isWritable(letter) || letter == u'\t' || letter == u'\r' || letter == u'\n';
        });
    };
    if (paragraph.runs.size() == 1 && !shows(paragraph.runs.back()))
        writeFont(properties, paragraph.runs.back().font);
    if (!properties.first_child())
        node.remove_child(properties);

    for (const Run& run : paragraph.runs) {
        // A field is written even when its text is empty, since the user is to fill it in; an
        // ordinary run without text is skipped.
        if (!run.field.isEmpty())
            writeFormField(node, run);
        else if (!run.text.isEmpty())
            writeText(addRun(node, run.font), run.text);
    }
}

void writeTable(QByteArray& bytes, const tabular::Table& table, QSizeF room)
{
    // A table without columns has widths in its cells instead. It is first brought onto one grid,
    // for which the room is converted from millimetres to points, and then written through this
    // same function.
    if (table.columns.empty() && !table.rows.empty())
        return writeTable(bytes, tabular::onCommonGrid(table, room.width() / millimetresPerPoint), room);
    const std::vector<double> widths = widthsOf(table.columns, room.width());
    const auto widthOf = [&](size_t first, size_t count) {
        // Both ends are held within the grid, so a cell that reaches past the last column gets
        // only the width that is there.
        const auto at = [&](size_t column) { return widths.begin() + qMin(column, widths.size()); };
        return std::reduce(at(first), at(first + count));
    };
    // Printed a few rows at a time: a tree of the whole table would be many times larger than its text.
    pugi::xml_document piece;
    // The reset frees the nodes, and every handle into the tree is dead after it. It may therefore
    // run only between rows, when the row and its properties are finished.
    const auto flush = [&] {
        for (const pugi::xml_node node : piece)
            appendBytes(bytes, node);
        piece.reset();
    };
    // The outer element is opened and closed by hand, because the tree never holds the table as a
    // whole.
    bytes += "<w:tbl>";
    writeTableProperties(add(piece, "w:tblPr"), table, widthOf(0, widths.size()));
    const pugi::xml_node grid = add(piece, "w:tblGrid");
    for (const double column : widths)
        add(grid, "w:gridCol", {{"w:w", twips(column)}});

    // The cells that reach down into the rows below, by their first column: each row has a cell in their place
    // that goes on with them.
    struct Merge {
        // Rows still to be covered, not counting the one where the cell begins.
        int rows = 0;
        CellFrame frame;
        /// Empty, in the cell's type, which sets the height of its line.
        Paragraph filler;
    };
    // Holds no nodes, so merges go on unharmed across a flush.
    std::map<size_t, Merge> merges;
    const auto goOnWithMerges = [&](pugi::xml_node row, size_t& column, bool toTheEnd) {
        // Without `toTheEnd` it takes only the merges that stand exactly at the column, one after
        // another while they adjoin, and leaves the column at the next free place. With it, all
        // that remain to the right are written.
        for (auto merge = merges.lower_bound(column); merge != merges.end() && (toTheEnd || merge->first == column);) {
            column = merge->first;
            writeCell(add(row, "w:tc"), {merge->second.filler}, merge->second.frame);
            column += merge->second.frame.span;
            // A cell 3 rows down begins with 2 here: the next row writes a continuing cell and
            // leaves 1, the one after writes the last and erases the entry.
            merge = --merge->second.rows > 0 ? std::next(merge) : merges.erase(merge);
        }
    };

    constexpr int rowsAtATime = 100;
    int rows = 0;
    for (const tabular::Row& cells : table.rows) {
        const pugi::xml_node row = add(piece, "w:tr");
        // Created ahead of the cells because it must precede them, but filled in after them, when
        // the row's height and its last column are known.
        const pugi::xml_node rowProperties = add(row, "w:trPr");
        const bool kept = table.keptWithNext || cells.heading;
        double height = 0;
        size_t column = 0;
        for (const tabular::Cell& cell : cells.cells) {
            // Must come before the column is used below: a cell's look and width depend on its
            // place in the grid, which lies further right when merges from above stand before it.
            goOnWithMerges(row, column, false);
            const tabular::Look under = column < table.columns.size() ? table.columns[column].look : tabular::Look();
            // From the strongest to the weakest: the cell's look, the row's, the column's, the
            // table's.
            const tabular::Look look = within(cell.look, within(cells.look, within(under, table.look)));
            const CellFrame frame{.span = cell.across,
                                  .width = widthOf(column, cell.across),
                                  .lines = cell.lines ? cell.lines : cells.lines,
                                  .upright = look.upright,
                                  .merge = cell.down > 1 ? "restart" : ""};
            std::vector<Paragraph> paragraphs = paragraphsOf(cell, look);
            for (Paragraph& paragraph : paragraphs)
                paragraph.keptWithNext = paragraph.keptWithNext || kept;
            constexpr double lineSpacing = 1.2;
            // An estimate in points from the number of paragraphs, with 12 for a type size not
            // given: three paragraphs of 10 points make 36 points, or 12.7 mm. The tallest cell
            // decides.
            height = std::max(height, double(paragraphs.size()) * (look.size > 0 ? look.size : 12) * lineSpacing);
            writeCell(add(row, "w:tc"), paragraphs, frame);
            if (cell.down > 1) {
                // The rows below repeat this cell's frame, with the same span, width and lines,
                // and differ only in the merge mark.
                Merge& merge = merges[column] = {cell.down - 1, frame, paragraph({}, {look.family, look.size})};
                merge.frame.merge = "continue";
            }
            column += cell.across;
        }
        // Merges to the right of the row's last cell would otherwise be missing from this row.
        goOnWithMerges(row, column, true);
        // A row shorter than others leaves the rest of the grid empty.
        if (column < widths.size()) {
            // In a grid of five columns, a row that ends after three gets 2 here, along with the
            // width of those two.
            add(rowProperties, "w:gridAfter", {{"w:val", digits(int(widths.size() - column))}});
            add(rowProperties, "w:wAfter", {{"w:w", twips(widthOf(column, widths.size()))}, {"w:type", "dxa"}});
        }
        // A row is never cut in two by a page, unless it is taller than one; a heading row begins every page of its
        // table, with a row under it.
        if (height * millimetresPerPoint < room.height())
            add(rowProperties, "w:cantSplit");
        if (cells.heading)
            add(rowProperties, "w:tblHeader");
        // At the end of the loop body, where the row is complete and none of its handles are used
        // again.
        if (++rows % rowsAtATime == 0)
            flush();
    }
    // Writes what is left since the last full batch; for a table without rows, that is its
    // properties and grid.
    flush();
    bytes += "</w:tbl>";
}

void writePicture(pugi::xml_node node, QSizeF size, const QString& relation, int number,
                  std::optional<double> floatingAt)
{
    const bool floating = floatingAt.has_value();
    // Drawings are measured in English Metric Units, 36,000 to the millimetre, so a picture 100 mm
    // wide is 3,600,000 wide.
    constexpr double unitsPerMillimetre = 36'000;
    // The %1 in these names is meant to survive the first substitution below, which puts them into
    // the opening tag as they are. The last one, over the whole drawing, fills it with the address
    // of the schemas.
    const QString names = R"(xmlns:wp="%1/drawingml/2006/wordprocessingDrawing" xmlns:a="%1/drawingml/2006/main"
        xmlns:pic="%1/drawingml/2006/picture" xmlns:r="%1/officeDocument/2006/relationships")";
    // Halfway down the page, whatever paragraph holds it, and the text goes round it. Its place across is an offset,
    // which the suite keeps when it stores the document in its older format, where it loses an alignment.
    const QString opening =
        floating ? QString(R"(
        <wp:anchor %1 distT="0" distB="0" distL="114300" distR="0" simplePos="0" relativeHeight="%2" behindDoc="0"
                   locked="0" layoutInCell="1" allowOverlap="1">
          <wp:simplePos x="0" y="0"/>
          <wp:positionH relativeFrom="margin"><wp:posOffset>%3</wp:posOffset></wp:positionH>
          <wp:positionV relativeFrom="page"><wp:align>center</wp:align></wp:positionV>)")
                       .arg(names, digits(number), digits(qRound(floatingAt.value_or(0) * unitsPerMillimetre)))
                 : QString(R"(<wp:inline %1 distT="0" distB="0" distL="0" distR="0">)").arg(names);
    // The pieces are joined before the values go in, so the numbered places mean the same in all
    // of them. The relation serves both as the picture's name and as the link to its data. The
    // number becomes the drawing's id, which should differ from picture to picture in a document.
    const QString drawing =
        (opening + R"(
          <wp:extent cx="%2" cy="%3"/>
          <wp:effectExtent l="0" t="0" r="0" b="0"/>)"
         + (floating ? R"(<wp:wrapSquare wrapText="bothSides"/>)" : "") + R"(
          <wp:docPr id="%4" name="%5"/>
          <a:graphic><a:graphicData uri="%1/drawingml/2006/picture"><pic:pic>
            <pic:nvPicPr><pic:cNvPr id="%4" name="%5"/><pic:cNvPicPr/></pic:nvPicPr>
            <pic:blipFill><a:blip r:embed="%5"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>
            <pic:spPr>
              <a:xfrm><a:off x="0" y="0"/><a:ext cx="%2" cy="%3"/></a:xfrm>
              <a:prstGeom prst="rect"><a:avLst/></a:prstGeom>
            </pic:spPr>
          </pic:pic></a:graphicData></a:graphic>)"
         + (floating ? "</wp:anchor>" : "</wp:inline>"))
            .arg("http://schemas.openxmlformats.org", digits(qRound(size.width() * unitsPerMillimetre)),
                 digits(qRound(size.height() * unitsPerMillimetre)), digits(number), relation);
    // Goes first, because the paragraph's properties must stand before the run with the drawing.
    writeParagraph(node, {.align = floating ? Align::Left : Align::Centre});
    const QByteArray bytes = drawing.toUtf8();
    // The fragment is parsed into the tree under the new element. It declares its own namespaces,
    // so it does not depend on those of the document's root.
    add(add(node, "w:r"), "w:drawing").append_buffer(bytes.constData(), bytes.size());
}

// A table of one cell, exactly as wide as the picture. The side padding is set to 0, since any
// other would leave the picture less room than its own width.
void writePictureTable(pugi::xml_node node, QSizeF size, const QString& relation, int number)
{
    const pugi::xml_node table = add(node, "w:tbl");
    const pugi::xml_node properties = add(table, "w:tblPr");
    add(properties, "w:tblW", {{"w:w", twips(size.width())}, {"w:type", "dxa"}});
    add(properties, "w:tblLayout", {{"w:type", "fixed"}});
    const pugi::xml_node padding = add(properties, "w:tblCellMar");
    for (const char* side : {"w:left", "w:right"})
        add(padding, side, {{"w:w", "0"}, {"w:type", "dxa"}});
    add(add(table, "w:tblGrid"), "w:gridCol", {{"w:w", twips(size.width())}});
    const pugi::xml_node cell = add(add(table, "w:tr"), "w:tc");
    add(add(cell, "w:tcPr"), "w:tcW", {{"w:w", twips(size.width())}, {"w:type", "dxa"}});
    writePicture(add(cell, "w:p"), size, relation, number);
}

} // namespace tarvel::office::wordml
