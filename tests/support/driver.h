#pragma once

#include "support/printing.h"
#include "support/stage.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QModelIndex;
class QTableView;
class QWidget;

namespace tarvel {

/// Uses the program as a person does: finds real widgets by caption, tooltip or accessible name, clicks and types.
/// Every action returns when the program waits for a person again, so a test reads top to bottom, through dialogs.
/// A notice or message box that the test has not asked about by its next action fails it.
class Driver : public QObject {
public:
    Driver();
    ~Driver() override;

    /// Runs code that may open dialogs, such as a screen's function, as if a menu item had been chosen.
    void run(std::function<void()> code);
    void menu(const QString& pad, const QString& item = {});

    /// The window in front; in the main window, the page that shows. Widgets are looked for here only.
    QWidget& screen() const;
    QString screenName() const;
    QString title() const;
    /// Clicks the close box.
    void closeWindow();
    /// Brings another open screen to the front.
    void switchTo(const QString& screenName);

    // Where several widgets have one caption, `nth` counts them in the order of the form, from 0.

    /// A button, check box, option, tab or field.
    void click(const QString& caption, int nth = 0);
    void doubleClick(const QString& caption, int nth = 0);
    /// Replaces the text of a box and stays in it.
    void type(const QString& caption, const QString& text, int nth = 0);
    /// The same, and goes on with Tab.
    void fill(const QString& caption, const QString& text, int nth = 0);
    /// Chooses the entry of a drop-down list, a list or a tree that begins with `entry`.
    void choose(const QString& caption, const QString& entry, int nth = 0);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Types key by key wherever the keyboard is, as a person goes on typing without looking.
    void typeOn(const QString& text);
    /// Answers the file or folder chooser that is open.
    void chooseFile(const QString& path);

    bool sees(const QString& caption) const;
    /// Enabled, and not read-only.
    bool canUse(const QString& caption, int nth = 0) const;
    QString text(const QString& caption, int nth = 0) const;
    bool isChecked(const QString& caption, int nth = 0) const;
    QWidget& widget(const QString& caption, int nth = 0) const;

    // Grids are found by a column's header.

    QStringList column(const QString& header) const;
    /// The text under that header in the current row.
    QString current(const QString& header) const;
    QColor rowColour(int row) const;
    /// The headers as they stand, left to right.
    /// Of the grid that has a column of `any`, or of the first grid.
    QStringList headers(const QString& any = {}) const;
    void clickCell(int row, const QString& header);
    void doubleClickCell(int row, const QString& header);
    void rightClickCell(int row, const QString& header);
    /// The headers, left to right, whose cell in that row offers the field shortcut menu on a right click.
    QStringList headersWithCellMenu(int row);
    /// Types over a cell and presses Enter, or Tab in a box of several lines. False when no box opens.
    bool typeCell(int row, const QString& header, const QString& text);
    void clickHeader(const QString& header);
    void rightClickHeader(const QString& header);
    /// The direction that the header shows: "ascending", "descending", or nothing.
    QString sortMark(const QString& header) const;
    void dragColumn(const QString& header, int toPlace);
    void resizeColumn(const QString& header, int width);

    void expectNotice(const QString& part);
    /// The notices shown since the last look, which then no longer fail the test.
    QStringList takeNotices() { return std::exchange(m_notices, {}); }
    /// Expects a message box with that text in it, and presses one of its buttons.
    void answer(const QString& part, const QString& button = "OK");
    /// Expects a message box with that text in it, and runs code while it stays open, as an end of the run that comes
    /// over it.
    void runOver(const QString& part, std::function<void()> code);

    /// A progress window that stays up longer than this ends the test program with a message.
    void setProgressDeadline(std::chrono::milliseconds deadline) { m_stage.progressDeadline = deadline; }

    /// Saves a picture of the whole screen, with every open window.
    void screenshot(const QString& path) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& frontWindow() const;
    QList<QWidget*> find(const QString& caption) const;
    QTableView& grid(const QString& header = {}) const;
    QModelIndex cell(int row, const QString& header) const;
    void act(std::function<void()> action);
    void failOnSurprise();
    void activate(QWidget& window);
    void closeEverything();

    Stage m_stage;
    QList<QPointer<QWidget>> m_windows; // in the order in which they came to the front
    QStringList m_notices;
};

} // namespace tarvel
