#pragma once

#include "core/date.h"
#include "office/suite.h"
#include "office/templates.h"

#include <QStringList>

#include <optional>

namespace tarvel::office {

/// A heading and lines of the form label, colon, value: a journal as a list, or one record's card.
struct LabelledLines {
    QString heading;
    /// The records of a list, or the groups of a card. An empty line stands between two of them, and none that fits
    /// on a page is split across pages.
    std::vector<QStringList> blocks;
    /// The file in `shabl` that keeps the open suite's document, such as "jdov.doc". Without one it stays unsaved.
    QString storedAs;
    /// The open suite's lines are smaller than its heading, except in some cards.
    double openLineSize = 12;
    /// Bold for the open suite's heading too, as the employee's information sheet has it.
    bool openHeadingBold = false;
    /// The open suite's page margins, over the blank template's.
    std::optional<Margins> openMargins;
};

/// One line. The label brings its own colon and blanks; a text is trimmed, and an empty date keeps its dots.
QString labelled(const QString& label, const QString& value);
QString labelled(const QString& label, Date value);
QString labelled(const QString& label, const QDateTime& value);
QString labelled(const QString& label, int value);

/// The open suite's document starts from the blank template; the word processor's is bold throughout.
Document compose(const LabelledLines& lines, Suite suite, const TemplateFolder& templates);

} // namespace tarvel::office
