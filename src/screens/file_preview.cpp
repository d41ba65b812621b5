/*
 * Shows a file one page at a time, scaled to the room there is. A new path and both arrows lead to
 * `turnTo`, which reads the page, sets the pager and ends in `fitPage`. A resize goes to `fitPage`
 * alone, which scales the kept page anew without reading the file. `showFileLarger` puts the same
 * widget into a dialog.
 */
#include "screens/file_preview.h"

#include "office/page_image.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace tarvel {
namespace {

/// Enough for any screen; a 600 dpi scan is not worth decoding whole.
constexpr QSize largestPage{2000, 2000};

// Asked once no page could be read. The empty path is tested first; a folder counts as not found,
// since `isFile` is false for it.
QString whyBlank(const QString& path)
{
    if (path.isEmpty())
        return "Нет изображения";
    return QFileInfo(path).isFile() ? "Этот файл нельзя показать здесь" : "Файл не найден";
}

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name)
{
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

} // namespace

FilePreview::FilePreview(Fit fit, QWidget* parent)
    : QWidget(parent), m_fit(fit), m_area(new QScrollArea), m_picture(new QLabel), m_pager(new QWidget),
      m_previous(arrowButton(Qt::LeftArrow, "Предыдущая страница")), m_position(new QLabel),
      m_next(arrowButton(Qt::RightArrow, "Следующая страница"))
{
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setStyleSheet(QString("background: %1; color: %2").arg(colours::line.name(), colours::muted.name()));
    m_area->setWidget(m_picture);
    m_area->setAccessibleName("Изображение");
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By width, the bar is always there, so that the viewport's width does not depend on the
    // page's height; a bar that came and went would resize the viewport and fit the page again.
    m_area->setVerticalScrollBarPolicy(fit == Fit::Width ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_area->setFocusPolicy(fit == Fit::Width ? Qt::StrongFocus : Qt::NoFocus);
    m_area->viewport()->installEventFilter(this);

    auto* pager = new QHBoxLayout(m_pager);
    pager->setContentsMargins({});
    pager->addWidget(m_previous);
    pager->addWidget(m_position);
    pager->addWidget(m_next);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_area, 1);
    layout->addWidget(m_pager, 0, Qt::AlignHCenter);

    // `turnTo` does not check its index: the arrows are disabled at either end, which keeps it in
    // range.
    connect(m_previous, &QToolButton::clicked, this, [this] { turnTo(m_index - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { turnTo(m_index + 1); });
    turnTo(0);
}

void FilePreview::showFile(const QString& path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    // The time is compared as well as the path, so a file replaced under the same name is read
    // again from its first page.
    if (path == m_path && modified == m_modified)
        return;
    m_path = path;
    m_modified = modified;
    turnTo(0);
}

bool FilePreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitPage();
    else if (event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked();
    return QWidget::eventFilter(watched, event);
}

void FilePreview::turnTo(int index)
{
    const auto [image, pageCount] = office::readPage(m_path, index, largestPage);
    m_index = index;
    m_page = image;
    m_pager->setVisible(pageCount > 1);
    // The index counts from 0. At index 0 of 3 pages the label says 1 of 3, the left arrow is off,
    // and the right one is on because 1 < 3.
    m_position->setText(QString("Страница %1 из %2").arg(index + 1).arg(pageCount));
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < pageCount);
    m_area->verticalScrollBar()->setValue(0);
    // A QLabel holds either text or a pixmap, so this drops the previous picture; `fitPage` then
    // sets no pixmap while the page is null.
    if (m_page.isNull())
        m_picture->setText(whyBlank(m_path));
    fitPage();
}

void FilePreview::fitPage()
{
    QSize room = m_area->viewport()->size();
    if (!m_page.isNull() && !room.isEmpty()) {
        if (m_fit == Fit::Width)
            room.setHeight(std::max(room.height(), room.width() * m_page.height() / m_page.width()));
        // Scaled in device pixels, then marked with the ratio: at 1.5, a room of 900 x 1260 takes
        // an image of up to 1350 x 1890, drawn sharp at the size of the room.
        QImage scaled = m_page.scaled(room * devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatio());
        m_picture->setPixmap(QPixmap::fromImage(scaled));
    }
    // The scroll area does not resize its widget by itself, so the label is sized here, with a
    // picture or with text.
    m_picture->resize(room);
}

void showFileLarger(const QString& screenName, const QString& description, const QString& path,
                    const std::function<void()>& openOutside)
{
    Dialog dialog(screenName, description.isEmpty() ? "Просмотр изображения" : description);
    auto* preview = new FilePreview(FilePreview::Fit::Width);
    preview->showFile(path);
    // Known only after `showFile`, which has read the page by the time it returns. Testing
    // `openOutside` keeps the button from calling an empty function.
    const bool needsOtherProgram = preview->page().isNull() && openOutside && QFileInfo(path).isFile();
    dialog.setContent(VBox{Item(preview).stretched()},
                      {button("Открыть в другой программе", [&] { openOutside(); }).shownIf(needsOtherProgram),
                       Stretch{}, dialog.closeButton()});
    dialog.setPreferredSize(980, 1000);
    dialog.run();
}

} // namespace tarvel
