// The floor of the start-up measurement: the least that a Qt program can show.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("Меню");
    window.showMaximized();
    return QApplication::exec();
}
