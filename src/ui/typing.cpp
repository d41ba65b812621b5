#include "ui/typing.h"

#include "ui/editor.h"
#include "ui/messages.h"
#include "ui/refusal.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace tarvel {

namespace {

thread_local QWidget* typedInto = nullptr; // by `AnsweringTyping`
bool returningToRefused = false; // by `returnTo`
// On the window's thread alone: its typed writes are the only ones that a way out finishes.
const TypedWrite* typedWrite = nullptr;
PromptsAnswered* promptsAnswered = nullptr;

enum class Reach { OwnWindow, WindowsAbove };

std::vector<Typing*> typingIn(QWidget& screen, Reach reach)
{
    std::vector<Typing*> found;
    for (QWidget* child : screen.findChildren<QWidget*>()) {
        if (auto* typing = dynamic_cast<Typing*>(child);
            typing && (reach == Reach::WindowsAbove || child->window() == screen.window()))
            found.push_back(typing);
    }
    return found;
}

/// Where something can be typed and not left: the widget with the focus and those around it in its window.
std::vector<Typing*> typingAtTheFocus()
{
    std::vector<Typing*> found;
    if (QWidget* const focus = QApplication::focusWidget())
        for (QWidget* widget = focus; widget && widget->window() == focus->window(); widget = widget->parentWidget())
            if (auto* typing = dynamic_cast<Typing*>(widget))
                found.push_back(typing);
    return found;
}

/// One question for every way of leaving refused values, so that the user always meets the same choice; yes gives
/// them all up at once, since a window left has no box to come back to.
bool mayGiveUp(const std::vector<Typing*>& refused, const QString& step, bool closes)
{
    if (refused.empty())
        return true;
    // Only a busy file kept them out: going on would meet it too, so nothing is given up and the act does not go on.
    // The values stay in their boxes, as when a box is left, and are written as each is left again. A window about to
    // close asks still, since what it holds would go with it.
    const bool onlyKeptOut = std::ranges::all_of(refused, [](const Typing* typing) {
        const std::optional<Untold> untold = typing->untold();
        return untold && untold->passes;
    });
    if (onlyKeptOut && !closes) {
        QStringList kept;
        for (const Typing* typing : refused) {
            const Untold untold = *typing->untold();
            kept += refusalIn(untold.field, stillInTheBox(untold.why), untold.value);
            withdrawNotice(untold.why);
        }
        kept.removeDuplicates();
        showError(kept.join("\n\n"));
        refused.front()->returnToRefused();
        return false;
    }
    // Why, where the tries just made did not say so: a refusal told before, or a text that is no value.
    QStringList why;
    for (const Typing* typing : refused) {
        if (const std::optional<Untold> untold = typing->untold()) {
            why += refusalIn(untold->field, untold->why, untold->value);
            withdrawNotice(untold->why); // the question says it now
        }
    }
    why.removeDuplicates();
    const QString question = "Введённое значение не сохранено. " + step + " без него?";
    if (!ask("Значение не сохранено", why.isEmpty() ? question : why.join(u'\n') + "\n\n" + question)) {
        refused.front()->returnToRefused();
        return false;
    }
    for (Typing* typing : refused)
        typing->revert();
    return true;
}

/// Tries every value of a record once more, so that each refusal is shown once before the one question.
bool endAllOrGiveUp(const std::vector<Typing*>& typings, const QString& step, bool closes = false)
{
    std::vector<Typing*> refused;
    for (Typing* typing : typings) {
        if (typing->endEdit())
            continue;
        if (!typing->writesRecord()) {
            typing->returnToRefused(); // told why, and nothing to give up: the value is corrected
            return false;
        }
        refused.push_back(typing);
    }
    return mayGiveUp(refused, step, closes);
}

/// The tab page that holds the widget, where another page of its tabs has just been turned to.
struct TurnedAway {
    QTabWidget* tabs;
    QWidget* page;
};

/// Each tab page that holds the widget, from the innermost out.
template <class Visit>
void forEachPageAround(QWidget& widget, Visit visit)
{
    for (QWidget* part = &widget; part->parentWidget(); part = part->parentWidget()) {
        const auto* pages = qobject_cast<QStackedWidget*>(part->parentWidget());
        if (auto* tabs = pages ? qobject_cast<QTabWidget*>(pages->parentWidget()) : nullptr;
            tabs && !visit(*tabs, *part))
            return;
    }
}

std::optional<TurnedAway> turnedAway(QWidget& widget)
{
    std::optional<TurnedAway> turned;
    forEachPageAround(widget, [&turned](QTabWidget& tabs, QWidget& page) {
        if (tabs.indexOf(&page) != tabs.currentIndex())
            turned = TurnedAway{&tabs, &page};
        return !turned;
    });
    return turned;
}

} // namespace

QString screenTitle(const QWidget& widget)
{
    for (const QWidget* part = &widget; part; part = part->parentWidget())
        if (!part->windowTitle().isEmpty() || part->isWindow())
            return part->windowTitle();
    return {};
}

namespace {

/// How a person knows a button: by its caption, else by what a screen reader or its tip says.
QString captionOf(const QAbstractButton& button)
{
    if (std::ranges::any_of(button.text(), [](QChar sign) { return sign.isLetterOrNumber(); }))
        return button.text();
    return button.accessibleName().isEmpty() ? button.toolTip() : button.accessibleName();
}

/// Why a click or a close kept for after a wait was never made.
constexpr const char* endedDuringTheWait =
    "Нажатие не выполнено: программа закрылась, пока ждала, когда другое рабочее место закончит запись в базу данных.";

} // namespace

Unwritten closeUndone(const QWidget& window, const QString& why)
{
    return {.window = screenTitle(window),
            .field = "Закрыть окно",
            .fieldIs = "действие",
            .why = why.isEmpty() ? QString(endedDuringTheWait) : why};
}

Unwritten clickUndone(const QAbstractButton& button)
{
    Unwritten undone{.window = screenTitle(button), .field = captionOf(button), .why = endedDuringTheWait};
    if (!button.isCheckable()) {
        undone.fieldIs = "кнопка";
        return undone;
    }
    const QWidget* around = button.parentWidget();
    while (around && !around->isWindow() && !dynamic_cast<const Editor*>(around))
        around = around->parentWidget();
    const auto* editor = dynamic_cast<const Editor*>(around);
    if (editor)
        undone.field = editor->caption();
    undone.value = button.autoExclusive() && editor ? captionOf(button) : button.isChecked() ? "нет" : "да";
    return undone;
}

bool writesRecords(QWidget& window)
{
    return std::ranges::any_of(typingIn(window, Reach::OwnWindow),
                               [](const Typing* one) { return one->writesRecord(); });
}

bool holdsFocus(const QWidget& widget)
{
    const QWidget* focus = widget.window()->focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus));
}

bool mayGoOn(Typing& typing)
{
    return endAllOrGiveUp({&typing}, "Продолжить");
}

bool finishTyping(QWidget& screen)
{
    return endAllOrGiveUp(typingIn(screen, Reach::OwnWindow), "Продолжить");
}

namespace {

constexpr const char* draft = "holdsADraft";

/// What the drafts of the windows that an end closes hold: noted, since they go as the end's loops return.
std::vector<Unwritten> draftsLost()
{
    std::vector<Unwritten> lost;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->property(draft).toBool() && window->isVisible())
            for (Typing* typing : typingIn(*window, Reach::OwnWindow))
                if (const std::optional<Unwritten> drafted = typing->drafted())
                    lost.push_back(*drafted);
    if (endingUnasked())
        for (const Unwritten& one : lost)
            noteUnwritten(one);
    return lost;
}

} // namespace

void holdsADraft(QWidget& window)
{
    window.setProperty(draft, true);
    for (Typing* typing : typingIn(window, Reach::OwnWindow))
        typing->beginDraft();
}

std::vector<Unwritten> takeOverTyped()
{
    // Beneath a write that waits, a second would be refused: the boxes are taken over once it has ended, but the
    // drafts go with their windows before then.
    if (ShownWait::underWay())
        return draftsLost();
    // Only where the focus is can something be typed and not left: every other box took its value over as it was left,
    // or kept it refused.
    const std::vector<Typing*> tried = typingAtTheFocus(); // and told of a refusal once
    for (Typing* typing : tried)
        typing->commit();
    std::vector<Unwritten> unwritten;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (Typing* typing : typingIn(*window, Reach::OwnWindow)) // each once, by its own window
            if (const std::optional<Unwritten> before = typing->unwritten();
                before && (std::ranges::find(tried, typing) != tried.end() || !typing->commit()))
                unwritten.push_back(typing->unwritten().value_or(*before)); // a refused choice shows the stored one
    for (Unwritten& lost : draftsLost())
        unwritten.push_back(std::move(lost));
    return unwritten;
}

void takeOverBeforeAQuestion()
{
    for (Typing* typing : typingAtTheFocus())
        // A refused value is what the question is about, as when it asks whether to give it up.
        if (const std::optional<Unwritten> left = typing->unwritten(); left && left->why.isEmpty())
            typing->commit();
}

bool mayLeave(QWidget& screen)
{
    // The modeless lists that a screen has opened close with it; what they hold outside a record is no loss.
    std::vector<Typing*> records;
    std::ranges::copy_if(typingIn(screen, Reach::WindowsAbove), std::back_inserter(records),
                         [](Typing* typing) { return typing->writesRecord(); });
    return endAllOrGiveUp(records, "Закрыть окно", true);
}

bool isTurnedAway(QWidget& widget)
{
    return turnedAway(widget).has_value();
}

void settleOnItsPage(QWidget& widget, Typing& typing, std::function<bool()> unsettled)
{
    const std::optional<TurnedAway> turned = turnedAway(widget);
    if (!turned)
        return;
    const auto settle = [&typing, tabs = QPointer(turned->tabs), page = QPointer(turned->page),
                         chosen = turned->tabs->currentIndex(), unsettled = std::move(unsettled)] {
        if (!tabs || !page || tabs->currentWidget() == page || !unsettled())
            return;
        tabs->setCurrentWidget(page);
        if (finishTyping(*page))
            tabs->setCurrentIndex(chosen);
        else
            typing.returnToRefused();
    };
    // Later, as the tabs are still in the middle of their change; the widget's going cancels it.
    QMetaObject::invokeMethod(&widget, settle, Qt::QueuedConnection);
}

void returnTo(QWidget& box)
{
    const QScopedValueRollback returning(returningToRefused, true);
    forEachPageAround(box, [](QTabWidget& tabs, QWidget& page) {
        tabs.setCurrentWidget(&page);
        return true;
    });
    box.setFocus();
    selectTyped(box);
}

bool isReturningToRefused()
{
    return returningToRefused;
}

void selectTyped(QWidget& box)
{
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(&box))
        memo->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&box))
        spin->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(&box); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

AnsweringTyping::AnsweringTyping(QWidget* box) : m_outer(std::exchange(typedInto, box)) {}

AnsweringTyping::~AnsweringTyping()
{
    typedInto = m_outer;
}

QWidget* AnsweringTyping::box()
{
    return typedInto;
}

TypedWrite::TypedWrite(Unwritten what, std::function<void()> write)
    : m_outer(std::exchange(typedWrite, this)), m_what(std::move(what)), m_write(std::move(write))
{}

TypedWrite::~TypedWrite()
{
    typedWrite = m_outer;
}

const TypedWrite* TypedWrite::underWay()
{
    return typedWrite;
}

PromptsAnswered::PromptsAnswered() : m_outer(std::exchange(promptsAnswered, this)) {}

PromptsAnswered::~PromptsAnswered()
{
    promptsAnswered = m_outer;
}

PromptsAnswered* PromptsAnswered::underWay()
{
    return promptsAnswered;
}

void PromptsAnswered::add(QWidget& prompt)
{
    if (prompt.property(draft).toBool())
        return;
    for (Typing* typing : typingIn(prompt, Reach::OwnWindow))
        if (std::optional<Unwritten> answer = typing->answered())
            m_answers.push_back(std::move(*answer));
}

} // namespace tarvel
