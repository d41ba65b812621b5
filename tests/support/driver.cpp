/*
 * Works the program's windows as a user would: finds widgets by caption, plays clicks and keys on
 * them, and fails the test on notices and messages it did not expect. An event filter on the
 * application adds windows to m_windows as they show, and the last visible one counts as the
 * front. Most actions go through act(), which reports surprises, activates the front window and
 * hands the step to m_stage. answer() and runOver() go to m_stage directly, since an open message
 * box is what they expect. An action whose target is not there throws Missing.
 */
#include "support/driver.h"

#include "support/input.h"
#include "ui/workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QWindow>

namespace tarvel {

namespace {

// Drops the mark of the keyboard shortcut, so "&Save" is found as "Save".
QString plain(QString caption)
{
    return caption.remove(u'&');
}

int tabIndex(const QWidget* widget, const QString& caption)
{
    // Null for a widget that is no tab bar; the loop then never runs and the result is -1.
    const auto* tabs = qobject_cast<const QTabBar*>(widget);
    for (int index = 0; tabs && index < tabs->count(); ++index) {
        if (plain(tabs->tabText(index)) == caption)
            return index;
    }
    return -1;
}

bool isCalled(const QWidget* widget, const QString& caption)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    // The accessible name and the tooltip must match exactly; only button and tab texts are
    // compared without their '&'.
    return widget->accessibleName() == caption || widget->toolTip() == caption
           || (button && plain(button->text()) == caption) || tabIndex(widget, caption) >= 0;
}

QAction& actionCalled(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions) {
        if (plain(action->text()) == text)
            return *action;
    }
    throw Missing("menu item " + text);
}

/// A check box or option answers only near its mark, and a tab bar holds many tabs.
QPoint spotOf(QWidget& widget, const QString& caption)
{
    if (const int tab = tabIndex(&widget, caption); tab >= 0)
        return static_cast<QTabBar&>(widget).tabRect(tab).center();
    return widget.inherits("QAbstractButton") ? QPoint(8, widget.height() / 2) : widget.rect().center();
}

} // namespace

Driver::Driver()
{
    // Needs an existing QApplication. Qt takes the filter off by itself when the Driver is
    // destroyed.
    qApp->installEventFilter(this);
}

Driver::~Driver()
{
    // After a failure or during an exception, leftovers would only bury the first cause. The check
    // must come before closeEverything(), which rejects the very box it looks for.
    if (!testing::Test::HasFailure() && !std::uncaught_exceptions())
        failOnSurprise();
    closeEverything();
}

void Driver::closeEverything()
{
    constexpr int mostWindows = 50;
    // Each round rejects one modal dialog or, with none open, closes all windows. Closing may
    // raise a question, which the next round rejects. The limit ends the loop if dialogs keep
    // coming back.
    for (int round = 0; round < mostWindows && m_stage.isBusy(); ++round) {
        m_stage.play([] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return QApplication::closeAllWindows();
            // The qualified call bypasses any override of done(), so a dialog cannot refuse to
            // close.
            dialog->QDialog::done(QDialog::Rejected);
        });
    }
}

bool Driver::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = event->type() == QEvent::Show ? qobject_cast<QWidget*>(watched) : nullptr;
    if (!widget || !widget->isWindow())
        return false;
    // A notice is noted and removed without entering m_windows, so it never becomes the front
    // window. It is still in its show event here, hence deleteLater().
    if (widget->objectName() == u"notice") {
        m_notices += widget->property("text").toString();
        // Popups and tooltips stay out, so the window beneath them remains the front one.
        widget->deleteLater();
    } else if (widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip) {
        // Entries turn null when their window is destroyed. They are cleared only here, so every
        // loop over the list still checks for null.
        m_windows.removeAll(nullptr);
        m_windows += widget;
    }
    // Never swallows the event; the window must still get its Show.
    return false;
}

void Driver::failOnSurprise()
{
    for (const QString& notice : takeNotices())
        ADD_FAILURE() << "unexpected notice: " << notice.toStdString();
    if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        ADD_FAILURE() << "unexpected message: " << box->text().toStdString();
}

void Driver::act(std::function<void()> action)
{
    // Comes first, so that what the previous step left behind is reported before the next one can
    // hide it.
    failOnSurprise();
    activate(frontWindow());
    m_stage.play(std::move(action));
}

// There is no window manager to hand the focus back when a dialog closes.
void Driver::activate(QWidget& window)
{
    if (!window.isActiveWindow())
        m_stage.play([&window] { window.activateWindow(); });
}

// Unlike act(), this needs no open window, so it can run the code that opens the first one.
void Driver::run(std::function<void()> code)
{
    failOnSurprise();
    m_stage.play(std::move(code));
}

void Driver::menu(const QString& pad, const QString& item)
{
    const QMenuBar* bar = nullptr;
    // Keeps the first menu bar found in a visible window, in the order of the list.
    for (const auto& window : m_windows)
        bar = window && window->isVisible() && !bar ? window->findChild<QMenuBar*>() : bar;
    // trigger() would work even beneath a modal dialog, where a user could not reach the menu.
    if (!bar || QApplication::activeModalWidget())
        throw Missing("usable menu bar");
    QAction& padAction = actionCalled(bar->actions(), pad);
    // An empty item triggers the pad itself; otherwise the pad must have a menu.
    QAction& action = item.isEmpty() ? padAction : actionCalled(padAction.menu()->actions(), item);
    act([&action] { action.trigger(); });
}

QWidget& Driver::frontWindow() const
{
    for (auto window = m_windows.rbegin(); window != m_windows.rend(); ++window) {
        if (*window && (*window)->isVisible())
            return **window;
    }
    throw Missing("open window");
}

QWidget& Driver::screen() const
{
    QWidget& window = frontWindow();
    // A page embedded in a Workspace counts as the screen, so that captions are looked up in it
    // and not in the whole window. Without one the front window is the screen.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (dynamic_cast<Workspace*>(child->parent()) && child->isVisible() && !child->isWindow()
            && child->testAttribute(Qt::WA_DeleteOnClose))
            return *child;
    }
    return window;
}

QString Driver::screenName() const
{
    return screen().objectName();
}

QString Driver::title() const
{
    return screen().windowTitle();
}

void Driver::closeWindow()
{
    act([window = frontWindow().windowHandle()] { clickCloseBox(*window); });
}

void Driver::switchTo(const QString& screenName)
{
    // Walks a copy, because the list grows inside the loop and activating a window may add to it
    // through the event filter.
    for (const QPointer<QWidget>& window : QList(m_windows)) {
        const QWidget* page = window ? window->findChild<QWidget*>(screenName) : nullptr;
        if (window && window->isVisible() && (window->objectName() == screenName || (page && !page->isWindow()))) {
            // Appending the window again makes it the last entry, which frontWindow() finds first.
            m_windows += window;
            return activate(*window);
        }
    }
    throw Missing("screen " + screenName);
}

QList<QWidget*> Driver::find(const QString& caption) const
{
    QWidget& within = screen();
    QList<QWidget*> found;
    for (QWidget* widget : within.findChildren<QWidget*>()) {
        // findChildren also returns the contents of child dialogs; comparing window() keeps those
        // out.
        if (widget->isVisible() && widget->window() == within.window() && isCalled(widget, caption))
            found += widget;
    }
    return found;
}

QWidget& Driver::widget(const QString& caption, int nth) const
{
    // nth counts from 0, and value() gives null when there are fewer matches.
    if (QWidget* found = find(caption).value(nth))
        return *found;
    const auto* box = qobject_cast<QMessageBox*>(&screen());
    throw Missing(QString("\"%1\" on %2 %3").arg(caption, screenName(), box ? box->text() : QString()));
}

void Driver::click(const QString& caption, int nth)
{
    QWidget& target = widget(caption, nth);
    act([&target, caption] { clickOn(target, spotOf(target, caption)); });
}

void Driver::doubleClick(const QString& caption, int nth)
{
    QWidget& target = widget(caption, nth);
    act([&target] { doubleClickOn(target, target.rect().center()); });
}

void Driver::type(const QString& caption, const QString& text, int nth)
{
    QWidget& box = widget(caption, nth);
    // A step of its own, so a message raised by leaving the previous box is reported before the
    // typing starts.
    act([&box] { box.setFocus(Qt::MouseFocusReason); });
    act([&box, text] { typeOver(box, text); });
}

void Driver::fill(const QString& caption, const QString& text, int nth)
{
    type(caption, text, nth);
    // Tab moves the focus on, so whatever the box does on being left happens now.
    press(Qt::Key_Tab);
}

void Driver::choose(const QString& caption, const QString& entry, int nth)
{
    QWidget* target = &widget(caption, nth);
    auto* list = qobject_cast<QComboBox*>(target);
    if (list && !list->isEnabled())
        throw Missing("enabled list " + caption);
    if (list)
        act([list] { list->showPopup(); });
    auto* view = list ? list->view() : qobject_cast<QAbstractItemView*>(target);
    if (!view)
        throw Missing("list " + caption);
    const QAbstractItemModel* model = view->model();
    // Takes the first entry that starts with the text, at any depth of a tree. With "10" listed
    // before "1", asking for "1" picks "10".
    const QModelIndex found =
        model->match(model->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchStartsWith | Qt::MatchRecursive).value(0);
    if (!found.isValid())
        throw Missing(entry + " in " + caption);
    // Not through act(), which would activate the front window while the popup is open.
    m_stage.play([list, view, found] {
        // The entry must be scrolled into view first, or the click would fall outside the
        // viewport.
        view->scrollTo(found);
        if (!list)
            return clickOn(*view->viewport(), view->visualRect(found).center());
        view->setCurrentIndex(found);
        // Return in the popup makes the combo box take the current entry and close.
        QTest::keyPress(view, Qt::Key_Return);
    });
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the window, and Qt passes it on to the widget with the focus.
    act([window = frontWindow().windowHandle(), key, modifiers] { QTest::keyPress(window, key, modifiers); });
}

void Driver::typeOn(const QString& text)
{
    QWidget* focus = frontWindow().focusWidget();
    if (!focus)
        throw Missing("box with the keyboard");
    act([focus, text] { QTest::keyClicks(focus, text); });
}

void Driver::chooseFile(const QString& path)
{
    auto* chooser = qobject_cast<QFileDialog*>(&frontWindow());
    if (!chooser)
        throw Missing("file chooser");
    act([chooser, path] {
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog hides accept() as protected. It is virtual, so the call through QDialog
        // still runs the file dialog's own version.
        static_cast<QDialog*>(chooser)->accept();
    });
}

bool Driver::sees(const QString& caption) const
{
    const QList<QLabel*> labels = screen().findChildren<QLabel*>();
    return !find(caption).isEmpty() || std::ranges::any_of(labels, [&](const QLabel* label) {
        return label->isVisible() && label->text() == caption;
    });
}

bool Driver::canUse(const QString& caption, int nth) const
{
    const QWidget& target = widget(caption, nth);
    // A widget without a readOnly property yields false here and counts as writable.
    return target.isEnabled() && !target.property("readOnly").toBool();
}

QString Driver::text(const QString& caption, int nth) const
{
    const QWidget& box = widget(caption, nth);
    // The first property the widget has wins: plainText for text editors, currentText for combo
    // boxes, text for line edits, spin boxes and buttons.
    for (const char* property : {"plainText", "currentText", "text"}) {
        if (box.property(property).isValid())
            return box.property(property).toString();
    }
    throw Missing("text in " + caption);
}

bool Driver::isChecked(const QString& caption, int nth) const
{
    return widget(caption, nth).property("checked").toBool();
}

void Driver::expectNotice(const QString& part)
{
    const auto found = std::ranges::find_if(m_notices, [&](const QString& notice) { return notice.contains(part); });
    if (found == m_notices.end())
        ADD_FAILURE() << "no notice with: " << part.toStdString();
    else
        m_notices.erase(found);
}

void Driver::answer(const QString& part, const QString& button)
{
    auto* box = qobject_cast<QMessageBox*>(&frontWindow());
    if (!box)
        throw Missing("message box with: " + part);
    EXPECT_THAT(box->text(), Mentions(part));
    // "OK" stands for the only button of a box, whatever its caption; otherwise the caption
    // decides.
    QWidget* target = button == u"OK" && box->buttons().size() == 1 ? box->buttons().first() : &widget(button);
    m_stage.play([target] { clickOn(*target, target->rect().center()); });
}

// Leaves the box open and plays the code while it is up.
void Driver::runOver(const QString& part, std::function<void()> code)
{
    auto* box = qobject_cast<QMessageBox*>(&frontWindow());
    if (!box)
        throw Missing("message box with: " + part);
    EXPECT_THAT(box->text(), Mentions(part));
    m_stage.play(std::move(code));
}

void Driver::screenshot(const QString& path) const
{
    QPixmap picture(frontWindow().screen()->size());
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    // Each window is painted in the centre, in the order of the list, so the latest lies on top as
    // it would for the user.
    for (const auto& window : m_windows) {
        if (window && window->isVisible()) {
            const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), picture.rect());
            painter.fillRect(place.adjusted(-2, -2, 2, 2), Qt::darkGray);
            painter.drawPixmap(place, window->grab());
        }
    }
    painter.end();
    EXPECT_TRUE(picture.save(path));
}

} // namespace tarvel
