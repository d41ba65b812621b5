#pragma once

#include "ui/button.h"
#include "ui/layout.h"
#include "ui/unplaced.h"

#include <QDialog>

#include <cstdint>
#include <exception>
#include <optional>

class QScrollArea;

namespace tarvel {

class PromptsAnswered;

/// A window over the one that the user is working in: a body, which scrolls on a small screen, and a footer.
/// Make it on the stack and `run` it, or on the heap and `showModeless` it.
class Dialog : public QDialog {
public:
    Dialog(const QString& name, const QString& title);
    /// Where its building threw, also deletes the widgets made for it that it did not put in place (`Unplaced`).
    ~Dialog() override;

    /// `footer` is the bar of buttons; Stretch{} parts the left ones from the right ones.
    void setContent(const Item& body, const Items& footer = {});
    /// The size to open with, where the content's own is too tight. A height of 0 is the content's own.
    void setPreferredSize(int width, int height = 0) { m_preferredSize = {width, height}; }
    /// Grows to what its content needs now, where parts of it have just been shown: they are not to be clipped.
    void growToContent();

    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }
    /// Its boxes only find what it offers, as a directory's search and colouring do: no answer of its command's.
    void answersByItsPick() { m_answersByItsPick = true; }
    /// Leaves the dialog's own buttons as the only way out. Some window managers draw a close box all the same:
    /// there it presses `wayOut`, the button that a user who closes the window means.
    void removeCloseBox(Button& wayOut);
    void removeCloseBox(Action wayOut);
    /// For a window that the user waits on and cannot leave: with no frame, the window manager draws no box.
    void removeFrame();
    /// A modal dialog asks for no maximise box unless it opens maximised; a modeless one does, unless this says
    /// otherwise. A window manager that draws the box all the same maximises the dialog, whose body follows. One that
    /// this says may not be maximised also keeps the size that it opens with: some managers draw the box, and
    /// maximise at a double click on the title, for every window whose size can change.
    void setMaximisable(bool maximisable) { m_maximisable = maximisable; }

    /// Closes the dialog without a result.
    Button& closeButton(const QString& caption = "Выход");
    /// The main button. It closes the dialog with a result, unless `isReady` objects.
    Button& acceptButton(const QString& caption = "Ввод", std::function<bool()> isReady = {});

    /// Waits until the dialog closes; true when it was accepted.
    bool run();
    /// Waits as `run` does, but blocks no other window: for one whose owner holds what a person does to the others
    /// meanwhile itself, which modality would partly drop.
    bool runWithoutModality();
    /// Returns at once, in front of the window that opened it. The dialog deletes itself when it closes.
    void showModeless();
    /// Tells apart the modeless dialogs of one name, such as the lists of two owners.
    void setSubject(const QString& subject) { m_subject = subject; }
    const QString& subject() const { return m_subject; }

    /// What the screen leaves the window, less its frame: the most that it opens with.
    QSize room() const;

    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSize openingSize() const;
    int openingHeight(int width) const;
    int edges() const;
    void fitHeight();
    bool asksForMaximiseBox() const;
    void showTitleButtons();

    const std::uint64_t m_madeSince = Unplaced::mark();
    const int m_uncaughtBefore = std::uncaught_exceptions();
    QScrollArea* m_body = nullptr;
    QWidget* m_footer = nullptr;
    QSize m_preferredSize{0, 0};
    bool m_sizedByContent = false; // opened at its content's size, which it follows until it has been shown
    bool m_escapeCloses = true;
    bool m_hasCloseBox = true;
    bool m_hasFrame = true;
    Action m_wayOut;
    std::optional<bool> m_maximisable;
    bool m_aboveOthers = false; // run without modality
    PromptsAnswered* m_answersTo = nullptr; // the command that runs it, while it runs
    bool m_answersByItsPick = false;
    QString m_subject;
};

/// Brings the modeless dialog of that name and subject to the front; false when it is not open.
bool raiseIfOpen(const QString& name, const QString& subject = {});

} // namespace tarvel
