#pragma once

#include <QDateTime>
#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;

namespace tarvel {

/// Shows a picture, TIFF or PDF file a page at a time, in its own proportions.
class FilePreview : public QWidget {
    Q_OBJECT

public:
    enum class Fit { WholePage, Width };

    explicit FilePreview(Fit fit = Fit::WholePage, QWidget* parent = nullptr);

    /// An empty path clears the preview. A file that is missing or is no picture is said to be so, in its place.
    /// The file that is shown already stays on its page, unless it has been replaced.
    void showFile(const QString& path);
    /// Null while nothing is shown.
    const QImage& page() const { return m_page; }

    QSize sizeHint() const override { return {420, 360}; }

signals:
    void doubleClicked();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void turnTo(int index);
    void fitPage();

    Fit m_fit;
    QString m_path;
    QDateTime m_modified;
    int m_index = 0;
    QImage m_page;

    QScrollArea* m_area;
    QLabel* m_picture;
    QWidget* m_pager;
    QToolButton* m_previous;
    QLabel* m_position;
    QToolButton* m_next;
};

/// A file in a window of its own, as wide as it goes, under the screen's name and the file's description. A file that
/// cannot be shown here gets "Открыть в другой программе", which runs `openOutside`; none without it.
void showFileLarger(const QString& screenName, const QString& description, const QString& path,
                    const std::function<void()>& openOutside = {});

} // namespace tarvel
