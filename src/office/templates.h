#pragma once

#include "office/document.h"
#include "platform/template_door.h"

#include <QDir>

namespace tarvel::office {

/// The empty template that lists and cards are written into.
inline const QString blankTemplate = "shvx0";

/// The files that can serve as templates, as name filters: the word processor's formats and the suite's.
QStringList templatePatterns();

/// The text of one of our own templates, for a user to start from.
QString shippedTemplate(const QString& stem);

/// The folder `shabl`: templates, which users may edit, and the documents stored under fixed names.
/// Our own templates are the files of resources/templates, written as office/markup.h describes.
class TemplateFolder {
public:
    /// For opening templates, and for putting ours back: it stores no document.
    explicit TemplateFolder(const QDir& dataFolder);
    /// For storing documents too, through the door that knows which files rows name.
    explicit TemplateFolder(TemplateDoor door);

    /// Puts in those of our templates that the folder lacks. A user's copy, in any format, is left alone.
    void install() const;

    /// A new document from the template of that name, whatever extension the name and the file have.
    /// One of our own that has gone missing is put back first.
    Document open(const QString& name) const;

    /// Replaces the program's document of the fixed name `name` (`TemplateDoor::ownName`) with this one in the Word 97
    /// format and gives its path. Takes seconds.
    QString store(const Document& document, const QString& name) const;

private:
    QString find(const QString& stem) const;
    void install(const QString& stem) const;

    TemplateDoor m_door;
    bool m_stores = false;
};

} // namespace tarvel::office
