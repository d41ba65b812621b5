/*
 * Reads office documents back as texts, cell maps and styled values that can be compared. A .docx
 * body and a worksheet come straight out of the package's XML; the other readings have the file
 * converted to flat OpenDocument, which SuiteReading holds together with an index of its styles.
 * The functions then select nodes by XPath and have the styles that apply merged into one map.
 * textOf serves both ways, so it knows element names of both formats. A file that does not open or
 * parse is recorded as a test failure, and the reading goes on.
 */
#include "support/documents.h"

#include "office/package.h"
#include "platform/office_programs.h"

#include <QTemporaryDir>

#include <pugixml.hpp>

namespace tarvel {
namespace {

using Style = QMap<QString, QString>;

pugi::xml_document parsed(const QByteArray& data)
{
    pugi::xml_document xml;
    // By default pugixml drops text that is only white space, so a run holding a single space
    // would vanish from its paragraph.
    EXPECT_TRUE(xml.load_buffer(data.constData(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata));
    return xml;
}

QString textOf(pugi::xml_node node)
{
    const std::string_view name = node.name();
    if (node.type() == pugi::node_pcdata)
        return node.value();
    // A run of spaces is one element with a count: text:c="3" gives three spaces, no count gives
    // one.
    if (name == "text:s")
        return QString(node.attribute("text:c").as_int(1), ' ');
    if (name == "text:tab" || name == "w:tab")
        return "\t";
    if (name == "text:line-break" || name == "w:br")
        return "\n";
    // None of these add to the paragraph's own text. The tab stops in w:pPr are also named w:tab
    // and would otherwise read as tab characters.
    if (name == "w:pPr" || name == "w:instrText" || name == "w:drawing" || name == "draw:frame"
        || name == "field:fieldmark-start")
        return {};
    QString text;
    for (const pugi::xml_node child : node)
        text += textOf(child);
    return text;
}

/// What the suite makes of a file, as one OpenDocument XML.
class SuiteReading {
public:
    SuiteReading(const QString& path, OfficeFormat format)
    {
        // Deleted with the converted file when the constructor ends, so all that is needed later
        // must be in m_xml by then.
        const QTemporaryDir folder;
        QFile flat(convertDocument(path, format, folder.path()));
        EXPECT_TRUE(flat.open(QIODevice::ReadOnly));
        m_xml = parsed(flat.readAll());
        for (const pugi::xpath_node& style : m_xml.select_nodes("//style:style"))
            m_styles.insert(style.node().attribute("style:name").value(), style.node());
    }

    pugi::xpath_node_set select(const char* path) const { return m_xml.select_nodes(path); }

    /// Later styles override earlier ones.
    Shown shown(const QString& text, const QStringList& styleNames) const
    {
        // Starts from the paragraph default, then lays each named style over it. For {"P1", "T1"}
        // a value in T1 beats P1, which beats the default. An unknown name gives a null node and
        // adds nothing.
        Style style;
        take(m_xml.select_node("//style:default-style[@style:family='paragraph']").node(), style);
        for (const QString& name : styleNames)
            take(m_styles.value(name), style);
        QString family = style.value("style:font-name");
        // "Arial1" becomes "Arial". A font whose real name ends in a digit loses it too.
        while (!family.isEmpty() && family.back().isDigit()) // the suite numbers the variants of a font
            family.chop(1);
        const QString weight = style.value("fo:font-weight") == "bold" ? " bold" : "";
        return {text, family + ' ' + style.value("fo:font-size") + weight, style};
    }

private:
    void take(pugi::xml_node definition, Style& style) const
    {
        // The parent goes in first, so that the style's own values replace the inherited ones. The
        // recursion ends at a style without a parent.
        if (const pugi::xml_attribute parent = definition.attribute("style:parent-style-name"))
            take(m_styles.value(parent.value()), style);
        for (const pugi::xml_node properties : definition) {
            for (const pugi::xml_attribute property : properties.attributes())
                style.insert(property.name(), property.value());
        }
    }

    pugi::xml_document m_xml;
    // These are handles into m_xml, not copies, so they are valid only while it lives unchanged.
    QHash<QString, pugi::xml_node> m_styles;
};

// Both numbers count from 0. Column 27, row 4 gives 27 / 26 = 1, "A", then 27 % 26 = 1, "B", so
// "AB5". Two letters reach as far as column 701, "ZZ".
QString cellName(int column, int row)
{
    const QString first = column < 26 ? QString() : QString(QChar('A' + column / 26 - 1));
    return first + QChar('A' + column % 26) + QString::number(row + 1);
}

int repeats(pugi::xml_node node, const char* what)
{
    return node.attribute(qPrintable(QString("table:number-%1-repeated").arg(what))).as_int(1);
}

Shown shownCell(const SuiteReading& reading, pugi::xml_node cell, const QString& columnStyle)
{
    QStringList lines;
    for (const pugi::xml_node line : cell.children("text:p"))
        lines += textOf(line);
    // A cell without a style of its own takes the default of its column.
    const pugi::xml_attribute own = cell.attribute("table:style-name");
    Shown shown = reading.shown(lines.join('\n'), {own ? own.value() : columnStyle});
    // The cell's own attributes join the style map, which is how "office:value-type" gets there.
    for (const pugi::xml_attribute attribute : cell.attributes())
        shown.style.insert(attribute.name(), attribute.value());
    return shown;
}

} // namespace

QStringList paragraphsOf(const QString& path)
{
    if (!path.endsWith(".docx"))
        return textsOf(paragraphsInSuite(path));
    const pugi::xml_document xml = parsed(office::readPackage(path).value("word/document.xml"));
    QStringList paragraphs;
    // A paragraph inside a w:drawing is an entry of its own, since textOf leaves it out of the one
    // around it.
    for (const pugi::xpath_node& paragraph : xml.select_nodes("//w:p"))
        paragraphs += textOf(paragraph.node());
    return paragraphs;
}

QString documentText(const QString& path)
{
    return paragraphsOf(path).join('\n');
}

QMap<QString, QString> cellsOf(const QString& path)
{
    const pugi::xml_document xml = parsed(office::readPackage(path).value("xl/worksheets/sheet1.xml"));
    QMap<QString, QString> cells;
    // Takes cells with at least one child element, so one that is only formatted is left out.
    // Names match as written, without a namespace prefix.
    for (const pugi::xpath_node& cell : xml.select_nodes("//c[*]"))
        cells.insert(cell.node().attribute("r").value(), textOf(cell.node()));
    return cells;
}

std::vector<Shown> paragraphsInSuite(const QString& path)
{
    const SuiteReading reading(path, OfficeFormat::FlatText);
    std::vector<Shown> paragraphs;
    for (const pugi::xpath_node& found : reading.select("//office:text//text:p")) {
        // The span directly around the first piece of text, if there is one. When the paragraph
        // starts with bare text this is null, and the paragraph's style stands alone.
        const pugi::xml_node firstSpan = found.node().select_node("(.//text())[1]/parent::text:span").node();
        paragraphs.push_back(reading.shown(textOf(found.node()), {found.node().attribute("text:style-name").value(),
                                                                  firstSpan.attribute("text:style-name").value()}));
    }
    return paragraphs;
}

QMap<QString, Shown> cellsInSuite(const QString& path)
{
    const SuiteReading reading(path, OfficeFormat::FlatSheet);
    QStringList columnStyles;
    // One entry for each column, repeats written out, so that a column number can index the list.
    for (const pugi::xpath_node& column : reading.select("//table:table-column"))
        columnStyles += QStringList(repeats(column.node(), "columns"),
                                    column.node().attribute("table:default-cell-style-name").value());

    QMap<QString, Shown> cells;
    int row = 0;
    for (const pugi::xpath_node& line : reading.select("//table:table-row")) {
        const int rows = repeats(line.node(), "rows");
        int column = 0;
        // Takes every child, covered cells of a merge included; without them the cells to the
        // right would get the wrong column.
        for (const pugi::xpath_node& found : line.node().select_nodes("*")) {
            const int columns = repeats(found.node(), "columns");
            // One element can stand for a block of equal cells. With 2 rows and 3 columns, copy 4
            // lands at column + 1, row + 1. A cell without a paragraph stops at once, however
            // large its repeat counts.
            for (int copy = 0; found.node().child("text:p") && copy < rows * columns; ++copy) {
                const int at = column + copy % columns;
                cells.insert(cellName(at, row + copy / columns), shownCell(reading, found.node(), columnStyles[at]));
            }
            column += columns;
        }
        row += rows;
    }
    return cells;
}

double millimetresOf(const QString& length)
{
    // A point is 1/72 inch, so "36pt" gives 12.7.
    static const QMap<QString, double> units{{"mm", 1}, {"cm", 10}, {"in", 25.4}, {"pt", 25.4 / 72}};
    for (const auto& [unit, millimetres] : units.asKeyValueRange()) {
        if (length.endsWith(unit))
            return length.chopped(unit.size()).toDouble() * millimetres;
    }
    return 0;
}

ShownBody tablesInSuite(const QString& path)
{
    const SuiteReading reading(path, OfficeFormat::FlatText);
    ShownBody body;
    // Direct children only, so paragraphs inside a table are not counted as parts of the body.
    for (const pugi::xpath_node& part : reading.select("//office:text/*")) {
        const std::string_view name = part.node().name();
        if (name == "text:p" || name == "text:h")
            body.parts += "paragraph";
        if (name != "table:table")
            continue;
        body.parts += "table";
        ShownTable& table = body.tables.emplace_back();
        for (const pugi::xpath_node& column : part.node().select_nodes("table:table-column")) {
            const Shown style = reading.shown({}, {column.node().attribute("table:style-name").value()});
            for (int copy = 0; copy < repeats(column.node(), "columns"); ++copy)
                table.widths.push_back(millimetresOf(style.style.value("style:column-width")));
        }
        // Searches at any depth because header rows sit in an element of their own.
        for (const pugi::xpath_node& row : part.node().select_nodes(".//table:table-row")) {
            std::vector<Shown>& cells = table.rows.emplace_back();
            // Covered cells have another name and are left out, so a row with a merge has fewer
            // entries than the table has columns.
            for (const pugi::xpath_node& cell : row.node().select_nodes("table:table-cell")) {
                Shown shown = shownCell(reading, cell.node(), {});
                const pugi::xml_node first = cell.node().child("text:p");
                const pugi::xml_node span = first.select_node("(.//text())[1]/parent::text:span").node();
                const Shown paragraph = reading.shown(
                    {}, {first.attribute("text:style-name").value(), span.attribute("text:style-name").value()});
                shown.type = paragraph.type;
                // Where the cell and its first paragraph set the same name, the paragraph's value
                // wins, even one from the default style.
                shown.style.insert(paragraph.style);
                cells.push_back(shown);
            }
        }
    }
    // The first master page names its layout, and the layout holds the margins. A side without an
    // attribute counts as 0.
    const QString master =
        reading.select("//style:master-page").first().node().attribute("style:page-layout-name").value();
    const pugi::xml_node layout =
        reading.select(qPrintable("//style:page-layout[@style:name='" + master + "']/style:page-layout-properties"))
            .first()
            .node();
    for (const char* side : {"fo:margin-left", "fo:margin-top", "fo:margin-right", "fo:margin-bottom"})
        body.margins.push_back(millimetresOf(layout.attribute(side).value()));
    return body;
}

QStringList textsOf(const std::vector<Shown>& paragraphs)
{
    QStringList texts;
    for (const Shown& paragraph : paragraphs)
        texts += paragraph.text;
    return texts;
}

} // namespace tarvel
