#include "ui/editor.h"

#include "store/kept_writes.h"
#include "store/pending.h"
#include "store/selection.h"
#include "store/waiting.h"
#include "ui/button.h"
#include "ui/field_helpers.h"
#include "ui/theme.h"
#include "ui/typing.h"
#include "ui/unplaced.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QThread>

#include <algorithm>
#include <optional>

namespace tarvel {

namespace {

thread_local const Unwritten* choiceUnderWay = nullptr;

/// How wide a box of this kind is, in letters; 0 for as wide as the form allows.
int usualLetters(Kind kind)
{
    switch (kind) {
    case Kind::Number:
    case Kind::Real:
    case Kind::Day: return 10;
    case Kind::Amount: return 15;
    case Kind::Moment: return 18;
    default: return 0;
    }
}

/// The fewest letters that a box growing with its form shows.
constexpr int leastLetters = 8;

bool takesText(const QWidget& box)
{
    return box.inherits("QLineEdit") || box.inherits("QPlainTextEdit") || box.inherits("QTextEdit");
}

bool hasEditorInside(const QWidget& widget)
{
    const auto inside = widget.findChildren<QWidget*>();
    return std::ranges::any_of(inside, [](QWidget* part) { return dynamic_cast<Editor*>(part) != nullptr; });
}

void runAll(const std::vector<Action>& hooks)
{
    for (const Action& hook : hooks)
        attempt(hook);
}

void restyle(QWidget* widget)
{
    if (widget->testAttribute(Qt::WA_WState_Polished))
        widget->style()->polish(widget);
}

} // namespace

Editor::Editor(Kind kind, QString caption)
    : m_kind(kind), m_caption(std::move(caption)), m_whole(new QVBoxLayout(this)), m_layout(new QHBoxLayout),
      m_shown(blankValue(kind)), m_showsCaption(kind != Kind::Logical)
{
    Unplaced::made(*this);
    m_whole->setContentsMargins({});
    m_whole->setSpacing(6);
    m_whole->addLayout(m_layout);
    m_layout->setContentsMargins({});
    m_layout->setSpacing(3);
    through(kind == Kind::Logical ? checkControl(m_caption) : lineControl(kind));
    wide(usualLetters(kind));
    if (kind == Kind::Day || kind == Kind::Moment) {
        Button& calendar = button("...", [this] { chooseDate(); }).withTip("Выбрать дату").cancelling();
        calendar.setProperty("bare", true);
        calendar.setFixedWidth(30);
        addButton(calendar);
    }
}

Editor::~Editor()
{
    // A window that an end asking nothing closes as its loop returns takes the value with it: the end names it.
    if (endingUnasked())
        if (std::optional<Unwritten> left = unwritten())
            noteUnwritten(*left);
    box()->removeEventFilter(this); // a box that has the focus loses it when it is already half destroyed
    delete box(); // now, while the control that its signals call is still there
}

Editor& Editor::oneOf(const Choices& entries)
{
    return oneOf([entries] { return entries; });
}

Editor& Editor::options(const Choices& options, Qt::Orientation orientation)
{
    return through(optionsControl(options, orientation));
}

Editor& Editor::through(std::unique_ptr<Control> control)
{
    if (m_control) {
        delete box();
        m_showsCaption = true;
    }
    m_control = std::move(control);
    m_control->onTyped = [this] {
        setRefused(false);
        const AnsweringTyping typing(box());
        runAll(m_onTyping);
    };
    m_control->onChosen = [this] {
        if (!commit() || m_keptLast)
            return;
        const Unwritten chosen = typedAs();
        const QScopedValueRollback underWay(choiceUnderWay, &chosen);
        runAll(m_onChoice);
    };
    m_layout->insertWidget(0, box(), 1);
    box()->setAccessibleName(m_caption);
    for (QWidget* part : {box(), box()->findChild<QWidget*>("qt_scrollarea_viewport")}) {
        if (part)
            part->installEventFilter(this);
    }
    setFocusProxy(box());
    const bool tall = box()->sizePolicy().verticalPolicy() == QSizePolicy::Ignored;
    setSizePolicy(QSizePolicy::Preferred, tall ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    wide(0);
    setValue(m_shown);
    applyLook();
    return *this;
}

Editor& Editor::wide(int letters)
{
    const int letter = fontMetrics().horizontalAdvance(u'0');
    if (letters > 0) {
        box()->setFixedWidth(letter * letters + 18);
    } else if (takesText(*box())) {
        // Squeezed below a few letters a box shows nothing readable: its form goes one place to a line instead.
        box()->setMinimumWidth(letter * leastLetters + 18);
        box()->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_whole->setAlignment(letters > 0 ? Qt::AlignLeft : Qt::Alignment());
    m_layout->setAlignment(letters > 0 ? Qt::AlignLeft : Qt::Alignment());
    return *this;
}

Editor& Editor::required()
{
    m_required = true;
    return *this;
}

Editor& Editor::locked(bool locked)
{
    m_locked = locked;
    applyLook();
    return *this;
}

Editor& Editor::copyableWhileLocked()
{
    offerMenuWhileLocked(box());
    return *this;
}

Editor& Editor::withoutCaption()
{
    m_showsCaption = false;
    return *this;
}

Editor& Editor::wrapsCaption()
{
    m_wrapsCaption = true;
    if (m_label)
        m_label->setWordWrap(true);
    return *this;
}

Editor& Editor::withPlaceholder(const QString& text)
{
    box()->setProperty("placeholderText", text);
    return *this;
}

Editor& Editor::tinted(const QColor& colour)
{
    m_tint = colour;
    applyLook();
    return *this;
}

Editor& Editor::beside(const Item& item)
{
    if (item.isEmpty())
        return *this;
    QWidget* widget = item.toWidget();
    m_layout->addWidget(widget, 0, Qt::AlignTop);
    m_beside.push_back({widget, dynamic_cast<Editor*>(widget) || hasEditorInside(*widget)});
    return *this;
}

Editor& Editor::pickedBy(Pick pick, Gesture gesture)
{
    Q_ASSERT(m_rows);
    return pickedBy([this, pick = std::move(pick)] { pick(*m_rows); }, gesture);
}

Editor& Editor::pickedBy(Action pick, Gesture gesture)
{
    m_pick = std::move(pick);
    m_gesture = gesture;
    addButton(iconButton("list-ul", "Выбрать из справочника (F4)", [this] { openPicker(); }));
    return *this;
}

Editor& Editor::writtenBy(std::function<void(const Value&)> write)
{
    m_write = std::move(write);
    return *this;
}

Editor& Editor::followedBy(Totals totals)
{
    m_totals.push_back(std::move(totals));
    return *this;
}

Editor& Editor::checkedBy(std::function<void(const Value&)> test)
{
    m_check = std::move(test);
    return *this;
}

Editor& Editor::keptWhileBusy(std::function<void(const Value&, const Unwritten&)> keep)
{
    m_keep = std::move(keep);
    return *this;
}

Editor& Editor::typedIsAChoice()
{
    m_typedIsAChoice = true;
    return *this;
}

Editor& Editor::onChange(Action hook)
{
    m_onChange.push_back(std::move(hook));
    return *this;
}

Editor& Editor::onChoice(Action hook)
{
    m_onChoice.push_back(std::move(hook));
    return *this;
}

Editor& Editor::onDone(Action hook)
{
    m_onDone.push_back(std::move(hook));
    return *this;
}

Editor& Editor::onDoubleClick(Action hook)
{
    m_onDoubleClick.push_back(std::move(hook));
    return *this;
}

Editor& Editor::onClick(Action hook)
{
    m_onClick.push_back(std::move(hook));
    return *this;
}

Editor& Editor::onTyping(Action hook)
{
    m_onTyping.push_back(std::move(hook));
    return *this;
}

Value Editor::value() const
{
    return m_control->read().value_or(m_shown);
}

void Editor::setValue(const Value& value)
{
    m_control->write(value);
    m_shown = m_control->read().value_or(value); // as the box has it, so that an untouched text is never written back
    m_shownText = m_control->typed();
    ++m_valuesPut;
    setRefused(false);
}

bool Editor::isModified() const
{
    // A stored figure past what the box can read is shown as it stands, and is no typing until the person changes it.
    const std::optional<Value> read = m_control->read();
    return read ? *read != m_shown : m_control->typed() != m_shownText;
}

int Editor::leastWidth(const QWidget* part)
{
    return part->isHidden() ? 0 : part->minimumSizeHint().expandedTo(part->minimumSize()).width();
}

int Editor::lineWidth(bool withEditors, int (*width)(const QWidget*)) const
{
    int across = width(box());
    for (const Beside& part : m_beside) {
        if ((withEditors || !part.isEditor) && !part.widget->isHidden())
            across += m_layout->spacing() + width(part.widget);
    }
    return across;
}

int Editor::foldedWidth() const
{
    int widest = lineWidth(false, leastWidth);
    for (const Beside& part : m_beside) {
        if (part.isEditor)
            widest = std::max(widest, leastWidth(part.widget));
    }
    return widest;
}

bool Editor::folds() const
{
    return std::ranges::any_of(m_beside, &Beside::isEditor);
}

QSize Editor::minimumSizeHint() const
{
    const QSize least = QWidget::minimumSizeHint();
    return folds() ? QSize(foldedWidth(), least.height()) : least;
}

QSize Editor::sizeHint() const
{
    // The same width in either arrangement, so that the room given does not flip it back.
    const QSize wanted = QWidget::sizeHint();
    if (!folds())
        return wanted;
    const auto hinted = [](const QWidget* part) { return part->isHidden() ? 0 : part->sizeHint().width(); };
    return {std::max(lineWidth(true, hinted), foldedWidth()), wanted.height()};
}

void Editor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool folded = folds() && lineWidth(true, leastWidth) > width();
    if (folded == m_folded)
        return;
    m_folded = folded;
    for (const Beside& part : m_beside) {
        if (!part.isEditor)
            continue;
        m_layout->removeWidget(part.widget);
        m_whole->removeWidget(part.widget);
    }
    for (const Beside& part : m_beside) {
        if (part.isEditor && folded)
            m_whole->addWidget(part.widget, 0, Qt::AlignLeft);
    }
    // Back in line, each part takes its place among the small buttons again.
    for (int place = 1; const Beside& part : m_beside) {
        if (!part.isEditor || !folded) {
            if (part.isEditor)
                m_layout->insertWidget(place, part.widget, 0, Qt::AlignTop);
            ++place;
        }
    }
    updateGeometry(); // the layouts around keep the size of the other arrangement until told
}

QLabel* Editor::captionLabel()
{
    if (!m_label && m_showsCaption && !m_caption.isEmpty()) {
        m_label = &label(m_caption);
        m_label->setBuddy(box());
        m_label->setWordWrap(m_wrapsCaption);
        if (m_required)
            m_label->setStyleSheet("color: " + colours::required.name());
        if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
            m_label->hide();
    }
    return m_label;
}

void Editor::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (m_label && m_label->parentWidget())
        m_label->setVisible(visible);
}

bool Editor::commit()
{
    if (m_committing) // a message about the commit takes the focus, which asks for another
        return true;
    if (!isModified()) {
        // "2" typed over a stored 2,00 is the same value, shown as the box shows it once written.
        if (m_kind != Kind::Text && isTyped() && m_control->typed() != m_shownText && m_control->read()) {
            m_control->write(m_shown);
            m_shownText = m_control->typed();
        }
        return true;
    }
    const QScopedValueRollback committing(m_committing, true);
    const std::optional<Value> typed = m_control->read();
    if (!typed)
        m_refusal.refuseTyped(m_control->typed(), m_control->whyUnread(m_kind));
    const bool typesText = isTyped();
    const bool choice = m_keep && (!typesText || m_typedIsAChoice);
    const QString chosenValue = typedAs().value; // which a choice put back names, as its box shows the file by then
    const int putBefore = m_valuesPut;
    const int toldBefore = failuresTold();
    const int loopLevel = QThread::currentThread()->loopLevel();
    bool kept = false;
    bool cancelled = false;
    const auto write = [&] {
        if (m_rule)
            m_rule(*typed);
        if (m_check)
            m_check(*typed);
        if (!m_write)
            return;
        if (!choice)
            return m_write(*typed);
        // What a person chose is theirs: a busy file only puts it off, and what follows from it with it.
        const auto keep = [&] {
            // An end that asks nothing, which left the wait, has the box name what is typed, as every typed box does.
            if (typesText && endingUnasked())
                return false;
            m_keep(*typed, typedAs());
            kept = true;
            return true;
        };
        try {
            writeChoice([&] { m_write(*typed); }, keep);
        } catch (const Cancelled&) {
            cancelled = !endingUnasked(); // an end leaves the wait so too, and names what the box holds
            throw;
        }
    };
    const auto store = [&] {
        try {
            write();
        } catch (...) {
            // A tick or a choice that goes back shows what the file holds while its refusal is told, not as saved.
            if (!kept && !endingUnasked() && (!typesText || (choice && cancelled)))
                m_control->write(m_shown);
            throw;
        }
    };
    bool written = false;
    {
        // How a way out that cannot return here writes it anew: while it waits, or while its refusal is told. Not
        // once it is written, whatever follows.
        const std::optional<TypedWrite> underWay =
            typed && m_write ? std::optional<TypedWrite>(std::in_place, typedAs(), store) : std::nullopt;
        // A typed value that a busy file puts off is told by its box, which the person may have left for another.
        const QString named = typesText ? m_caption : QString();
        written =
            typed && (!(m_check || m_write) || m_refusal.attempt(m_control->typed(), store, named, typedAs().value));
    }
    written = written || kept; // told once, and written once the file is free
    // A kept choice written or refused while its being kept was told: the box shows what the file holds by then.
    if (kept && m_valuesPut != putBefore) {
        m_keptLast = true;
        m_finished = true;
        return true;
    }
    if (!written) {
        // A choice whose wait the person gave up ends there, showing the file again, as a tick does.
        if (typesText && !(choice && cancelled)) {
            setRefused(true);
        } else {
            // An end that asks nothing told nobody of it: the tick or the choice that goes back is named. Not where
            // its failure was told before the end came, whose message the end closed: the person knew.
            const bool toldBeforeTheEnd = failuresTold() != toldBefore && !ShownWait::gaveUpAt(loopLevel);
            if (typed && endingUnasked() && !toldBeforeTheEnd) {
                Unwritten named = typedAs();
                named.value = chosenValue;
                noteUnwritten(named);
            }
            revert(); // a tick or a choice would otherwise look saved
        }
        return false;
    }
    // "5.3.24" becomes "05.03.2024".
    if (m_kind != Kind::Text)
        m_control->write(*typed);
    m_shown = *typed;
    m_shownText = m_control->typed();
    ++*m_takenOver;
    setRefused(false);
    // What follows from a kept choice is written with it; a hook that asks or shows is for a choice written at once.
    m_keptLast = kept;
    if (kept) {
        m_finished = true;
        return true;
    }
    const QString chosen = m_control->typed();
    const Unwritten chosenAs = typedAs();
    // What follows from a value written, such as the totals that it changes or the forms of a name, is part of that
    // write: its waits are a write's, though a hook reads first.
    std::optional<AskedWrite> following;
    if (m_write)
        following.emplace();
    const std::optional<QString> failed = runHooks(m_onChange, chosenAs);
    // A box that writes in its own way puts the choice back where the write failed, and a hook's write that follows
    // from the value may fail: an end that asks nothing told nobody of either, so the box is named.
    if (endingUnasked() && (m_control->typed() != chosen || failed))
        noteUnwritten(followingFrom(chosenAs, failed));
    finish(Left::Changed);
    return true;
}

std::optional<Untold> Editor::untold() const
{
    if (m_refusal.untold().isEmpty())
        return std::nullopt;
    return Untold{m_caption, m_refusal.untold(), m_refusal.passes() ? typedAs().value : QString(), m_refusal.passes()};
}

bool Editor::isTyped() const
{
    return box()->property("readOnly").isValid();
}

Unwritten Editor::typedAs() const
{
    // A secret is named by its mask alone, since the line goes to standard error and into the log.
    const auto* line = qobject_cast<const QLineEdit*>(box());
    const bool secret = line && line->echoMode() != QLineEdit::Normal;
    return {.window = screenTitle(*this),
            .field = m_caption,
            .value = secret ? line->displayText() : m_control->typed(),
            .why = m_refusal.told(),
            .lasts = !m_refusal.passes(),
            .writtenSince = [takenOver = m_takenOver, before = *m_takenOver] { return *takenOver != before; }};
}

std::optional<Unwritten> Editor::unwritten() const
{
    if (!m_write || m_committing || isReadOnly() || !isModified())
        return std::nullopt;
    return typedAs();
}

std::optional<Unwritten> Editor::drafted() const
{
    if (!m_draftBegan || isLocked() || m_control->typed() == *m_draftBegan)
        return std::nullopt;
    Unwritten what = typedAs();
    what.why.clear(); // the window closes without it, whatever a box said of it
    what.lasts = true;
    what.writtenSince = {};
    return what;
}

std::optional<Unwritten> Editor::answered() const
{
    if (m_write || isLocked() || !isVisibleTo(window()) || m_control->typed().isEmpty())
        return std::nullopt;
    Unwritten what = typedAs();
    what.why.clear(); // the prompt took it
    what.writtenSince = {};
    return what;
}

bool Editor::endEdit()
{
    // A value of a record refused is offered to be given up, in a question that says why; a box of a prompt has
    // nothing to give up, so its act waits for it, and says why in a message.
    const auto retry = [this] { return commit(); };
    if (!(m_write ? m_refusal.quietly(retry) : m_refusal.inMessage(m_caption, retry)))
        return false;
    if (!m_finished && !isReadOnly() && holdsFocus(*box()))
        finish(Left::AsItStood);
    return true;
}

bool Editor::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            leave();
        return false;
    case QEvent::MouseButtonDblClick:
        if (!m_onDoubleClick.empty() && !isReadOnly() && commit()) {
            runAll(m_onDoubleClick);
            return true;
        }
        [[fallthrough]];
    case QEvent::MouseButtonRelease: {
        const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        // Only while nothing is typed, so that what a hook writes never replaces it.
        if (event->type() == QEvent::MouseButtonRelease && left && !isReadOnly() && !isModified())
            runAll(m_onClick);
        const auto opening = m_gesture == Gesture::Click ? QEvent::MouseButtonRelease : QEvent::MouseButtonDblClick;
        if (!m_pick || isReadOnly() || event->type() != opening || !left)
            return false;
        openPicker();
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on a text that is no value says so and stays in the box: the window's default button would only
        // be stopped by it.
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && isTyped() && !isReadOnly() && isModified() && !m_control->read()) {
            commit();
            return true;
        }
        // Esc keeps what is typed in a box of a record, as leaving the box would; only then may it close the window.
        // A value refused, already or now, goes with the Esc to the window, whose question before it closes without
        // it says why; but not one that only a busy file kept out, told now as staying in the box: the window stays
        // with it.
        if (key == Qt::Key_Escape && m_write && isModified() && !isRefused()) {
            if (m_refusal.quietly([this] { return commit(); }))
                return true;
            m_refusal.tellKeptOut(isTyped() ? m_caption : QString(), typedAs().value);
            return !isRefused() || m_refusal.passes();
        }
        if (key == Qt::Key_F4 && m_pick && !isReadOnly())
            openPicker();
        else
            return false;
        return true;
    }
    default: return false;
    }
}

void Editor::leave()
{
    // A wait that shows in front, for the busy file that a hook of the box reads, is not the person moving on: what is
    // typed is taken over once they do, and a write now would only be refused under that wait.
    if (m_committing || isReadOnly() || isOnlyWaitedOn(QApplication::activeWindow()))
        return;
    // Only passed through as the keyboard goes back to a refused box: not left by the person, so nothing is finished.
    if (isReturningToRefused() && !isModified())
        return;
    // Not when another window comes to the front (a message, the calendar) or this one closes; a page of tabs turned
    // away from hides the box as it takes the focus elsewhere.
    const bool turnedAway = isTurnedAway(*this);
    const bool leftForAnotherField = window()->isActiveWindow() && (isVisible() || turnedAway);
    // A refused write is tried again when the user moves on, as a locked container may have come free; a window that
    // merely lost the focus asks for nothing. A page turned away from comes back to settle it.
    if (isRefused() && (!leftForAnotherField || turnedAway))
        return;
    if (isRefused() && m_control->read()) {
        // Told already: the value is tried once more and, refused again, offered to be given up.
        keepForRetyping(true);
        return;
    }
    if (isRefused()) {
        // A text that is no value would only be refused again: said once more as the person goes on, and kept.
        m_refusal.refuseTyped(m_control->typed(), m_control->whyUnread(m_kind));
        return;
    }
    if ((leftForAnotherField || m_control->read()) && commit() && leftForAnotherField) {
        if (!m_finished)
            finish(Left::AsItStood);
        m_finished = false;
    } else if (isRefused() && leftForAnotherField && !turnedAway) {
        keepForRetyping(false);
    } else if (isRefused()) {
        settleOnItsPage(*this, *this, [this] { return isRefused(); }); // refused as its page was turned away from
    }
}

void Editor::keepForRetyping(bool asking)
{
    // Once the focus has come where the person went, so that no box is left half entered.
    QMetaObject::invokeMethod(
        this,
        [this, asking] {
            // Not when another window has come to the front; the message just closed leaves none there for a while.
            // A question that the press which left the box asks is up before it is in front, and asks for this box
            // too.
            const QWidget* front = QApplication::activeWindow();
            const QWidget* modal = QApplication::activeModalWidget();
            if (!isRefused() || !isVisible() || (front && front != window()) || (modal && modal != window()))
                return;
            if (!asking)
                returnToRefused();
            else
                mayGoOn(*this); // kept, the box has the keyboard again
        },
        Qt::QueuedConnection);
}

void Editor::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (isRefused())
        settleOnItsPage(*this, *this, [this] { return isRefused(); });
}

void Editor::finish(Left left)
{
    m_finished = true;
    // What leaving the box writes besides its value, such as a writ that it names, is the box's to name. Left as it
    // stood, it writes only what its hooks work out otherwise than the file holds, and only that is a write.
    const AskedWriteIfAny following;
    std::optional<LeftAsItStood> untouched;
    if (left == Left::AsItStood)
        untouched.emplace();
    if (const std::optional<QString> failed = runHooks(m_onDone, typedAs()); failed && endingUnasked())
        noteUnwritten(followingFrom(typedAs(), failed));
}

const Unwritten* Editor::choosing()
{
    return choiceUnderWay;
}

std::optional<QString> Editor::runHooks(const std::vector<Action>& hooks, const Unwritten& named)
{
    const ActUnderWay underWay([&named] { return std::vector{named}; });
    std::optional<QString> failed;
    for (const Action& hook : hooks) {
        const std::optional<QString> failure = failureOf(hook);
        if (failure && !failure->isEmpty())
            showError(*failure);
        if (failure && !failed)
            failed = failure;
    }
    return failed;
}

Unwritten Editor::followingFrom(Unwritten value, const std::optional<QString>& failure)
{
    if (failure && !failure->isEmpty() && value.why.isEmpty())
        value.why = *failure;
    return value;
}

void Editor::addButton(Button& button)
{
    button.setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(&button, 0, Qt::AlignTop);
    m_buttons.push_back(&button);
    m_beside.push_back({&button, false});
    applyLook();
}

void Editor::openPicker()
{
    // The picker replaces a value refused already, which is first offered to be given up, as a button does.
    if (!(isRefused() ? mayGoOn(*this) : commit()))
        return;
    // An entry picked is chosen as a tick is, and kept so where a busy file puts it off.
    std::optional<KeepingPicks> keeping;
    if (m_rows && m_keep)
        keeping.emplace(
            *m_rows, m_field, typedAs(),
            [totals = m_totals](const Row& row, const Values& picked) { return withTotals(row, picked, totals); },
            m_keptSettled);
    attempt(m_pick);
    if (const std::optional<Value> kept =
            m_field ? keptChoice(m_rows->db(), m_rows->currentId(), *m_field) : std::nullopt)
        setValue(*kept);
}

void Editor::chooseDate()
{
    if (m_kind == Kind::Moment) {
        // The calendar gives the day; the time of day already typed stays.
        const QDateTime shown = get<QDateTime>();
        if (const std::optional<Date> date = kalendar0(Date(shown.date())))
            chosen(toValue(QDateTime(date->toQDate(), shown.isValid() ? shown.time() : QTime(0, 0))));
    } else if (const std::optional<Date> date = kalendar0(get<Date>())) {
        chosen(toValue(*date));
    }
}

void Editor::chosen(const Value& value)
{
    m_control->write(value);
    setRefused(false);
    commit();
}

void Editor::applyLook()
{
    m_control->setReadOnly(isReadOnly());
    if (box()->focusPolicy() != Qt::NoFocus)
        box()->setFocusPolicy(m_locked ? Qt::ClickFocus : Qt::StrongFocus);
    for (Button* button : m_buttons)
        button->setVisible(!isReadOnly());
    // A box shut off, or of a record that cannot be edited, looks as every other field that cannot be edited, whatever
    // colour it wears otherwise. A locked box keeps the screen's own, for what fills it from elsewhere.
    if (m_tint.isValid())
        box()->setStyleSheet(m_recordIsReadOnly
                                 ? QString()
                                 : "QLineEdit:enabled, QComboBox:enabled { background: " + m_tint.name() + " }");
    else if (m_pick && m_directoryColour.isValid() && box()->styleSheet().isEmpty())
        box()->setStyleSheet("*[readOnly=\"false\"]:enabled { background: " + m_directoryColour.name() + " }");
    restyle(box());
}

bool Editor::isRefused() const
{
    return box()->property("refused").toBool();
}

void Editor::setRefused(bool refused)
{
    if (!refused)
        m_refusal.forget();
    if (isRefused() == refused)
        return;
    box()->setProperty("refused", refused);
    restyle(box());
}

} // namespace tarvel
