#include "ui/messages.h"

#include "core/error.h"
#include "core/system_errors.h"
#include "store/kept_writes.h"
#include "store/pending.h"
#include "store/waiting.h"
#include "ui/layout.h"
#include "ui/theme.h"
#include "ui/typing.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <ranges>

namespace tarvel {

namespace {

/// A record's text can be a megabyte long; a message that quotes it must still fit the screen.
QString shortened(const QString& text)
{
    constexpr qsizetype longest = 1000;
    return text.size() <= longest ? text : text.first(longest / 2) + " … " + text.last(longest / 2);
}

QString shown(const QString& text)
{
    return breakable(shortened(withRussianSystemErrors(text)));
}

QWidget* rootWindow(QWidget* widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

class Notice : public QLabel {
public:
    // It belongs to the root window, since the dialog that raises it often closes at once.
    Notice(const QString& text, QWidget* over) : QLabel(rootWindow(over), Qt::ToolTip)
    {
        setObjectName("notice");
        setAttribute(Qt::WA_DeleteOnClose);
        setTextFormat(Qt::PlainText);
        setText(shown(text));
        fitText(screen()->availableGeometry());
    }

    void showOver(QWidget* over)
    {
        place(over ? over->geometry() : screen()->availableGeometry());
        qApp->installEventFilter(this);
        show();
    }

private:
    /// One line where it is short enough to read at a glance, else wrapped to a readable width within the screen.
    void fitText(const QRect& screenArea)
    {
        ensurePolished();
        const int frame = contentsMargins().left() + contentsMargins().right();
        const int widest = std::min(fontMetrics().averageCharWidth() * 80 + frame, screenArea.width() - 40);
        const int natural = sizeHint().width();
        setWordWrap(natural > widest);
        const int width = std::min(natural, widest);
        resize(width, wordWrap() ? heightForWidth(width) : sizeHint().height());
    }

    void place(const QRect& area)
    {
        int top = area.top() + area.height() / 3;
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other->objectName() != objectName() || !other->isVisible())
                continue;
            if (other->property("text") == text())
                other->close(); // saying it once is enough
            else
                top = std::max(top, other->geometry().bottom() + 8);
        }
        const QRect room = screen()->availableGeometry();
        move(std::clamp(area.center().x() - width() / 2, room.left(), room.right() - width()), top);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Input reaches its window first, so the very event that raised the notice is past that point.
        const bool input = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
        if (input && watched->isWindowType())
            close();
        return false;
    }
};

class MessageBox : public QMessageBox {
public:
    MessageBox(const QString& title, const QString& text, const QIcon& picture) : QMessageBox(frontWindow())
    {
        setObjectName("message");
        markAsMessage(*this);
        setWindowTitle(title);
        setTextFormat(Qt::PlainText);
        setText(shown(text));
        setIconPixmap(picture.pixmap(32, 32));
    }

    // An end that asks nothing shows nothing: nobody is there to answer, and the display may be gone. What was
    // refused is named on standard error at the end.
    int exec() override { return endingUnasked() ? int(QDialog::Rejected) : QMessageBox::exec(); }

protected:
    // The box wraps a long text by itself; a minimum width would hide that from it, so only a short text has one.
    void showEvent(QShowEvent* event) override
    {
        constexpr int narrowest = 240; // or a short text leaves no room for the title
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        label->setMinimumWidth(0);
        if (label->sizeHint().width() < narrowest)
            label->setMinimumWidth(narrowest);
        QMessageBox::showEvent(event);
    }
};

/// The chooser matches names case-blind, so one pattern serves "a.jpg" and "A.JPG".
QString nameFilter(const QString& extensions)
{
    static const QRegularExpression separators("[;,*. ]+");
    const QStringList kinds = extensions.split(separators, Qt::SkipEmptyParts);
    QStringList patterns;
    for (const QString& kind : kinds) {
        const QString extension = kind.toLower();
        patterns << "*." + extension;
        if (extension == u"tiff" || extension == u"tif") // one kind under two names
            patterns << (extension == u"tiff" ? "*.tif" : "*.tiff");
    }
    patterns.removeDuplicates();
    const QString any = "Все файлы (*)";
    return kinds.isEmpty() ? any : QString("%1 (%2);;%3").arg(kinds.join(", "), patterns.join(u' '), any);
}

/// Qt's own chooser rather than the desktop's: its filters are case-blind and it speaks the program's language.
std::optional<QString> chooseIn(QFileDialog& chooser)
{
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFilter(chooser.filter() & ~QDir::CaseSensitive);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return chooser.selectedFiles().constFirst();
}

} // namespace

QString breakable(const QString& text)
{
    constexpr qsizetype longestRun = 40;
    QString result;
    result.reserve(text.size());
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isLetterOrNumber() ? run + 1 : 0;
        if (run > longestRun) {
            result += QChar(0x200B); // a zero-width space
            run = 1;
        }
        result += c;
    }
    return result;
}

void showError(const QString& text)
{
    tellingAFailure(); // counted before it shows, since an end may come over it
    MessageBox box("Ошибка", text, icon("exclamation-triangle", colours::alarm));
    box.setObjectName("error");
    box.exec();
}

void showErrorLater(const QString& text)
{
    static QStringList waiting; // shown or about to be
    if (waiting.contains(text))
        return;
    waiting += text;
    QMetaObject::invokeMethod(
        qApp,
        [text] {
            showError(text);
            waiting.removeOne(text);
        },
        Qt::QueuedConnection);
}

namespace {

/// The windows in the order in which they last had the focus. Between a dialog's closing and the focus coming back,
/// no window is active; one opened then belongs over the window that the user was in, not under the card beneath.
std::vector<QPointer<QWidget>>& lastFocused()
{
    static std::vector<QPointer<QWidget>> windows = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (!now)
                return;
            std::erase_if(lastFocused(),
                          [window = now->window()](const QPointer<QWidget>& each) { return !each || each == window; });
            lastFocused().emplace_back(now->window());
        });
        return std::vector<QPointer<QWidget>>{};
    }();
    return windows;
}

QWidget* activeOrLastFocused()
{
    // Asked first, so that the windows are followed from the first dialog on.
    const std::vector<QPointer<QWidget>>& windows = lastFocused();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (const QPointer<QWidget>& window : std::views::reverse(windows)) {
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

QWidget* frontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* active = activeOrLastFocused();
    for (QWidget* above = active; above && active->isVisible(); above = above->parentWidget()) {
        if (!modal || above == modal)
            return active;
    }
    if (modal)
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

void notice(const QString& text, double seconds)
{
    if (endingUnasked())
        return;
    QWidget* over = frontWindow();
    auto* notice = new Notice(text, over);
    notice->showOver(over);
    // A click meant for what lies under it goes there, and closes it all the same. Told once it is shown: the window
    // system would not hear of it for the window that replaces the one first made.
    notice->windowHandle()->setFlag(Qt::WindowTransparentForInput);
    QTimer::singleShot(int(seconds * 1000), notice, &QWidget::close);
}

void withdrawNotice(const QString& text)
{
    const QString words = shown(text);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == u"notice" && window->isVisible() && window->property("text") == words)
            window->close();
}

void withdrawKeeping()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window);
            box && box->isVisible() && box->text().contains(shown(keptAdvice)))
            box->reject();
}

void warmNotice(const QString& text)
{
    // Painted off screen: what the first showing would load, its style, font and glyphs, stays loaded.
    Notice notice(text, frontWindow());
    QImage image(notice.size(), QImage::Format_RGB32);
    notice.render(&image);
}

void inform(const QString& title, const QString& text)
{
    MessageBox(title, text, icon("info-circle", colours::accent)).exec();
}

void warn(const QString& title, const QString& text)
{
    MessageBox(title, text, icon("exclamation-triangle", colours::alarm)).exec();
}

bool ask(const QString& title, const QString& question)
{
    takeOverBeforeAQuestion();
    MessageBox box(title, question, icon("question-circle", colours::accent));
    const QPushButton* yes = box.addButton("Да", QMessageBox::YesRole);
    box.setDefaultButton(box.addButton("Нет", QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

namespace {

thread_local LeftAsItStood* leftAsItStood = nullptr;

} // namespace

LeftAsItStood::LeftAsItStood()
    : m_outer(std::exchange(leftAsItStood, this)), m_loopLevel(QThread::currentThread()->loopLevel())
{}

LeftAsItStood::~LeftAsItStood()
{
    leftAsItStood = m_outer;
}

bool LeftAsItStood::underWay()
{
    // A dialog that a hook opens is the person's again.
    return leftAsItStood && leftAsItStood->m_loopLevel == QThread::currentThread()->loopLevel();
}

bool attempt(const Action& action)
{
    const std::optional<QString> failure = failureOf(action);
    if (failure && !failure->isEmpty())
        showError(*failure);
    return !failure;
}

std::optional<QString> failureOf(const Action& action)
{
    const Request asked; // its waits show, and it tells
    try {
        action();
        return std::nullopt;
    } catch (const NotSaved& cancelled) {
        if (Request::hasTold())
            return QString();
        Request::tell();
        return cancelled.message();
    } catch (const Cancelled&) {
        return QString();
    } catch (const Busy& busy) {
        // Once: a step within it that was told so and passed over leaves what follows to find the file busy again.
        if (Request::hasTold())
            return QString();
        Request::tell();
        return busy.message();
    } catch (const NotWorkedOut& failure) {
        if (LeftAsItStood::underWay())
            return std::nullopt;
        return failure.message();
    } catch (const Error& error) {
        return error.message();
    } catch (const std::exception& fault) {
        return QString("Действие не выполнено из-за внутренней ошибки программы.\n\n") + fault.what();
    }
}

std::optional<QString> chooseFile(const QString& title, const QString& extensions)
{
    QFileDialog chooser(frontWindow(), title, {}, nameFilter(extensions));
    chooser.setFileMode(QFileDialog::ExistingFile);
    return chooseIn(chooser);
}

std::optional<QString> chooseFolder(const QString& title)
{
    QFileDialog chooser(frontWindow(), title);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    return chooseIn(chooser);
}

} // namespace tarvel
