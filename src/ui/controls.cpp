#include "ui/controls.h"

#include "ui/button.h"
#include "ui/field_helpers.h"
#include "ui/layout.h"
#include "ui/locked_look.h"
#include "ui/typed_over.h"
#include "ui/unplaced.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOption>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace tarvel {

namespace {

template <class Widget>
class ControlOf : public Control {
public:
    // Its editor takes the box, unless the control's making throws first.
    explicit ControlOf(Widget* widget) : box(widget) { Unplaced::made(*widget); }
    QWidget* widget() const override { return box; }

protected:
    Widget* const box;
};

class Line : public ControlOf<QLineEdit> {
public:
    explicit Line(Kind kind, std::optional<int> decimals = {})
        : ControlOf(newLineBox()), m_kind(kind), m_decimals(decimals)
    {
        if (kind == Kind::Day)
            box->setPlaceholderText("дд.мм.гггг");
        if (kind == Kind::Amount)
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (isTypedOver(kind))
            typeOverOnEntry(*box);
        QObject::connect(box, &QLineEdit::returnPressed, [this] { onChosen(); });
        QObject::connect(box, &QLineEdit::textEdited, [this] { onTyped(); });
    }

    /// A fraction finer than the box shows is refused: shown shortened, it would be written shortened later.
    std::optional<Value> read() const override
    {
        return isFinerThanShown() ? std::nullopt : parseValue(m_kind, box->text());
    }
    QString whyUnread(Kind kind) const override
    {
        if (!isFinerThanShown())
            return typedRefusal(kind, box->text());
        return QString("Введите число не больше чем с %1 знаками после запятой").arg(placesInWords(*m_decimals));
    }
    QString typed() const override { return box->text(); }
    void write(const Value& value) override
    {
        const auto placed = [places = m_decimals.value_or(0)](double figure) {
            return QString::number(figure, 'f', places).replace(u'.', u',');
        };
        box->setText(m_decimals ? writtenReal(value, placed) : shownText(m_kind, value));
        box->setCursorPosition(0);
    }
    void setReadOnly(bool readOnly) override { box->setReadOnly(readOnly); }

private:
    bool isFinerThanShown() const
    {
        if (!m_decimals)
            return false;
        const QString figure = box->text().simplified().remove(u' ');
        const qsizetype point = std::max(figure.indexOf(u','), figure.indexOf(u'.'));
        return point >= 0 && figure.size() - point - 1 > *m_decimals && parseValue(m_kind, figure);
    }
    static QString placesInWords(int places)
    {
        static const QStringList words{"одним", "двумя", "тремя", "четырьмя"};
        return places >= 1 && places <= words.size() ? words[places - 1] : QString::number(places);
    }

    Kind m_kind;
    std::optional<int> m_decimals;
};

class Memo : public ControlOf<QPlainTextEdit> {
public:
    explicit Memo(int lines) : ControlOf(newMemoBox())
    {
        // Ignoring the box's own tall size hint makes `lines` the height that a dialog opens with.
        box->setMinimumHeight(box->fontMetrics().lineSpacing() * lines + 14);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }

    std::optional<Value> read() const override { return box->toPlainText(); }
    QString typed() const override { return box->toPlainText(); }
    void write(const Value& value) override { box->setPlainText(fromValue<QString>(value)); }
    void setReadOnly(bool readOnly) override { box->setReadOnly(readOnly); }
};

class Check : public ControlOf<QCheckBox> {
public:
    explicit Check(const QString& caption) : ControlOf(new QCheckBox(caption))
    {
        box->setMinimumHeight(24);
        QObject::connect(box, &QCheckBox::clicked, [this] { onChosen(); });
    }

    std::optional<Value> read() const override { return toValue(box->isChecked()); }
    QString typed() const override { return box->isChecked() ? "да" : "нет"; }
    void write(const Value& value) override { box->setChecked(fromValue<bool>(value)); }
};

class Spinner : public QSpinBox {
public:
    Spinner() { typeOverOnEntry(*lineEdit()); }

    /// What is typed, where it is a whole number within the range.
    std::optional<int> typedValue() const { return valueIn(text()); }
    /// The text is the person's, typed since the box last showed a number.
    bool isTyped() const { return lineEdit()->isModified(); }

    /// As the program puts a value in: what was typed and not taken over goes, even where the value stays.
    void put(int value)
    {
        setValue(value);
        if (text() != textFromValue(value))
            lineEdit()->setText(textFromValue(value));
        putAnew(*lineEdit());
    }

protected:
    // Every key typed stays: a text that is no value within the range is refused with words as the box is left, where
    // the spin box would drop the letter, or the figure that goes past the range, and keep another number.
    QValidator::State validate(QString& text, int&) const override
    {
        return valueIn(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }

    // The spin box hands the focus to its text without the events that a box of its own would see.
    void focusInEvent(QFocusEvent* event) override
    {
        QSpinBox::focusInEvent(event);
        cameInto(*lineEdit());
    }

    // What was typed is taken over as the box is left, so that coming back into it types over it; not where only the
    // window lost the keyboard for a while, as to a wait, after which the typing goes on.
    void focusOutEvent(QFocusEvent* event) override
    {
        // A text refused stays to be corrected, as in every other box: the spin box would show its last number again.
        const QString typed = lineEdit()->text();
        const bool refused = !valueIn(typed);
        QSpinBox::focusOutEvent(event);
        if (refused && lineEdit()->text() != typed)
            lineEdit()->setText(typed);
        else if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            lineEdit()->setModified(false);
    }

    // Scrolling a form past the box must not change a record.
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus())
            QSpinBox::wheelEvent(event);
        else
            event->ignore();
    }

private:
    std::optional<int> valueIn(const QString& text) const
    {
        bool whole = false;
        const int value = text.trimmed().toInt(&whole);
        return whole && value >= minimum() && value <= maximum() ? std::optional(value) : std::nullopt;
    }
};

class Spin : public ControlOf<QSpinBox> {
public:
    Spin(int least, int most) : ControlOf(new Spinner)
    {
        box->setRange(least, most);
        box->setKeyboardTracking(false);
        QObject::connect(box, &QSpinBox::valueChanged, [this] { onChosen(); });
    }

    std::optional<Value> read() const override
    {
        const std::optional<int> typed = static_cast<const Spinner*>(box)->typedValue();
        return typed ? std::optional(toValue(*typed)) : std::nullopt;
    }
    QString typed() const override { return box->text(); }
    QString whyUnread(Kind kind) const override
    {
        bool whole = false;
        box->text().trimmed().toInt(&whole);
        return whole ? QString("Введите число от %1 до %2").arg(box->minimum()).arg(box->maximum())
                     : typedRefusal(kind, box->text());
    }
    void write(const Value& value) override
    {
        auto* spinner = static_cast<Spinner*>(box);
        // The person's figures, taken over as the box is left: the spin box tells of them as a choice then, as of
        // Enter.
        if (spinner->isTyped() && spinner->typedValue() == fromValue<int>(value))
            return;
        const QSignalBlocker notByTheUser(box);
        spinner->put(fromValue<int>(value));
    }
    void setReadOnly(bool readOnly) override { box->setReadOnly(readOnly); }
};

class Colour : public ControlOf<Button> {
public:
    Colour() : ControlOf(&button("Изменить…", [this] { choose(); })) {}

    std::optional<Value> read() const override { return toValue(int(m_colour.rgb() & RGB_MASK)); }
    void write(const Value& value) override { show(QColor(QRgb(fromValue<int>(value)))); }

private:
    void show(const QColor& colour)
    {
        m_colour = colour;
        box->setStyleSheet("QPushButton { background: " + colour.name() + " }");
    }

    void choose()
    {
        const QColor chosen = QColorDialog::getColor(m_colour, box->window(), box->accessibleName());
        if (chosen.isValid()) {
            show(chosen);
            onChosen();
        }
    }

    QColor m_colour;
};

class DropDown : public QComboBox {
public:
    // As wide as its minimum contents length and an icon, as that size policy measures. The policy itself would make
    // the popup at once, and every move of the box under another parent would then style the popup's list again.
    QSize sizeHint() const override
    {
        const QFontMetrics& metrics = fontMetrics();
        const QSize icon = iconSize();
        const QSize contents(minimumContentsLength() * metrics.horizontalAdvance(u'X') + icon.width() + 4,
                             std::max({qCeil(QFontMetricsF(metrics).height()), 14, icon.height()}) + 2);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void showPopup() override
    {
        attempt(aboutToDrop);
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
        QComboBox::showPopup();
    }

    Action aboutToDrop;

protected:
    // Scrolling a form must not change a record.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    // A change of style before the popup has been made concerns the box alone: the popup, made when it first drops,
    // takes the style that it finds. The combo box would make it now.
    void changeEvent(QEvent* event) override
    {
        const bool popupMade = findChild<QFrame*>({}, Qt::FindDirectChildrenOnly);
        if (event->type() == QEvent::StyleChange && !popupMade)
            QWidget::changeEvent(event);
        else
            QComboBox::changeEvent(event);
    }
};

class List : public ControlOf<DropDown> {
public:
    explicit List(std::function<Choices()> entries) : ControlOf(new DropDown), m_source(std::move(entries))
    {
        box->setMaxVisibleItems(20);
        box->aboutToDrop = [this] { fill(); };
        fill();
        qsizetype longest = 6;
        for (const Choice& entry : m_entries)
            longest = std::max(longest, entry.text.size());
        box->setMinimumContentsLength(int(std::min<qsizetype>(longest, 20)) - 2);
        QObject::connect(box, &QComboBox::activated, [this](int index) {
            m_value = m_entries[index].value;
            onChosen();
        });
    }

    std::optional<Value> read() const override { return m_value; }
    QString typed() const override { return box->currentText(); }
    /// A value that is not in the list shows as nothing chosen, and is kept.
    void write(const Value& value) override
    {
        m_value = value;
        const auto found = std::ranges::find(m_entries, value, &Choice::value);
        box->setCurrentIndex(found == m_entries.end() ? -1 : int(found - m_entries.begin()));
    }

private:
    void fill()
    {
        m_entries = m_source();
        box->clear();
        for (const Choice& entry : m_entries)
            box->addItem(entry.text);
        write(m_value);
    }

    std::function<Choices()> m_source;
    Choices m_entries;
    Value m_value;
};

class Options : public Control {
public:
    Options(Choices options, Qt::Orientation orientation) : m_options(std::move(options))
    {
        Items buttons;
        for (const Choice& option : m_options) {
            auto* button = new QRadioButton(option.text);
            m_group.addButton(button, int(buttons.size()));
            buttons.emplace_back(button);
        }
        m_widget = (orientation == Qt::Vertical ? Item(VBox(buttons)) : HBox(buttons + Items{Stretch{}})).toWidget();
        QObject::connect(&m_group, &QButtonGroup::idClicked, [this](int index) {
            m_value = m_options[index].value;
            onChosen();
        });
    }

    QWidget* widget() const override { return m_widget; }
    std::optional<Value> read() const override { return m_value; }
    QString typed() const override
    {
        const QAbstractButton* chosen = m_group.checkedButton();
        return chosen ? chosen->text() : QString();
    }
    void write(const Value& value) override
    {
        m_value = value;
        m_group.setExclusive(false); // or the last ticked one could not be cleared
        for (QAbstractButton* button : m_group.buttons())
            button->setChecked(m_options[m_group.id(button)].value == value);
        m_group.setExclusive(true);
    }

private:
    Choices m_options;
    QButtonGroup m_group;
    QWidget* m_widget = nullptr;
    Value m_value;
};

} // namespace

Choices textChoices(const QStringList& texts)
{
    Choices choices;
    for (const QString& text : texts)
        choices.emplace_back(text, text);
    return choices;
}

Choices numberedChoices(const QStringList& texts, int first)
{
    Choices choices;
    for (const QString& text : texts)
        choices.emplace_back(text, first++);
    return choices;
}

QString Control::whyUnread(Kind kind) const
{
    return typedRefusal(kind, typed());
}

void Control::setReadOnly(bool readOnly)
{
    setLocked(*widget(), readOnly);
}

std::unique_ptr<Control> lineControl(Kind kind)
{
    return std::make_unique<Line>(kind);
}

std::unique_ptr<Control> fractionControl(int decimals)
{
    return std::make_unique<Line>(Kind::Real, decimals);
}

std::unique_ptr<Control> passwordControl()
{
    auto control = lineControl(Kind::Text);
    auto* box = static_cast<QLineEdit*>(control->widget());
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet("QLineEdit { lineedit-password-character: 42 }"); // "*"
    return control;
}

std::unique_ptr<Control> memoControl(int lines)
{
    return std::make_unique<Memo>(lines);
}

std::unique_ptr<Control> checkControl(const QString& caption)
{
    return std::make_unique<Check>(caption);
}

std::unique_ptr<Control> spinControl(int least, int most)
{
    return std::make_unique<Spin>(least, most);
}

std::unique_ptr<Control> colourControl()
{
    return std::make_unique<Colour>();
}

std::unique_ptr<Control> listControl(std::function<Choices()> entries)
{
    return std::make_unique<List>(std::move(entries));
}

std::unique_ptr<Control> optionsControl(const Choices& options, Qt::Orientation orientation)
{
    return std::make_unique<Options>(options, orientation);
}

QString typedRefusal(Kind kind, const QString& typed)
{
    if (isTooLarge(kind, typed)) {
        const QString words = pastTheRange(typed.trimmed().startsWith(u'-'));
        return words.front().toUpper() + words.mid(1);
    }
    if (isTooFine(kind, typed))
        return "Введите число не больше чем с двумя знаками после запятой";
    if (kind == Kind::Day || kind == Kind::Moment)
        return "Неверная дата. Введите её в виде дд.мм.гггг";
    return kind == Kind::Number ? "Введите целое число" : "Введите число";
}

} // namespace tarvel
