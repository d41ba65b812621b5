#pragma once

#include "office/content.h"
#include "office/package.h"

#include <pugixml.hpp>

/// The XML of a text document. Private to this layer.
namespace tarvel::office::wordml {

inline const QString mainPart = "word/document.xml";
inline const QString relationsPart = "word/_rels/document.xml.rels";
inline const QString typesPart = "[Content_Types].xml";

/// The files of a document without any text.
Package emptyPackage(const PageSetup& page);

bool parse(pugi::xml_document& xml, const QByteArray& data);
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
void writeTable(pugi::xml_node node, const TextTable& table, double width);
/// A paragraph too low to be seen, for the places where the format demands one.
void writeSeparator(pugi::xml_node node);
/// `relation` names the picture's file; `number` tells the document's pictures apart.
void writePicture(pugi::xml_node node, QSizeF size, const QString& relation, int number);

} // namespace tarvel::office::wordml
