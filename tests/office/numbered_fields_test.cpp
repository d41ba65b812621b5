/*
 * The tests fill numbered fields in documents and compare the text that comes out. String builders
 * write the field markup, the fixture's constructor splices it into the body of a saved empty
 * document to make template.docx, and each test opens a file, calls `fillNumbered` with the shared
 * `values` for one suite, saves it and reads the result back from disk. Everything is written to
 * the fixture's temporary folder, so the template has to exist before a test body runs, which the
 * constructor ensures.
 */
#include "office/document.h"
#include "office/markup.h"
#include "office/package.h"
#include "platform/office_programs.h"
#include "support/documents.h"

#include <QTemporaryDir>

namespace tarvel::office {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Replaces &, <, > and the double quote, so the result fits both element text and a double-quoted
// attribute such as `w:val`.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

/// A text form field as the word processor writes it, showing the user's text.
QString formText(const QString& name, const QString& shown = "шаблон")
{
    // The name goes into the form field's own data and not into the instruction, which reads just
    // FORMTEXT. Both markers are replaced in one `arg` call, so a "%2" inside a name would not be
    // taken for the second marker.
    return QString(R"(<w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="%1"/><w:enabled/>)"
                   R"(<w:textInput/></w:ffData></w:fldChar></w:r>)"
                   R"(<w:r><w:instrText xml:space="preserve"> FORMTEXT </w:instrText></w:r>)"
                   R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>%2</w:t></w:r>)"
                   R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)")
        .arg(escaped(name), escaped(shown));
}

/// An input field with its hint, as a prompt, split over two runs as the suites sometimes write it.
QString fillIn(const QString& hint)
{
    // The quotation mark before the hint is in one instruction run and the closing one in the
    // next. Only the joined runs give the whole instruction, here FILLIN "ТекстовоеПоле10".
    return QString(R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
                   R"(<w:r><w:instrText xml:space="preserve"> FILLIN "%1</w:instrText></w:r>)"
                   R"(<w:r><w:instrText xml:space="preserve">" </w:instrText></w:r>)"
                   R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>шаблон</w:t></w:r>)"
                   R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)")
        .arg(escaped(hint));
}

QString simpleFillIn(const QString& hint)
{
    // The instruction is an attribute value here, so the quotation marks round the hint have to be
    // entities.
    return QString(R"(<w:fldSimple w:instr=" FILLIN &quot;%1&quot; "><w:r><w:t>шаблон</w:t></w:r></w:fldSimple>)")
        .arg(escaped(hint));
}

/// An ordinary field, which the word processor counts among its fields but not among its form fields.
const QString pageField = R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
                          R"(<w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r>)"
                          R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>7</w:t></w:r>)"
                          R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)";

QString line(const QString& label, const QString& fields)
{
    // The label ends with a preserved space, which is why an emptied field leaves "h " and not "h"
    // in the expected lists.
    return QString(R"(<w:p><w:r><w:t xml:space="preserve">%1 </w:t></w:r>%2</w:p>)").arg(escaped(label), fields);
}

// One sentence with its space has 33 characters, so forty of them without the last space make
// 1319.
const QString longText = QString("Очень длинное содержание письма. ").repeated(40).trimmed();

/// Every way in which a template may name a field, one to a line, and one in a table cell. What a field that is not
/// matched shows, the user's text, stays. A page number is a field of another kind, which stays too.
class NumberedFields : public testing::Test {
protected:
    NumberedFields()
    {
        // Several lines are near misses: "010" has a leading zero, "1а" a letter after its digit,
        // and 31 has no value. Lines c, f and m differ from a proper name only by case, by spaces
        // around it, or by both.
        const QString body =
            line("a", formText("ТекстовоеПоле1")) + line("b", fillIn("ТекстовоеПоле10"))
            + line("c", simpleFillIn("  текстовоеполе100 ")) + line("d", formText("ТекстовоеПоле010"))
            + line("e", formText("ТекстовоеПоле1а")) + line("f", formText("ТЕКСТОВОЕПОЛЕ1"))
            + line("g", formText("ТекстовоеПоле31")) + line("h", formText("ТекстовоеПоле2"))
            + line("i", formText("ТекстовоеПоле3")) + line("j", pageField + formText("ТекстовоеПоле11"))
            + line("k", formText("ТекстовоеПоле1000")) + "<w:tbl><w:tr><w:tc>" + line("l", formText("ТекстовоеПоле1"))
            + "</w:tc></w:tr></w:tbl>" + line("m", formText(" текстовоеполе10 "));
        Package package = readPackage(saved(Document(), "empty.docx"));
        // A reference into the package, so that the insertion below changes what `writePackage`
        // writes.
        QByteArray& text = package["word/document.xml"];
        // Eight is the length of "<w:body>", so the lines come first in the body. The empty
        // document's own paragraph stays behind them and is the last, empty entry of the expected
        // lists.
        text.insert(text.indexOf("<w:body>") + 8, body.toUtf8());
        writePackage(package, folder.filePath("template.docx"));
    }

    // Calls that share a name overwrite one file, so a result must be read before the next one is
    // saved.
    QString saved(const Document& document, const QString& name = "result.docx") const
    {
        document.save(folder.filePath(name));
        return folder.filePath(name);
    }

    // The paragraphs are read from the saved file, so the comparison covers saving as well as
    // filling.
    QStringList filledIn(Suite suite, const QString& path) const
    {
        Document document = Document::open(path);
        document.fillNumbered(values, suite);
        return paragraphsOf(saved(document));
    }

    QTemporaryDir folder;
    // An empty value for 2 must empty its field, the spaces of 3 must survive, and 55 has no field
    // anywhere. The value of 6 is used by the tests that build further files.
    const NumberedValues values{{1, "один"},    {10, "десять"},   {100, "сто"},  {2, ""},           {3, "  с  двумя  "},
                                {11, longText}, {1000, "тысяча"}, {55, "нигде"}, {6, "ООО Ромашка"}};
};

TEST_F(NumberedFields, TheOpenSuiteMatchesHintsTrimmedInAnyCaseAndOnlyWholeNumbers)
{
    // Hints and form field names both match here. Line m gives "десять" in spite of its spaces and
    // small letters, while "010" is not read as 10.
    EXPECT_THAT(filledIn(Suite::Open, folder.filePath("template.docx")),
                ElementsAre("a один", "b десять", "c сто", "d шаблон", "e шаблон", "f один", "g шаблон", "h ",
                            "i   с  двумя  ", "j 7" + longText, "k тысяча", "l один", "m десять", ""));
}

TEST_F(NumberedFields, TheWordProcessorMatchesTheNamesOfFormFieldsExactly)
{
    // Lines b and c are input fields and keep their text, as do f and m, whose names are only
    // alike when case and spaces are ignored.
    EXPECT_THAT(filledIn(Suite::Microsoft, folder.filePath("template.docx")),
                ElementsAre("a один", "b шаблон", "c шаблон", "d шаблон", "e шаблон", "f шаблон", "g шаблон", "h ",
                            "i   с  двумя  ", "j 7" + longText, "k тысяча", "l один", "m шаблон", ""));
}

TEST_F(NumberedFields, AHeaderAndAFooterFillAndEmptyTheirFieldsAsTheText)
{
    // Each part is parsed on its own, so its root has to declare the namespace. The root's name
    // fills the marker at both ends of the element.
    const auto margin = [](const char* root, const QString& fields) {
        return QString(R"(<w:%1 xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">%2</w:%1>)")
            .arg(root, fields)
            .toUtf8();
    };
    Package package = readPackage(folder.filePath("template.docx"));
    package["word/header1.xml"] = margin("hdr", line("верх", formText("ТекстовоеПоле6")));
    package["word/footer1.xml"] =
        margin("ftr", line("низ", formText("ТекстовоеПоле7", "{ТекстовоеПоле7}") + pageField + formText("Своё")));
    writePackage(package, folder.filePath("margins.docx"));
    for (const Suite suite : {Suite::Open, Suite::Microsoft}) {
        // Opened anew for each suite, since filling changes the document. The result is saved
        // under another name, so margins.docx still has its fields for the second round.
        Document document = Document::open(folder.filePath("margins.docx"));
        document.fillNumbered(values, suite);
        const Package filled = readPackage(saved(document));
        const QString header = QString::fromUtf8(filled.value("word/header1.xml"));
        const QString footer = QString::fromUtf8(filled.value("word/footer1.xml"));
        EXPECT_TRUE(header.contains("ООО Ромашка"));
        // With the field's data gone too, the value stands as ordinary text and not inside a form
        // field.
        EXPECT_FALSE(header.contains("шаблон") || header.contains("w:ffData"));
        // There is no value for 7, and the field shows its own name in braces, so neither the name
        // nor the placeholder may be left.
        EXPECT_FALSE(footer.contains("ТекстовоеПоле7")) << "a placeholder goes with its field";
        // This is what "Своё" shows, a form field whose name has no number.
        EXPECT_TRUE(footer.contains("шаблон")) << "the user's text stays";
        EXPECT_TRUE(footer.contains("PAGE")) << "a field of another kind stays";
    }
}

TEST_F(NumberedFields, ATemplateThatTheSuiteHasSavedFillsByItsInputFieldsAndFormFields)
{
    // Input fields made in the suite itself, and form fields of our own markup that it has saved again.
    const QString flat = folder.filePath("input.fodt");
    QFile file(flat);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"
  office:mimetype="application/vnd.oasis.opendocument.text"><office:body><office:text>
<text:p>Кому: <text:text-input text:description="ТекстовоеПоле6">отправитель</text:text-input></text:p>
<text:p>Снова: <text:text-input text:description=" текстовоеполе6">отправитель</text:text-input></text:p>
</office:text></office:body></office:document>)");
    // Closing flushes what is still buffered, so the conversion, which gets only the path, finds
    // the whole text.
    file.close();
    const QString inputs = convertDocument(flat, OfficeFormat::Docx, folder.path());
    EXPECT_THAT(filledIn(Suite::Open, inputs), ElementsAre("Кому: ООО Ромашка", "Снова: ООО Ромашка"));

    // Source and result are both docx, so the result gets a folder apart from markup.docx.
    QDir(folder.path()).mkdir("again");
    Document markup = fromMarkup("№ {ТекстовоеПоле1}\n| {ТекстовоеПоле11} |");
    const QString resaved = convertDocument(saved(markup, "markup.docx"), OfficeFormat::Docx, folder.path() + "/again");
    // The exact matching of `Suite::Microsoft` passes only if the form fields' names came through
    // the conversion unchanged.
    for (const Suite suite : {Suite::Open, Suite::Microsoft})
        EXPECT_THAT(filledIn(suite, resaved), ElementsAre("№ один", longText, ""));
}

} // namespace
} // namespace tarvel::office
