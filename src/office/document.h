#pragma once

#include "office/content.h"
#include "office/suite.h"

#include <QMap>

#include <functional>
#include <memory>

namespace pugi {
class xml_node;
}

namespace tarvel::office {

/// Texts by the name of the form field that shows them. Letter case does not count in a name.
using FieldValues = QMap<QString, QString>;
/// Texts by the number n of the template fields "ТекстовоеПоле" n that show them.
using NumberedValues = QMap<int, QString>;

/// A text document in memory. Whatever cannot be done throws Error.
class Document {
public:
    /// An empty document.
    explicit Document(const PageSetup& page = {});
    /// Starts from a copy of a .docx or .dotx file.
    static Document open(const QString& path);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    /// Those of every page, over the template's. Tables appended later take the width that they leave.
    void setMargins(const Margins& margins);
    /// Adds to the end of the text.
    void append(const Block& block);
    /// Puts each value in the place of every form field of its name, in that field's type. Each line of a value
    /// becomes a paragraph. A text form field or input field that no value names keeps the text that the user put in
    /// it, but one that shows a placeholder, a name in braces as our templates write it ("{Истец}"), is emptied
    /// whatever its own name, so that it prints nothing; fields of other kinds stay as they are. So a document is
    /// filled once, with all its values.
    void fill(const FieldValues& values);
    /// Puts each value, whole however long, in the place of every field of its number, as the suite finds the fields
    /// of a card template: the open suite's by their hint, trimmed and in any letter case ("ТЕКСТОВОЕПОЛЕ12"), which
    /// is an input field's prompt or a text form field's name; the word processor's by the name of a text form field
    /// exactly ("ТекстовоеПоле12"). Any other text form field or input field that shows a placeholder is emptied,
    /// as with `fill`.
    void fillNumbered(const NumberedValues& values, Suite suite);

    /// Writes a .docx file.
    void save(const QString& path) const;

private:
    struct Parts;
    explicit Document(std::unique_ptr<Parts> parts);
    /// Runs `fill` over the text, the headers and the footers.
    void fillParts(const std::function<void(pugi::xml_node)>& fill);

    std::unique_ptr<Parts> m_parts;
};

} // namespace tarvel::office
