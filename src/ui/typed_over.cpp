#include "ui/typed_over.h"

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
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: entered(); return false;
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

private:
    void entered()
    {
        m_clickedSinceEntered = false;
        // Queued, since Qt selects or places the cursor itself after this, as the focus comes by a click, and a value
        // put in places it at the start.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isUntouched() && m_box.hasFocus())
                    m_box.selectAll();
            },
            Qt::QueuedConnection);
    }

    bool isUntouched() const { return !m_box.isReadOnly() && !m_box.isModified(); }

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

} // namespace tarvel
