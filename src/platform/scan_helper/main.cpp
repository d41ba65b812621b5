#include "platform/scanner_helper.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Pages are painted into PDF without a window, so the helper needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return tarvel::runScannerHelper(QGuiApplication::arguments().mid(1));
}
