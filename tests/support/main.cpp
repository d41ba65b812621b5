#include "support/test_scanner.h"
#include "ui/language.h"
#include "ui/theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// The offscreen platform complains of every window that it cannot raise or resize.
void printUnlessNoise(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

/// A test program that ends in the middle of a test, as an `exit` in the code under test would end it, has not passed.
void failAnEndWithinATest()
{
    if (testing::UnitTest::GetInstance()->current_test_info()) {
        std::cerr << "The test program ended within a test.\n";
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    std::atexit(failAnEndWithinATest);

    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("SANE_CONFIG_DIR", runtime.path().toUtf8());
    tarvel::plugIn(tarvel::TestScanner::Working);
    qputenv("TMPDIR", runtime.path().toUtf8());
    // The office suite's profile is kept beside the tests, which spares each of them the making of one.
    qputenv("XDG_CACHE_HOME", QFileInfo(argv[0]).dir().absoluteFilePath("cache").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_SUPPORT_FOLDER "/screen.json");
    qInstallMessageHandler(printUnlessNoise);
    tarvel::preferRussian();
    const QApplication application(argc, argv);
    tarvel::speakRussian();
    QApplication::setQuitOnLastWindowClosed(false);
    tarvel::applyTheme();
    return RUN_ALL_TESTS();
}
