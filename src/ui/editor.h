#pragma once

#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/pick.h"
#include "ui/refusal.h"
#include "ui/typed_rules.h"
#include "ui/typing.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;

namespace tarvel {

class AnyField;
class Button;

/// One value on a form, with its caption and its small buttons. Made by `input` it only holds the value;
/// made by a Binding it shows a field and writes each change at once.
class Editor : public QWidget, public HasCaption, public Typing {
public:
    Editor(Kind kind, QString caption);
    ~Editor() override;

    /// The box and the value whose choice's hooks run now, such as a filter's, which may name it.
    static const Unwritten* choosing();

    // How the value is entered, where the usual box for its kind will not do.
    Editor& multiline(int lines = 3) { return through(memoControl(lines)); }
    Editor& password() { return through(passwordControl()); }
    Editor& decimals(int places) { return through(fractionControl(places)); }
    Editor& spinner(int least, int most) { return through(spinControl(least, most)); }
    Editor& oneOf(const Choices& entries);
    /// A list whose entries are read anew each time it drops down.
    Editor& oneOf(std::function<Choices()> entries) { return through(listControl(std::move(entries))); }
    Editor& options(const Choices& options, Qt::Orientation orientation = Qt::Horizontal);
    Editor& through(std::unique_ptr<Control> control);

    /// Gives the box a fixed width of about so many letters.
    Editor& wide(int letters);
    /// Shows the caption in blue. The card warns when the field is left empty.
    Editor& required();
    /// Shown, never changed by hand.
    Editor& locked(bool locked = true);
    /// Keeps a shortcut menu for copying while the box is locked. After `multiline`, which makes a new box.
    Editor& copyableWhileLocked();
    /// Keeps the caption for screen readers only, where the text around the box already says it.
    Editor& withoutCaption();
    /// Lets a long caption take two lines, so that its column leaves the boxes more room.
    Editor& wrapsCaption();
    Editor& withPlaceholder(const QString& text);
    /// Gives the box a background of its own, as long as its record can be edited: a locked box keeps it.
    Editor& tinted(const QColor& colour);
    /// Puts a small button, or the like, right after the box.
    Editor& beside(const Item& item);

    /// Marks a bound field as filled from a directory.
    Editor& pickedBy(Pick pick, Gesture gesture = Gesture::DoubleClick);
    /// The same for a picker that needs no target.
    Editor& pickedBy(Action pick, Gesture gesture = Gesture::DoubleClick);

    /// Stores each change of an `input` as a bound field would: a value that `write` refuses stays in the box.
    Editor& writtenBy(std::function<void(const Value&)> write);

    /// Sees what was typed before it is stored, and throws an Error to refuse it: the value stays in the box.
    Editor& checkedBy(std::function<void(const Value&)> test);

    /// What a bound field's change brings about in its record, as a total from its parts: written with the change, and
    /// the change refused where it would leave a total too large for a box (`withTotals`).
    Editor& followedBy(Totals totals);
    const std::vector<Totals>& totals() const { return m_totals; }

    /// A tick or a choice whose write a busy file keeps back past the wait stays as the person chose it, rather than
    /// go back, and is handed to `keep` with what names it, to be written once the file is free. Not where the box
    /// has hooks of a change, a choice or a finished edit, whose writes could not follow it later: it goes back, told
    /// so. A box of a Binding keeps its choices so, and its picks.
    Editor& keptWhileBusy(std::function<void(const Value&, const Unwritten&)> keep);
    /// A value typed into it is such a choice too, as a settings window's is: kept past the wait, and put back to
    /// what the file holds where the person cancels the wait, rather than left refused for a later try.
    Editor& typedIsAChoice();

    /// After the user has changed the value, and a bound field has been written.
    Editor& onChange(Action hook);
    /// Each time the user ticks, picks from the list or presses Enter, even if the value stays the same.
    Editor& onChoice(Action hook);
    /// Once for each finished edit of the unlocked box: when a change is taken over, by whatever leaves the box, a
    /// button, Enter, Esc, the calendar or a tick; or when the box is left unchanged for another field, a button or
    /// the window's close.
    Editor& onDone(Action hook);
    /// On a double click in the unlocked box.
    Editor& onDoubleClick(Action hook);
    /// On a click in the unlocked box while nothing is typed in it.
    Editor& onClick(Action hook);
    /// At every keystroke.
    Editor& onTyping(Action hook);

    Value value() const;
    void setValue(const Value& value);
    template <class T>
    T get() const
    {
        return fromValue<T>(value());
    }
    template <class T>
    void set(const T& value)
    {
        setValue(toValue(value));
    }

    const QString& caption() const { return m_caption; }
    Kind kind() const { return m_kind; }
    /// The field of the record that a Binding made it for, if any.
    const AnyField* field() const { return m_field; }
    /// The rows whose current one it shows, where a Binding made it.
    Selection* rows() const { return m_rows; }
    QWidget* box() const { return m_control->widget(); }
    /// The gesture in the box that opens its picker, where it has one.
    std::optional<Gesture> pickGesture() const { return m_pick ? std::optional(m_gesture) : std::nullopt; }
    bool isRequired() const { return m_required; }
    bool isReadOnly() const { return m_locked || m_recordIsReadOnly; }
    /// Shown, never changed by hand, whether its record can be edited or not.
    bool isLocked() const { return m_locked; }
    /// Something is typed that has not been taken over.
    bool isModified() const;

    QLabel* captionLabel() override;
    bool commit() override;
    bool endEdit() override;
    void revert() override { setValue(m_shown); }
    void returnToRefused() override { returnTo(*box()); }
    bool writesRecord() const override { return bool(m_write); }
    std::optional<Unwritten> unwritten() const override;
    std::optional<Untold> untold() const override;
    void beginDraft() override { m_draftBegan = m_control->typed(); }
    std::optional<Unwritten> drafted() const override;
    std::optional<Unwritten> answered() const override;
    void setVisible(bool visible) override;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class Binding;

    void addButton(Button& button);
    void chosen(const Value& value);
    void openPicker();
    void chooseDate();
    void leave();
    /// After a refusal as the box was left for another: the box takes the keyboard back, its text selected, or is
    /// `asking` whether to go on without the value refused already.
    void keepForRetyping(bool asking);
    /// Whether the edit finished took a change over, or left the box as it stood.
    enum class Left { Changed, AsItStood };
    void finish(Left left);
    /// Runs the box's hooks as `attempt` runs each; what the first that failed said, empty where it told nothing.
    /// An end that never returns to them names the box as `named`.
    static std::optional<QString> runHooks(const std::vector<Action>& hooks, const Unwritten& named);
    /// What names the box where what follows from its value could not be written, for `failure`.
    static Unwritten followingFrom(Unwritten value, const std::optional<QString>& failure);
    bool isRefused() const;
    /// The box takes text, rather than a tick or a choice.
    bool isTyped() const;
    /// What is typed, where and why it was refused last.
    Unwritten typedAs() const;
    void applyLook();
    void setRefused(bool refused);

    /// What stands after the box. An editor of its own goes under the box when the line has no room for it.
    struct Beside {
        QWidget* widget;
        bool isEditor;
    };
    static int leastWidth(const QWidget* part);
    int lineWidth(bool withEditors, int (*width)(const QWidget*)) const;
    int foldedWidth() const;
    bool folds() const;

    Kind m_kind;
    QString m_caption;
    std::unique_ptr<Control> m_control;
    QBoxLayout* m_whole;
    QBoxLayout* m_layout; // the box's line
    std::vector<Beside> m_beside;
    bool m_folded = false;
    QPointer<QLabel> m_label;
    std::vector<Button*> m_buttons;
    Value m_shown;
    QString m_shownText; // as the program put it there, read back or not
    int m_valuesPut = 0; // by `setValue`, as what the file holds is shown
    std::optional<QString> m_draftBegan; // what it showed as its window's draft began
    // How often a typed value has been taken over: an end that named one asks, perhaps once the box is gone.
    std::shared_ptr<int> m_takenOver = std::make_shared<int>(0);
    bool m_showsCaption = true;
    bool m_required = false;
    bool m_wrapsCaption = false;
    bool m_locked = false;
    QColor m_tint;
    bool m_committing = false;
    bool m_finished = false; // the edit has been finished since the focus came into the box
    Refusal m_refusal;

    Action m_pick;
    Gesture m_gesture = Gesture::DoubleClick;
    std::vector<Action> m_onChange;
    std::vector<Action> m_onChoice;
    std::vector<Action> m_onDone;
    std::vector<Action> m_onTyping;
    std::vector<Action> m_onDoubleClick;
    std::vector<Action> m_onClick;

    // Set by a Binding.
    Selection* m_rows = nullptr;
    const AnyField* m_field = nullptr;
    std::function<void(const Value&)> m_rule; // the schema's, before the screen's own check
    std::function<void(const Value&)> m_write;
    std::function<void(const Value&)> m_check;
    std::vector<Totals> m_totals;
    std::function<void(const Value&, const Unwritten&)> m_keep;
    std::function<void()> m_keptSettled; // once a choice kept is written or given up
    bool m_keptLast = false; // the last choice committed was kept for a busy file
    bool m_typedIsAChoice = false;
    QColor m_directoryColour;
    bool m_recordIsReadOnly = false;
};

/// An editor of a plain value: `auto& from = input("с", today);` … `from.get<Date>()`.
template <class T = QString>
Editor& input(const QString& caption, const T& initial = T())
{
    auto* editor = new Editor(kindOf<T>(), caption);
    editor->set(initial);
    return *editor;
}

} // namespace tarvel
