/*
 * Keeps a .docx package in memory: text, relations and content types as parsed XML, everything
 * else as bytes. Appended blocks stay outside the tree as XML bytes whose place is just before the
 * page setup that closes the body. Filling fields parses them into the tree first, while saving
 * splices them in as the archive is written. Tables and pictures are sized from the page setup at
 * the moment they are appended, so margins have to be set before them.
 */
#include "office/document.h"

#include "core/error.h"
#include "office/form_fields.h"
#include "office/wordml.h"

namespace tarvel::office {

using namespace wordml;

struct Document::Parts {
    /// False when the package is not a text document.
    bool load(Package files);

    pugi::xml_node body() const { return text.document_element().child("w:body"); }
    void write(pugi::xml_node parent, const Paragraph& paragraph) { writeParagraph(add(parent, "w:p"), paragraph); }
    void write(pugi::xml_node parent, const Picture& picture);

    Package package;
    pugi::xml_document text;
    pugi::xml_document relations;
    pugi::xml_document types;
    /// The page setup, which closes the body.
    pugi::xml_node section;
    /// The one empty paragraph of a document without text, which gives way to the first thing appended.
    pugi::xml_node placeholder;
    /// What has been appended and stands before `section`. A long list is far cheaper as XML text than as a tree.
    /// It is kept in pieces, so that growing never copies it.
    QByteArrayList appended;
    // Whether the last block appended was a table or a picture in a cell. Word shows two tables
    // with nothing between them as one, so `append` and `save` check this.
    bool endsWithTable = false;
    /// The table at the end is to stay on one page with what follows.
    bool endIsKept = false;
    int pictures = 0;
};

bool Document::Parts::load(Package files)
{
    package = std::move(files);
    if (!package.contains(relationsPart))
        package.insert(relationsPart,
                       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)");
    // A template differs from a document in nothing but this type.
    package[typesPart].replace("wordprocessingml.template.main", "wordprocessingml.document.main");
    if (!parse(text, package.value(mainPart)) || !parse(relations, package.value(relationsPart))
        || !parse(types, package.value(typesPart)) || !body())
        return false;

    section = is(body().last_child(), "w:sectPr") ? body().last_child() : add(body(), "w:sectPr");
    const pugi::xml_node first = body().first_child();
    // Runs that hold only their own properties count as empty. Any other run, or a second block,
    // keeps the paragraph.
    if (is(first, "w:p") && first.next_sibling() == section && !first.select_node(".//w:r/*[name() != 'w:rPr']"))
        placeholder = first;
    return true;
}

void Document::Parts::write(pugi::xml_node parent, const Picture& picture)
{
    const QString extension = picture.format == Picture::Format::Jpeg ? "jpeg" : "png";
    QString name;
    // A template may already use such a name: if it has picture1, the first picture added here
    // becomes picture2.
    do {
        name = QString("picture%1").arg(++pictures);
    } while (relations.document_element().find_child_by_attribute("Id", qPrintable(name)));
    const QString file = "media/" + name + '.' + extension;

    package.insert("word/" + file, picture.data);
    add(types.document_element(), "Override", {{"PartName", "/word/" + file}, {"ContentType", "image/" + extension}});
    add(relations.document_element(), "Relationship",
        {{"Id", name},
         {"Type", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image"},
         {"Target", file}});

    constexpr double roomForEmptyLines = 15;
    const QSizeF room = textArea(section) - QSizeF(0, roomForEmptyLines);
    // Shrinks a large picture and never enlarges a small one. In a text area of 170 by 250 the
    // room is 170 by 235: a picture of 340 by 100 is bounded to 170 by 100 and, in proportion,
    // becomes 170 by 50.
    const QSizeF size = picture.size.scaled(picture.size.boundedTo(room), Qt::KeepAspectRatio);
    constexpr int aboveTheTemplatesOwn = 10'000;
    const int number = aboveTheTemplatesOwn + pictures;
    if (picture.placement == Picture::Placement::Cell)
        writePictureTable(parent, size, name, number);
    else if (picture.placement == Picture::Placement::Page)
        writePicture(add(parent, "w:p"), size, name, number, textArea(section).width() - size.width()); // at the right
    else
        writePicture(add(parent, "w:p"), size, name, number);
}

Document::Document(const PageSetup& page) : m_parts(std::make_unique<Parts>())
{
    m_parts->load(emptyPackage(page));
}

Document::Document(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

// Defaulted here because destroying the parts needs their complete type, which the header only
// declares.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::open(const QString& path)
{
    auto parts = std::make_unique<Parts>();
    if (!parts->load(readPackage(path)))
        throw Error(QString("Файл %1 не является текстовым документом.").arg(QDir::toNativeSeparators(path)));
    return Document(std::move(parts));
}

void Document::setMargins(const Margins& margins)
{
    pugi::xml_node section = m_parts->section;
    pugi::xml_node page = section.child("w:pgMar");
    // The format wants the margins after the page size and with all their attributes. Margins from
    // a template keep their header, footer and gutter.
    if (!page) {
        const pugi::xml_node size = section.child("w:pgSz");
        page = size ? section.insert_child_after("w:pgMar", size) : section.prepend_child("w:pgMar");
        for (const char* edge : {"w:header", "w:footer", "w:gutter"})
            page.append_attribute(edge) = 0;
    }
    for (const auto& [side, length] : {std::pair{"w:top", margins.top}, std::pair{"w:right", margins.right},
                                       std::pair{"w:bottom", margins.bottom}, std::pair{"w:left", margins.left}}) {
        pugi::xml_attribute attribute = page.attribute(side);
        if (!attribute)
            attribute = page.append_attribute(side);
        // A twip is 1/1440 inch, so 20 mm gives 1133.86, rounded to 1134.
        attribute = qRound(length * twipsPerMillimetre);
    }
}

void Document::append(const Block& block)
{
    m_parts->body().remove_child(std::exchange(m_parts->placeholder, {}));
    constexpr qsizetype pieceSize = 60'000;
    if (m_parts->appended.isEmpty() || m_parts->appended.last().size() > pieceSize)
        m_parts->appended.emplace_back();
    QByteArray& bytes = m_parts->appended.last();
    const auto* table = std::get_if<tabular::Table>(&block);
    const auto* picture = std::get_if<Picture>(&block);
    const bool isTable = table || (picture && picture->placement == Picture::Placement::Cell);
    // The separator comes between a kept table and what follows it, so it has to take part in the
    // keeping.
    if (isTable && m_parts->endsWithTable)
        bytes += m_parts->endIsKept ? keptSeparator : separator;
    // A table is written straight as bytes, anything else through a small tree of its own. A
    // picture's image and relation enter the package at once, though its XML waits in the pieces.
    std::visit(
        [&](const auto& content) {
            if constexpr (std::is_same_v<std::decay_t<decltype(content)>, tabular::Table>) {
                writeTable(bytes, content, textArea(m_parts->section));
            } else {
                pugi::xml_document xml;
                m_parts->write(xml, content);
                appendBytes(bytes, xml);
            }
        },
        block);
    m_parts->endsWithTable = isTable;
    m_parts->endIsKept = table && table->keptWithNext;
}

void Document::fillParts(const std::function<void(pugi::xml_node)>& fill)
{
    // The pieces must be in the tree before `fill` runs, or their fields would be missed. The
    // exchange empties the list, so `save` does not write them twice.
    const QByteArray appended = std::exchange(m_parts->appended, {}).join();
    m_parts->body().append_buffer(appended.constData(), appended.size(), parseOptions);
    // The parsed blocks land after the page setup, which must close the body again. Moving keeps
    // the handle valid.
    m_parts->body().append_move(m_parts->section);

    fill(m_parts->text);
    // `data` refers to the package's own bytes, so assigning to it changes the part in place.
    for (auto [name, data] : m_parts->package.asKeyValueRange()) {
        pugi::xml_document margin;
        if ((name.startsWith("word/header") || name.startsWith("word/footer")) && parse(margin, data)) {
            fill(margin);
            data = bytesOf(margin);
        }
    }
}

void Document::fill(const FieldValues& values)
{
    fillParts([&values](pugi::xml_node part) { fillFormFields(part, values); });
}

void Document::fillNumbered(const NumberedValues& values, Suite suite)
{
    fillParts([&values, suite](pugi::xml_node part) { fillNumberedFields(part, values, suite); });
}

void Document::save(const QString& path) const
{
    QByteArray text = bytesOf(m_parts->text);
    QByteArray section;
    appendBytes(section, m_parts->section);
    // Searched from the end, since an earlier section of the text may have the same setup.
    const qsizetype end = text.lastIndexOf(section);
    // `end` stays as it was, so the order becomes text, pieces, separator, page setup.
    if (m_parts->endsWithTable)
        text.insert(end, separator);

    Package package = m_parts->package;
    package.insert(mainPart, text);
    package.insert(relationsPart, bytesOf(m_parts->relations));
    package.insert(typesPart, bytesOf(m_parts->types));
    writePackage(package, path, {mainPart, end, m_parts->appended});
}

} // namespace tarvel::office
