#include "ui/dialog.h"

#include "store/pending.h"
#include "store/waiting.h"
#include "ui/messages.h"
#include "ui/typing.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QScrollArea>

namespace tarvel {

namespace {

constexpr QMargins bodyMargins(16, 14, 16, 14);
constexpr QMargins footerMargins(16, 10, 16, 10);
constexpr QMargins windowFrame(8, 32, 8, 8);

int heightAt(const QWidget* widget, int width)
{
    if (!widget)
        return 0;
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

/// Lays `content` out in `holder`, which stands in the window already: with the style sheet, each move of a tree of
/// widgets to another parent polishes the whole tree again, which made the larger cards slow to open.
void layOutWithin(QWidget& holder, const Item& content, const QMargins& margins)
{
    content.layOutIn(holder);
    holder.layout()->setContentsMargins(margins);
}

/// What stands before the Stretch wraps on a small screen; what stands after it keeps to the right.
Item footerBar(const Items& items)
{
    const auto gap = std::ranges::find_if(items, [](const Item& item) { return item.isEmpty() && item.stretch(); });
    if (gap == items.end())
        return HBox(Items{Stretch{}} + items);
    return HBox{Flow(Items(items.begin(), gap)).stretched(), HBox(Items(gap + 1, items.end()))};
}

/// A modeless list opened from a card stays open when the card closes.
void handOnModelessDialogs(const QDialog& closed)
{
    for (QDialog* open : closed.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (open->isVisible() && !open->isModal()) {
            const QRect place = open->geometry();
            open->setParent(closed.parentWidget(), open->windowFlags());
            open->setGeometry(place);
            open->show();
        }
    }
}

} // namespace

Dialog::Dialog(const QString& name, const QString& title) : QDialog(frontWindow())
{
    setObjectName(name);
    setWindowTitle(title);
}

Dialog::~Dialog()
{
    if (std::uncaught_exceptions() > m_uncaughtBefore)
        Unplaced::deleteSince(m_madeSince);
}

void Dialog::setContent(const Item& body, const Items& footer)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);

    m_body = new QScrollArea;
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setFocusPolicy(Qt::NoFocus);
    m_body->setWidgetResizable(true);
    layout->addWidget(m_body, 1);
    m_body->setWidget(new QWidget);
    layOutWithin(*m_body->widget(), topAligned(body), bodyMargins);

    if (!footer.empty()) {
        m_footer = new QWidget;
        m_footer->setObjectName("footer");
        layout->addWidget(m_footer);
        layOutWithin(*m_footer, footerBar(footer), footerMargins);
    }
}

void Dialog::removeCloseBox(Button& wayOut)
{
    removeCloseBox([&wayOut] { wayOut.click(); });
}

void Dialog::removeCloseBox(Action wayOut)
{
    m_hasCloseBox = false;
    m_escapeCloses = false;
    m_wayOut = std::move(wayOut);
}

void Dialog::removeFrame()
{
    m_hasFrame = false;
    m_hasCloseBox = false;
    m_escapeCloses = false;
}

Button& Dialog::closeButton(const QString& caption)
{
    return button(caption, [this] { reject(); }).cancelling();
}

Button& Dialog::acceptButton(const QString& caption, std::function<bool()> isReady)
{
    const auto acceptIfReady = [this, isReady = std::move(isReady)] {
        if (!isReady || isReady())
            accept();
    };
    return button(caption, acceptIfReady).primary();
}

void Dialog::showModeless()
{
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    // Not every window manager puts a new window in front of the one that it was opened from.
    raise();
    activateWindow();
}

void Dialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        showTitleButtons();
    if (visible && m_body && !testAttribute(Qt::WA_Resized)) {
        ensurePolished();
        resize(openingSize());
        m_sizedByContent = true;
    }
    if (visible && m_maximisable == false)
        setFixedSize(size());
    QDialog::setVisible(visible);
}

bool Dialog::asksForMaximiseBox() const
{
    return m_maximisable.value_or(!isModal() && !m_aboveOthers);
}

// The buttons are told to the window manager as the window appears; each manager draws what it honours of them.
void Dialog::showTitleButtons()
{
    if (isMaximized())
        m_maximisable = true;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::FramelessWindowHint, !m_hasFrame);
    flags.setFlag(Qt::WindowCloseButtonHint, m_hasCloseBox);
    flags.setFlag(Qt::WindowMinMaxButtonsHint, asksForMaximiseBox());
    // Before the window is first made they are only noted: setting them has the whole content take its style anew.
    if (flags != windowFlags() && testAttribute(Qt::WA_WState_Created))
        setWindowFlags(flags);
    else if (flags != windowFlags())
        overrideWindowFlags(flags);
    if (!m_hasFrame && m_body)
        m_body->setFrameShape(QFrame::Box); // the window's edge, which no manager draws
}

void Dialog::showEvent(QShowEvent* event)
{
    // Forms that fold and panels that stack at a narrow width arrange themselves only as they are shown, at the
    // opening width, and then may ask another height than their first hints said. Before QDialog places the window
    // over the one that it was opened from, by the height that it takes.
    if (std::exchange(m_sizedByContent, false)) {
        for (int round = 0; round < 3; ++round) { // each of which may fold what the one before left unfolded
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            fitHeight();
        }
    }
    QDialog::showEvent(event);
}

void Dialog::growToContent()
{
    if (!isVisible() || !m_body) // one not shown yet opens at its content's size
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize grown = size().expandedTo(openingSize());
    if (grown == size())
        return;
    if (minimumSize() == maximumSize())
        setFixedSize(grown);
    else
        resize(grown);
}

void Dialog::fitHeight()
{
    const QSize fitted(width(), openingHeight(width()));
    if (fitted == size())
        return;
    if (minimumSize() == maximumSize())
        setFixedSize(fitted);
    else
        resize(fitted);
}

QSize Dialog::room() const
{
    return screen()->availableGeometry().marginsRemoved(windowFrame).size();
}

QSize Dialog::openingSize() const
{
    const QWidget* body = m_body->widget();
    const int ownWidth = std::max(body->sizeHint().width(), m_footer ? m_footer->sizeHint().width() : 0);
    const int wanted = m_preferredSize.width() ? m_preferredSize.width() : ownWidth;
    const int width = std::min(std::max(wanted, body->minimumSizeHint().width()) + edges(), room().width());
    return {width, openingHeight(width)};
}

int Dialog::openingHeight(int width) const
{
    const int ownHeight = heightAt(m_body->widget(), width - edges()) + edges() + heightAt(m_footer, width);
    return std::min(std::max(m_preferredSize.height(), ownHeight), room().height());
}

int Dialog::edges() const
{
    return 2 * m_body->frameWidth(); // the edge that a frameless window draws round its body
}

bool Dialog::run()
{
    // An end that asks nothing shows no message, as no message box: nobody is there to read it.
    if (isMessage(*this) && endingUnasked())
        return false;
    m_answersTo = PromptsAnswered::underWay();
    const bool ofRecords = writesRecords(*this);
    const bool endedBefore = endingUnasked();
    // A dialog that is deleted on closing is gone once exec returns.
    const QPointer<Dialog> self(this);
    const bool accepted = exec() == Accepted;
    if (self)
        m_answersTo = nullptr;
    // A window of records that the end closed names what it held itself: the act that opened it is done.
    if (ofRecords && !endedBefore && endingUnasked())
        ActUnderWay::openedWhatTheEndClosed();
    return accepted;
}

bool Dialog::runWithoutModality()
{
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    m_aboveOthers = true; // which asks for no maximise box, as a modal dialog asks none
    show();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    return result() == Accepted;
}

void Dialog::done(int result)
{
    if (!mayLeave(*this))
        return;
    // What a prompt holds is its command's to write once it has closed.
    if (result == Accepted && m_answersTo && !m_answersByItsPick)
        m_answersTo->add(*this);
    // What its closing does may wait behind a notice, whose loop can delete a dialog that closes itself for good.
    const QPointer<Dialog> open(this);
    QDialog::done(result);
    if (open)
        handOnModelessDialogs(*this);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        return QDialog::keyPressEvent(event);
    // As «Выход» and the close box are: what closing writes is the person's request, and waits as theirs do.
    if (m_escapeCloses)
        attempt([this] { reject(); });
}

void Dialog::closeEvent(QCloseEvent* event)
{
    if (!event->spontaneous())
        return QDialog::closeEvent(event);
    if (m_hasCloseBox) {
        const Request asked; // as «Выход» and Escape, whatever application object brings it
        return QDialog::closeEvent(event);
    }
    event->ignore();
    // After the window manager's event, as the way out may ask something first.
    if (m_wayOut)
        QMetaObject::invokeMethod(this, [this] { attempt(m_wayOut); }, Qt::QueuedConnection);
}

bool raiseIfOpen(const QString& name, const QString& subject)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* dialog = dynamic_cast<const Dialog*>(window);
        const QString shows = dialog ? dialog->subject() : QString();
        if (window->objectName() == name && shows == subject && window->isVisible()) {
            window->raise();
            window->activateWindow();
            return true;
        }
    }
    return false;
}

} // namespace tarvel
