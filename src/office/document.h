#pragma once

#include "office/content.h"

#include <QMap>

#include <memory>

namespace tarvel::office {

/// Texts by the name of the form field that shows them. Letter case does not count in a name.
using FieldValues = QMap<QString, QString>;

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
    /// becomes a paragraph. Other fields stay as they are.
    void fill(const FieldValues& values);

    /// Writes a .docx file.
    void save(const QString& path) const;

private:
    struct Parts;
    explicit Document(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> m_parts;
};

} // namespace tarvel::office
