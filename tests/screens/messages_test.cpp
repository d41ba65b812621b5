/*
 * Shows message boxes, notices and file choosers and checks that their text is whole, on the
 * screen and in Russian. A test opens the window inside user.run, examines the widgets themselves,
 * and then answers, clicks or expects the notice by its text. The two tests of layout share one
 * list of texts, from a single word to a thousand letters without a break, and one measuring
 * helper.
 */
#include "support/screen_test.h"
#include "ui/messages.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

namespace tarvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Le;
using testing::UnorderedElementsAre;

class Messages : public ScreenTest {
protected:
    /// Fails unless the label's text, wrapped as the label wraps it, fits the label, which fits its window and the
    /// screen.
    static void expectWholeText(const QLabel& label, const QString& text)
    {
        // The text is laid out in the label's inner width with height to spare, so the result is
        // the height it really needs. A word that cannot be wrapped comes out wider than the room,
        // which the check of the width catches.
        const QRect room = label.contentsRect();
        const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 100'000),
                                                              Qt::TextWordWrap | Qt::AlignLeft, text);
        EXPECT_THAT(needed.width(), Le(room.width())) << text.toStdString();
        EXPECT_THAT(needed.height(), Le(room.height())) << text.toStdString();
        // The label may be a child, as in a message box, or the window itself, as in a notice;
        // mapping to window() serves both, giving the origin for the latter.
        const QRect place(label.mapTo(label.window(), QPoint()), label.size());
        EXPECT_TRUE(label.window()->rect().contains(place)) << text.toStdString();
        EXPECT_TRUE(label.screen()->availableGeometry().contains(label.window()->geometry())) << text.toStdString();
    }

    // Gives a long path without a space to wrap at: 60 folders of six characters make 360 between
    // the fixed ends.
    static QString path(int folders) { return "/home/user/" + QString("папка/").repeated(folders) + "lusam.dbc"; }

    const QStringList texts{
        "Готово.",
        "Резервная копия не создана. Прежняя копия, если она была, не изменена.\n\nНе удалось скопировать файл "
            + path(4) + ": на диске нет места.",
        "Письмо не отправлено: сервер отказал в приёме (550 5.1.1 mailbox unavailable).",
        "Файл не открыт: " + path(60),
        QString("Длинная строка записи без переносов, ").repeated(120),
        "Файл не найден: " + QString(1000, u'ж'), // a name that another program stored
    };
};

TEST_F(Messages, BoxShowsItsWholeTextWithinTheScreen)
{
    for (const QString& text : texts) {
        user.run([&] { warn("Резервное копирование", text); });
        // The cast to a reference throws if the screen is some other window, so the test fails
        // here and not on a null pointer.
        const auto& box = dynamic_cast<QMessageBox&>(user.screen());
        // "qt_msgbox_label" is the name that Qt itself gives to the label with the box's text. The
        // text measured is the box's own, so that characters put in on the way to the label would
        // count.
        expectWholeText(*box.findChild<QLabel*>("qt_msgbox_label"), box.text());
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "so that no window manager can maximise it";
        user.answer(text.left(20));
    }
}

TEST_F(Messages, NoticeShowsItsWholeTextWithinTheScreen)
{
    for (const QString& text : texts) {
        // The notice is examined inside the run, straight after it is asked for, while it is still
        // up.
        user.run([&] {
            notice(text);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // Notices may also exist hidden, and those have no place on the screen to check.
                if (window->objectName() != u"notice" || !window->isVisible())
                    continue;
                expectWholeText(dynamic_cast<QLabel&>(*window), window->property("text").toString());
                // Over a grid, it would take the click on the row under it.
                EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
            }
        });
        user.expectNotice(text.left(20));
    }
}

// Warmed while a list's scan runs: whatever the scan finds, nothing of it may show or close what is shown.
TEST_F(Messages, WarmingANoticeShowsNothingAndClosesNoneShown)
{
    // One warming repeats the text on show, which must stay up; the other has a new text, which
    // must not appear.
    user.run([] {
        notice("Осталось записей");
        warmNotice("Осталось записей");
        warmNotice("Другая");
        QStringList notices;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"notice" && window->isVisible())
                notices << window->property("text").toString();
            // Asked of hidden windows as well: warming may not leave even an unseen one with this
            // text.
            EXPECT_NE(window->property("text").toString(), "Другая");
        }
        EXPECT_THAT(notices, ElementsAre("Осталось записей"));
    });
    user.expectNotice("Осталось записей");
}

TEST_F(Messages, SystemErrorsInThemAreRussian)
{
    // The folder "нет" does not exist, so opening fails with the system's own error, whose wording
    // is then checked inside the message.
    QFile missing(folder.filePath("нет/такого"));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    user.run([&] { warn("Файл", "Не удалось прочитать файл: " + missing.errorString()); });
    user.answer("Не удалось прочитать файл: нет такого файла или папки");
}

// The tests run in an English environment, as a workstation may.
TEST_F(Messages, QtsOwnDialogsAndDatesAreRussian)
{
    EXPECT_EQ(QLocale().name(), "ru_RU");
    EXPECT_EQ(QLocale::system().name(), "ru_RU") << "the file chooser dates its files in the system's locale";
    // The box need not be shown: its standard button gets its caption from Qt's translation when
    // it is made.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Отмена");
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(folder.path())), "Папка");

    user.run([] { chooseFolder("Папка"); });
    // The captions are read from push buttons inside the window, so this also needs Qt's own
    // chooser; a native dialog would have none. The "&" marks the shortcut letter and is part of
    // the text.
    QStringList captions;
    for (const QPushButton* button : user.screen().findChildren<QPushButton*>())
        captions << button->text();
    EXPECT_THAT(captions, Contains("&Выбрать"));
    EXPECT_THAT(captions, Contains("Отмена"));
    user.click("Отмена");
}

TEST_F(Messages, FileChooserMatchesExtensionsInAnyCaseAndTifAsTiff)
{
    // The last two must be left out: "e.pdf.txt" ends in another extension, and "f.jpeg" is not
    // covered by JPG.
    for (const QString name : {"a.JPG", "b.Jpg", "c.tif", "d.TIFF", "e.pdf.txt", "f.jpeg"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    user.run([] { chooseFile("Выбор файла", "JPG;TIFF"); });
    const auto& chooser = dynamic_cast<QFileDialog&>(user.screen());
    EXPECT_THAT(chooser.nameFilters(), ElementsAre("JPG, TIFF (*.jpg *.tiff *.tif)", "Все файлы (*)"));

    // Takes the patterns out of the filter's caption, here "*.jpg", "*.tiff" and "*.tif", and
    // lists the folder by them with the chooser's own flags. QDir ignores case unless those flags
    // include CaseSensitive, which is how "*.jpg" finds "a.JPG".
    static const QRegularExpression inParentheses(R"(\((.*)\))");
    const QStringList patterns = inParentheses.match(chooser.selectedNameFilter()).captured(1).split(u' ');
    EXPECT_THAT(QDir(folder.path()).entryList(patterns, chooser.filter() | QDir::Files),
                UnorderedElementsAre("a.JPG", "b.Jpg", "c.tif", "d.TIFF"));
    user.click("Отмена");
}

} // namespace
} // namespace tarvel
