#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <vector>

class QWidget;

namespace tarvel::walk {

/// The classes of the controls that a screen reader could not name.
QStringList namelessControls(const QWidget& screen);

/// The least size that the screen can be given, when it is more than an 800 × 600 display leaves it.
QString excessSize(const QWidget& screen);

/// What does not fit across a screen at the widths of the usual small displays: content that is cut off at the
/// right edge or needs a sideways scroll, and text boxes squeezed narrower than a few letters.
class FitCheck {
public:
    QStringList crampedParts(QWidget& screen);

private:
    // Laying a window out at each width again after every move would take most of a walk's time, and finds the same
    // unless something that its layout goes by has changed.
    QHash<QByteArray, QStringList> m_found; // by all that the layout goes by
};

/// Whether a window opens at the size that its content asks, as far as the screen has room: what it then shows only by
/// scrolling, though there is room. Each window is looked at once, as it first comes to be inspected.
class OpeningCheck {
public:
    QString hiddenPart(QWidget& screen);

private:
    std::vector<QPointer<QWidget>> m_seen;
};

/// The boxes whose look says otherwise than whether they take typing: one shut off, or of a record that cannot be
/// edited, in the look of a box that can be; and one that takes typing in the look of one that cannot. A locked box
/// may wear the colour that its screen gives it, for what fills it from elsewhere.
class LookCheck {
public:
    QStringList misleadingBoxes(const QWidget& screen);

private:
    // Each box is drawn to see its look, which only its state and its style sheet change.
    QHash<QByteArray, QStringList> m_found;
};

/// The headers of the grids that say otherwise than their rows: a header marked over rows in another order than its
/// own, or one left unmarked over rows in its order.
QStringList mismarkedHeaders(const QWidget& screen);

/// The controls that take no typing but tell screen readers that they are editable.
QStringList falselyEditable(const QWidget& screen);

/// All that can be read on a screen, by scrolling too: labels, boxes, lists and every row of its grids.
QString textOn(const QWidget& screen);
/// The text of the report, when the screen is a preview.
QString previewedOn(const QWidget& screen);
/// The markup of a generated document or workbook; nothing for another kind of file.
QString textInFile(const QString& path);

/// Copies each document that opens, the first time its name is seen, and the first page of each preview into a
/// folder, for a person to look them over.
class Keeper {
public:
    explicit Keeper(QString folder) : m_folder(std::move(folder)) {}

    void keepDocument(const QString& path, const QString& screenName);
    void keepPreviews(const QWidget& screen);

private:
    QString m_folder;
    QHash<QString, QString> m_screenOf; // by a document's name, or a preview's
};

} // namespace tarvel::walk
