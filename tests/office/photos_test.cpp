/*
 * Photos are appended to documents, and the tests check where they stand and how large they are
 * once the office suite has read the file. The fixture makes two pictures and a text file posing
 * as one; `suiteReading` saves a document, converts it to the suite's flat XML and parses that,
 * and the tests query the frames, tables and styles in it. The two tests cover the two placements,
 * in a table cell for `Suite::Microsoft` and floating for `Suite::Open`.
 */
#include "office/pictures.h"
#include "platform/file_store.h"
#include "platform/office_programs.h"
#include "support/documents.h"

#include <pugixml.hpp>

#include <QImage>
#include <QTemporaryDir>

namespace tarvel::office {
namespace {

using testing::SizeIs;

class Photos : public testing::Test {
protected:
    Photos()
    {
        QImage small(600, 300, QImage::Format_RGB32); // at 200 dots an inch: 76.2 × 38.1 mm
        small.fill(Qt::darkBlue);
        // 7874 dots a metre are 200 an inch, as 200 / 0.0254 = 7874. Without them the file would
        // state another resolution, and 600 pixels would not come out as 76.2 mm.
        small.setDotsPerMeterX(7874);
        small.setDotsPerMeterY(7874);
        small.save(folder.filePath("small.png"));
        QImage large(4000, 6000, QImage::Format_RGB32); // over a metre high
        large.fill(Qt::darkRed);
        large.save(folder.filePath("large.jpg"));
        // A name that ends like a picture's with contents that are none, so judging by the
        // extension alone would fail the test.
        writeWhole(folder.filePath("text.jpg"), "no picture");
    }

    /// The file as the suite reads it, in its own format.
    pugi::xml_document suiteReading(const Document& document) const
    {
        // Each call writes the same file, and the conversion puts its result in the same folder.
        const QString path = folder.filePath("photo.docx");
        document.save(path);
        QFile flat(convertDocument(path, OfficeFormat::FlatText, folder.path()));
        EXPECT_TRUE(flat.open(QIODevice::ReadOnly));
        const QByteArray text = flat.readAll();
        pugi::xml_document xml;
        // `load_buffer` parses a copy, so `text` may go when the function returns. The nodes that
        // callers select point into the returned document, which therefore has to outlive them.
        EXPECT_TRUE(xml.load_buffer(text.constData(), size_t(text.size())));
        return xml;
    }

    static double lengthOf(pugi::xml_node node, const char* name)
    {
        return millimetresOf(node.attribute(name).value());
    }

    /// The properties of its graphic style.
    static pugi::xml_node styleOf(const pugi::xml_document& xml, pugi::xml_node frame)
    {
        // The frame names its style, and the style holds the placement. If there is none, the node
        // is null and its attributes read as empty strings, so the comparisons fail without a
        // crash.
        const std::string query = std::string("//style:style[@style:name='")
                                  + frame.attribute("draw:style-name").value() + "']/style:graphic-properties";
        return xml.select_node(query.c_str()).node();
    }

    QString path(const char* name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

TEST_F(Photos, TheWordProcessorsStandsInACellOfItsOwnAtItsSizeAndAFileThatIsNoPictureIsLeftOut)
{
    Document document;
    // Neither refusal may leave anything behind, which the counts of two tables and one frame
    // confirm below.
    EXPECT_FALSE(appendPhoto(document, path("gone.png"), Suite::Microsoft));
    EXPECT_FALSE(appendPhoto(document, path("text.jpg"), Suite::Microsoft));
    EXPECT_TRUE(appendPhoto(document, path("small.png"), Suite::Microsoft));
    // A table directly after the photo's shows whether two neighbours would run together into one.
    document.append(tabular::Table{.columns = tabular::shiftedColumns(1), .rows = {tabular::row({"Фамилия"})}});

    const pugi::xml_document xml = suiteReading(document);
    const pugi::xpath_node_set tables = xml.select_nodes("//office:text/table:table");
    ASSERT_THAT(tables, SizeIs(2)) << "the photo's and the one after it, apart";
    const pugi::xpath_node_set frames = xml.select_nodes("//draw:frame");
    ASSERT_THAT(frames, SizeIs(1));
    const pugi::xml_node frame = frames.first().node();
    EXPECT_TRUE(tables.first().node().select_node(".//draw:frame"));
    EXPECT_EQ(tables.first().node().select_nodes(".//table:table-cell").size(), 1u);
    // Anchored as a character, the picture sits in the line of its cell and does not float.
    EXPECT_STREQ(frame.attribute("text:anchor-type").value(), "as-char");
    EXPECT_NEAR(lengthOf(frame, "svg:width"), 76.2, 0.2);
    EXPECT_NEAR(lengthOf(frame, "svg:height"), 38.1, 0.2);
    EXPECT_TRUE(frame.select_node("draw:image/office:binary-data"));
}

TEST_F(Photos, TheOfficeSuitesFloatsOnThePageShrunkToIt)
{
    Document document;
    // Here the good photo comes first, so the refused one must leave the document as it is, with
    // one frame.
    EXPECT_TRUE(appendPhoto(document, path("large.jpg"), Suite::Open));
    EXPECT_FALSE(appendPhoto(document, path("gone.png"), Suite::Open));
    document.append(tabular::Table{.columns = tabular::shiftedColumns(1), .rows = {tabular::row({"Фамилия"})}});

    const pugi::xml_document xml = suiteReading(document);
    EXPECT_THAT(xml.select_nodes("//office:text/table:table"), SizeIs(1));
    const pugi::xpath_node_set frames = xml.select_nodes("//draw:frame");
    ASSERT_THAT(frames, SizeIs(1));
    const pugi::xml_node frame = frames.first().node();
    EXPECT_FALSE(frame.select_node("ancestor::table:table"));
    // That makes 242 mm. The picture is 4000 by 6000, so its width is two thirds of it, 161.3 mm,
    // which is less than the text's 170; the height is what limits the size.
    const double height = 297 - 40 - 15; // the page's text, with room for a few lines
    EXPECT_NEAR(lengthOf(frame, "svg:height"), height, 0.5);
    EXPECT_NEAR(lengthOf(frame, "svg:width"), height * 2 / 3, 0.5);
    const pugi::xml_node style = styleOf(xml, frame);
    EXPECT_STREQ(style.attribute("style:vertical-rel").value(), "page");
    EXPECT_STREQ(style.attribute("style:vertical-pos").value(), "middle");
    // At the right of the text, at an offset, which the suite's older format keeps.
    EXPECT_STREQ(style.attribute("style:horizontal-pos").value(), "from-left");
    EXPECT_STREQ(style.attribute("style:horizontal-rel").value(), "page-content");
    // The offset and the width together reach the right edge of the text at 170 mm, so the offset
    // itself is about 8.7 mm.
    EXPECT_NEAR(lengthOf(frame, "svg:x") + lengthOf(frame, "svg:width"), 210 - 25 - 15, 0.5);
    EXPECT_STRNE(style.attribute("style:wrap").value(), "none") << "the text goes round it";
}

} // namespace
} // namespace tarvel::office
