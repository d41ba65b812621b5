/*
 * Runs scans on SANE's test device through the separate helper program and checks pictures, PDF
 * pages, error messages and recovery. What the device does is switched with plugIn, so in the
 * failure test the order of steps matters: each state holds until the next call. Two tests look
 * past the scans themselves: one at how the helper overrides a thread function for the drivers,
 * the other at the signs that keep a busy helper from being taken for a dead one.
 */
#include "platform/scanner.h"

#include "core/error.h"
#include "platform/file_store.h"
#include "platform/signs_of_life.h"
#include "support/printing.h"
#include "support/test_scanner.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace tarvel {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Ten pages of the test device, each put into the file, take a while on a loaded machine: the patience with a
/// silent scanner is tested on its own.
constexpr std::chrono::minutes patientEnough{5};

TEST(Scanning, GivesPicturesOfTheWholePage)
{
    const struct {
        ScanOutput output;
        bool feeder;
        bool colour;
        QByteArray format;
        int pages;
    } cases[] = {
        {ScanOutput::AllPagesTiff, true, true, "tiff", 10},
        {ScanOutput::AllPagesTiff, false, false, "tiff", 1},
        {ScanOutput::OnePageTiff, true, false, "tiff", 1},
        {ScanOutput::OnePageJpeg, true, true, "jpeg", 1},
    };
    for (const auto& each : cases) {
        // The last option is the resolution: 127 dots an inch are 127 / 0.0254 = 5000 dots a
        // metre, a whole number that can be compared exactly below.
        QByteArray content =
            scan({findScanners().at(0).id, each.output, each.feeder, true, each.colour, 127}, {}, patientEnough);
        // The buffer only points at the bytes, so the content has to outlive the reader.
        QBuffer buffer(&content);
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), each.format);
        EXPECT_EQ(reader.imageCount(), each.pages);
        // Pages count from 0. Reading the last one shows that the file is whole to its end, not
        // just that its directory names enough pages.
        reader.jumpToImage(each.pages - 1);
        const QImage last = reader.read();
        EXPECT_EQ(last.size(), QSize(1000, 1000));
        EXPECT_EQ(last.dotsPerMeterX(), 5000);
        EXPECT_EQ(last.allGray(), !each.colour);
    }
}

TEST(Scanning, PutsTheFeedersPagesIntoOnePdfOfTheirSize)
{
    const QTemporaryDir folder;
    writeWhole(folder.filePath("scan.pdf"), scan({.scanner = "test:0", .feeder = true}, {}, patientEnough));

    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {folder.filePath("scan.pdf")});
    ASSERT_TRUE(pdfinfo.waitForFinished());
    // The page is 200 mm wide, as 1000 dots at 127 to the inch are: 200 / 25.4 * 72 is about 567
    // points.
    EXPECT_THAT(pdfinfo.readAll().toStdString(),
                AllOf(ContainsRegex("Pages: +10\n"), ContainsRegex("Page size: +567 x 567")));
}

TEST(Scanning, ADriversThreadIsCancelledOnlyWhereItWaits)
{
    // The test device's reader asks for it at each page, as a driver may.
    int afterwards = -1;
    // A thread of its own keeps the test's main thread unchanged. Each call hands back the type
    // set before it, so the second tells what the first achieved: deferred means that the
    // asynchronous request was not obeyed.
    std::thread([&] {
        int before = -1;
        pthread_setcanceltype(PTHREAD_CANCEL_ASYNCHRONOUS, &before);
        pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &afterwards);
    }).join();
    EXPECT_EQ(afterwards, PTHREAD_CANCEL_DEFERRED);

    // The drivers, loaded by SANE, find the helper's own call before the library's.
    QProcess symbols;
    // Libraries loaded at run time can bind to the program's function only if it is in the dynamic
    // symbol table; "T" in nm's output marks it as defined there and exported.
    symbols.start(
        "nm", {"--dynamic", "--defined-only", QDir(QCoreApplication::applicationDirPath()).filePath("tarvel-scan")});
    ASSERT_TRUE(symbols.waitForFinished());
    EXPECT_THAT(symbols.readAll().toStdString(), ContainsRegex(" T pthread_setcanceltype\n"));
}

TEST(Scanning, SaysWhyItFailedAndWorksAgainAfterwards)
{
    using namespace std::chrono_literals;
    const ScanOptions options{.scanner = "test:0", .feeder = true};

    plugIn(TestScanner::Absent);
    EXPECT_THAT([] { findScanners(); }, ThrowsMessage<Error>(HasSubstr("не найден")));
    EXPECT_THAT([] { scan({"test:unplugged"}); }, ThrowsMessage<Error>(HasSubstr("недоступен")));

    plugIn(TestScanner::Jammed);
    EXPECT_THAT([&] { scan(options); }, ThrowsMessage<Error>(HasSubstr("замялась")));

    plugIn(TestScanner::Silent);
    EXPECT_THAT([&] { scan(options, {}, 100ms); }, ThrowsMessage<Error>(HasSubstr("не отвечает")));
    EXPECT_THAT([&] { findScanners({}, {}); }, ThrowsMessage<Error>(HasSubstr("не отвечает")));

    plugIn(TestScanner::Working);
    std::stop_source stop;
    // The stop is asked before the scan begins, so a working scanner must not get as far as a
    // result.
    stop.request_stop();
    EXPECT_THAT([&] { scan(options, stop.get_token()); }, ThrowsMessage<Error>(HasSubstr("прервано")));

    EXPECT_TRUE(scan(options).startsWith("%PDF")) << "nothing of the silent scanner is left to hold this one up";
    // Lists the libraries mapped into this very process, after it has been through all the scans
    // above.
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libsane")) << "a driver runs only in the helper, which can be killed";
}

TEST(Scanning, TellsThatTheHelperLivesAllThroughItsOwnWork)
{
    std::mutex mutex;
    std::condition_variable told;
    int signs = 0;
    // The callback uses the mutex, the condition and the counter, so they are declared first and
    // outlive it.
    const SignsOfLife pulse([&] {
        const std::lock_guard lock(mutex);
        ++signs;
        told.notify_all();
    });
    const auto signsSoFar = [&] {
        const std::lock_guard lock(mutex);
        return signs;
    };

    pulse();
    EXPECT_EQ(signsSoFar(), 1) << "a sign of the scanner's is told at once";
    {
        const SignsOfLife::Working working = pulse.throughOwnWork();
        // Declared after the working guard and so released before it: a sign waiting for this
        // mutex can finish when the guard ends.
        std::unique_lock lock(mutex);
        // One sign has been told already, so three more must come with nobody calling pulse. The
        // wait gives up the mutex meanwhile, which lets the callback count.
        told.wait(lock, [&] { return signs >= 4; }); // work that would outlast any patience
    }
    EXPECT_GE(signsSoFar(), 4);
}

} // namespace
} // namespace tarvel
