#pragma once

#include "store/value.h"
#include "ui/messages.h"

#include <memory>

namespace tarvel {

/// An entry of a drop-down list or an option group.
struct Choice {
    template <class T>
    Choice(QString text, const T& value) : text(std::move(text)), value(toValue(value))
    {}
    Choice(QString text, const char* value) : Choice(std::move(text), QString(value)) {}

    QString text;
    Value value;
};

using Choices = std::vector<Choice>;

/// Each text standing for itself.
Choices textChoices(const QStringList& texts);
/// The texts standing for `first`, `first` + 1, …
Choices numberedChoices(const QStringList& texts, int first = 0);

/// The widget inside an Editor: one way of showing and entering a value.
class Control {
public:
    virtual ~Control() = default;

    virtual QWidget* widget() const = 0;
    /// Nothing when what is typed is not a value of the control's kind.
    virtual std::optional<Value> read() const = 0;
    /// What it holds as it shows it: the text typed into a box, or what is chosen. What names a value left unwritten.
    virtual QString typed() const { return {}; }
    virtual void write(const Value& value) = 0;
    virtual void setReadOnly(bool readOnly);
    /// Why what is typed cannot be read as a value of `kind`, where `read` finds nothing.
    virtual QString whyUnread(Kind kind) const;

    Action onChosen; // the user has set a whole value, by a click or Enter
    Action onTyped; // the user has changed the text
};

std::unique_ptr<Control> lineControl(Kind kind);
/// A number shown with so many places after the comma, such as "1,000".
std::unique_ptr<Control> fractionControl(int decimals);
std::unique_ptr<Control> passwordControl();
std::unique_ptr<Control> memoControl(int lines);
std::unique_ptr<Control> checkControl(const QString& caption);
std::unique_ptr<Control> spinControl(int least, int most);
/// A sample of the colour 0xRRGGBB, which opens the colour chooser.
std::unique_ptr<Control> colourControl();
/// Asks for its entries anew each time it drops down.
std::unique_ptr<Control> listControl(std::function<Choices()> entries);
std::unique_ptr<Control> optionsControl(const Choices& options, Qt::Orientation orientation);

/// What tells the user that what they typed is not a value of that kind, or a number too large for it.
QString typedRefusal(Kind kind, const QString& typed);

} // namespace tarvel
