#pragma once

#include <QPointer>
#include <QWidget>

namespace tarvel {

/// The inside of the main window: a backdrop, and over it the open journals, of which the last one shows.
class Workspace : public QWidget {
public:
    /// How much of the window a page takes.
    enum class Extent { Whole, Designed };

    /// What shows while no page is open.
    void setBackdrop(QWidget* backdrop);

    /// Takes the page over and shows it until it is closed.
    void open(QWidget* page, Extent extent = Extent::Whole);
    /// Closes every page and modeless dialog. False when the user chooses to stay with a value that is not saved.
    bool closeAll();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Page {
        QWidget* widget;
        Extent extent;
    };

    void arrange();

    QPointer<QWidget> m_backdrop;
    std::vector<Page> m_pages;
};

} // namespace tarvel
