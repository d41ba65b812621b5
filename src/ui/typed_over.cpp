#include "ui/typed_over.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace tarvel {

namespace {

class TypedOver : public QObject {
public:
    explicit TypedOver(QLineEdit& box) : QObject(&box), m_box(box)
    {
        box.installEventFilter(this);
        // A value put into the box, as its own taken over by Enter, is come into anew.
        connect(&box, &QLineEdit::textChanged, this, [this] {
            if (!m_box.isModified())
                entered();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A box that is being destroyed loses the focus as a mere widget, no longer a line edit.
        if (!qobject_cast<QLineEdit*>(watched))
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: entered(); return false;
        case QEvent::FocusOut: left(static_cast<QFocusEvent*>(event)->reason()); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            const bool first = !std::exchange(m_clickedSinceEntered, true);
            if (!isUntouched() || (event->type() == QEvent::MouseButtonPress && !first))
                return false;
            m_box.selectAll();
            return true; // else the click would place the cursor after the text, or a double click choose a word
        }
        default: return false;
        }
    }

public:
    /// Come into anew: until something is typed, the whole text is chosen.
    void entered()
    {
        m_clickedSinceEntered = false;
        // Queued, since Qt selects or places the cursor itself after this, as the focus comes by a click, and a value
        // put in places it at the start.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isUntouched() && hasKeyboard())
                    m_box.selectAll();
            },
            Qt::QueuedConnection);
    }

private:
    /// What was typed is taken over as the box is left, whether it changed the value or not, so that coming back
    /// into it types over it either way: not a text refused, which stays to be mended, nor where only the window
    /// lost the keyboard for a while, after which the typing goes on.
    void left(Qt::FocusReason reason)
    {
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && !m_box.property("refused").toBool())
            m_box.setModified(false);
    }

    bool isUntouched() const { return !m_box.isReadOnly() && !m_box.isModified(); }

    /// The focus of a spin box stays on the spin box while its text box takes the keys.
    bool hasKeyboard() const
    {
        QWidget* owner = qobject_cast<QAbstractSpinBox*>(m_box.parentWidget());
        return owner ? owner->hasFocus() : m_box.hasFocus();
    }

    QLineEdit& m_box;
    bool m_clickedSinceEntered = false;
};

} // namespace

bool isTypedOver(Kind kind)
{
    return kind != Kind::Text && kind != Kind::Logical;
}

void typeOverOnEntry(QLineEdit& box)
{
    new TypedOver(box);
}

void cameInto(QLineEdit& box)
{
    for (QObject* child : box.children())
        if (auto* typedOver = dynamic_cast<TypedOver*>(child))
            typedOver->entered();
}

void putAnew(QLineEdit& box)
{
    box.setModified(false);
    cameInto(box);
}

} // namespace tarvel
