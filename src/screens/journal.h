#pragma once

#include "screens/frame.h"

namespace tarvel {

/// The main screen of a register: its frame in the main window, with the heading and "Выход" above it. It is a
/// plain widget, so that it can also be a page of a larger screen, which shows neither.
class Journal : public QWidget {
public:
    enum class Kind { Window, Page };

    /// `centre` is the list, or the pages of lists of a larger journal. One made inside what will show it is styled
    /// once: each move of a built widget under another parent styles all that it holds again.
    Journal(QWidget& centre, const Frame& frame, Kind kind = Kind::Window, QWidget* parent = nullptr) : QWidget(parent)
    {
        setUp(centre, frame, kind);
    }

protected:
    /// For a journal that makes its centre first.
    explicit Journal(QWidget* parent = nullptr) : QWidget(parent) {}
    void setUp(QWidget& centre, const Frame& frame, Kind kind);

private:
    Item titleBar(const Frame& frame);
};

/// Opens a journal in the main window.
Journal& openJournal(RecordList& list, const Frame& frame);
/// The same where the list stands among other things of the journal's own, which `centre` lays out.
Journal& openJournal(RecordList& list, const Frame& frame, const Item& centre);

/// The legend of the columns that are filled from directories.
Item directoryLegend(const Desk& desk, const QString& meaning = "- Поля с заполнением из справочников");

} // namespace tarvel
