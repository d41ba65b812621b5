#include "ui/button.h"

#include "core/error.h"
#include "store/waiting.h"
#include "ui/theme.h"
#include "ui/typing.h"
#include "ui/unplaced.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QThread>

#include <optional>

namespace tarvel {

namespace {

class Toggle : public Button {
public:
    Toggle(const QString& offCaption, QString onCaption, std::function<void(bool)> action)
        : Button(offCaption,
                 [this, action = std::move(action)] {
                     action(!m_on);
                     setOn(!m_on);
                 }),
          m_offCaption(offCaption), m_onCaption(std::move(onCaption))
    {
        setOn(false);
    }

    /// As wide as the longer caption needs, so that the buttons beside it stay where they are.
    QSize sizeHint() const override { return sizeFor(m_offCaption).expandedTo(sizeFor(m_onCaption)); }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    /// What QPushButton asks of the style for its own caption.
    QSize sizeFor(const QString& caption) const
    {
        ensurePolished();
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = caption;
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption);
        const QSize contents(text.width() + option.iconSize.width() + 4,
                             std::max(text.height(), option.iconSize.height()));
        return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
    }

    void setOn(bool on)
    {
        m_on = on;
        setText(on ? m_onCaption : m_offCaption);
        coloured(on ? colours::alarm : colours::required, on ? "check-lg" : "pencil");
    }

    QString m_offCaption;
    QString m_onCaption;
    bool m_on = false;
};

} // namespace

Button::Button(const QString& caption, Action action) : QPushButton(caption)
{
    Unplaced::made(*this);
    setAutoDefault(false);
    if (!caption.isEmpty())
        setIconSize({20, 15}); // wider than the picture, to keep it clear of the caption
    // A click leaves the focus in the grid or field, so that the keyboard goes on from there.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // Named before it acts, which may close its window.
        const Unwritten undone = clickUndone(*this);
        const PromptsAnswered prompts;
        const ActUnderWay underWay([&] {
            std::vector<Unwritten> left{undone};
            left.insert(left.end(), prompts.answers().begin(), prompts.answers().end());
            return left;
        });
        const int loopLevel = QThread::currentThread()->loopLevel();
        std::optional<AskedWrite> writing;
        if (m_writes)
            writing.emplace();
        const int toldBefore = failuresTold();
        // The box left first is part of the press: one request, which waits once and tells once for both.
        const bool done = attempt([&] {
            if (!m_cancels && !finishTyping(*window()))
                throw Cancelled("");
            Request::toldForWhatFollows();
            action();
        });
        // An end that asks nothing within its wait, or within the wait of a box that it leaves, told nobody of it,
        // nor of what the prompts that it opened held for it; a wait in a window that its act opened is that window's
        // own act's, and this one is done. So is one whose failure, or that of a window that it opened, was told
        // before the end, unless it went on to wait again and the end gave that up: it is over, and what is still the
        // person's names itself.
        const bool toldAndOver = failuresTold() != toldBefore && !ShownWait::gaveUpAt(loopLevel);
        if (!done && endingUnasked() && !toldAndOver && !ShownWait::gaveUpDeeperThan(loopLevel)
            && !underWay.isSpokenFor() && !underWay.isDone()) {
            noteUnwritten(undone);
            for (const Unwritten& answer : prompts.answers())
                noteUnwritten(answer);
        }
    });
}

Button& Button::withIcon(const QString& name)
{
    setIcon(tarvel::icon(name, isDefault() ? QColor(Qt::white) : colours::muted));
    if (text().isEmpty()) {
        setProperty("bare", true);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    return *this;
}

Button& Button::coloured(const QColor& colour, const QString& iconName)
{
    setIcon(tarvel::icon(iconName, colour));
    setStyleSheet("QPushButton { color: " + colour.name() + " }");
    return *this;
}

Button& Button::withTip(const QString& tip)
{
    setToolTip(tip);
    if (text().isEmpty())
        setAccessibleName(tip);
    return *this;
}

Button& Button::primary()
{
    setDefault(true);
    setProperty("primary", true);
    return *this;
}

Button& Button::shownIf(bool shown)
{
    if (!shown || parentWidget()) // showing it before it has a parent would make it a window
        setVisible(shown);
    return *this;
}

Button& Button::enabledIf(bool enabled)
{
    setEnabled(enabled);
    return *this;
}

Button& Button::cancelling()
{
    m_cancels = true;
    return *this;
}

Button& Button::writes()
{
    m_writes = true;
    return *this;
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

Button& button(const QString& caption, Action action)
{
    return *new Button(caption, std::move(action));
}

Button& iconButton(const QString& icon, const QString& tip, Action action)
{
    return button({}, std::move(action)).withIcon(icon).withTip(tip);
}

Button& toggleButton(const QString& offCaption, const QString& onCaption, std::function<void(bool on)> action)
{
    return *new Toggle(offCaption, onCaption, std::move(action));
}

} // namespace tarvel
