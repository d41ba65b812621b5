#pragma once

#include "office/content.h"
#include "office/package.h"

#include <pugixml.hpp>

#include <optional>

/// The XML of a text document. Private to this layer.
namespace tarvel::office::wordml {

inline const QString mainPart = "word/document.xml";
inline const QString relationsPart = "word/_rels/document.xml.rels";
inline const QString typesPart = "[Content_Types].xml";

/// The files of a document without any text.
Package emptyPackage(const PageSetup& page);

/// A run of nothing but blanks is text too.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

/// A paragraph too low to be seen. One must stand between two tables, and after a table that ends the text.
constexpr QByteArrayView separator =
    R"(<w:p><w:pPr><w:spacing w:before="0" w:after="0" w:line="20" w:lineRule="exact"/></w:pPr></w:p>)";

/// The same, between a table and the one that it is kept with.
constexpr QByteArrayView keptSeparator =
    R"(<w:p><w:pPr><w:keepNext/><w:spacing w:before="0" w:after="0" w:line="20" w:lineRule="exact"/></w:pPr></w:p>)";

bool parse(pugi::xml_document& xml, const QByteArray& data);
void appendBytes(QByteArray& bytes, pugi::xml_node node);
/// As a whole file.
QByteArray bytesOf(const pugi::xml_document& xml);

inline bool is(pugi::xml_node node, std::string_view name)
{
    return name == node.name();
}

using Attributes = std::initializer_list<std::pair<const char*, QString>>;
pugi::xml_node add(pugi::xml_node parent, const char* name, Attributes attributes = {});

/// Word measures most lengths in twentieths of a point.
constexpr double twipsPerMillimetre = 1440 / 25.4;

/// The room between the margins of a section, in millimetres.
QSizeF textArea(pugi::xml_node section);

void writeText(pugi::xml_node run, QStringView text);
void writeParagraph(pugi::xml_node node, const Paragraph& paragraph);
/// As XML text at the end of `bytes`, in `room` between the margins, in millimetres. A table without columns is
/// laid on the common grid of its rows.
void writeTable(QByteArray& bytes, const tabular::Table& table, QSizeF room);
/// In the paragraph `node`. `relation` names the picture's file; `number` tells the document's pictures apart. A
/// floating picture stands this far from the left margin, in millimetres, halfway down the page.
void writePicture(pugi::xml_node node, QSizeF size, const QString& relation, int number,
                  std::optional<double> floatingAt = {});
/// A table of one cell, without lines, round the picture.
void writePictureTable(pugi::xml_node node, QSizeF size, const QString& relation, int number);

} // namespace tarvel::office::wordml
