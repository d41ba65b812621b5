/*
 * Looks for scanners, asks for the scan options and scans with them, running the search and the
 * scan each behind a wait that the user can cancel. A cancel at the search, the dialog or the scan
 * gives an empty result. ws.lastScan carries the accepted options from one call to the next, where
 * they become the dialog's preset.
 */
#include "screens/scanning.h"

#include "ui/dialog.h"
#include "ui/editor.h"
#include "workstation/workstation.h"

namespace tarvel {
namespace {

QString captionOf(ScanOutput output)
{
    switch (output) {
    case ScanOutput::AllPagesPdf: return "Все страницы в один файл PDF";
    case ScanOutput::AllPagesTiff: return "Все страницы в один файл TIFF";
    case ScanOutput::OnePageJpeg: return "Одна страница в файл JPG";
    case ScanOutput::OnePageTiff: return "Одна страница в файл TIFF";
    }
    // The switch has no default, so a compiler can warn of an enumerator without a caption; a
    // value outside the enum must not get here.
    Q_UNREACHABLE();
}

/// The last scan's options, as far as they still apply.
ScanOptions presetFor(const Workstation& ws, const ScanOffer& offer, const std::vector<Scanner>& scanners)
{
    ScanOptions preset = ws.lastScan.value_or(ScanOptions{.duplex = offer.duplex && !ws.isRelease28()});
    // A remembered scanner that was not found this time gives way to the first one found. front()
    // needs the list to hold at least one.
    if (std::ranges::count(scanners, preset.scanner, &Scanner::id) == 0)
        preset.scanner = scanners.front().id;
    // After a scan to AllPagesPdf, for example, ScanOffer::onePage() has no such output, so the
    // preset falls back to its first, OnePageJpeg.
    if (std::ranges::count(offer.outputs, preset.output) == 0)
        preset.output = offer.outputs.front();
    return preset;
}

std::optional<ScanOptions> fidr(const ScanOptions& preset, const ScanOffer& offer, const std::vector<Scanner>& found)
{
    Choices scanners;
    for (const Scanner& each : found)
        scanners.emplace_back(each.name, each.id);
    Choices outputs;
    for (const ScanOutput each : offer.outputs)
        outputs.emplace_back(captionOf(each), int(each));
    Choices resolutions;
    for (const int each : {100, 150, 200, 300, 600})
        resolutions.emplace_back(QString("%1 dpi").arg(each), each);

    Dialog dialog("fidr", "Параметры сканирования");
    auto& scanner = input("Сканер", preset.scanner).oneOf(scanners);
    auto& dpi = input("Разрешение", preset.dpi).oneOf(resolutions);
    auto& colour = input("Цветное изображение", preset.colour);
    auto& feeder = input("Брать листы из автоподатчика", preset.feeder);
    auto& duplex = input("Сканировать обе стороны листа", preset.duplex);
    auto& output = input("Результат", int(preset.output)).options(outputs, Qt::Vertical).withoutCaption();

    const auto followFeeder = [&] { duplex.setEnabled(feeder.get<bool>()); };
    feeder.onChange(followFeeder);
    // The handler answers later changes only, so the first state of the duplex box is set by hand.
    followFeeder();

    dialog.setContent(VBox{Form{{scanner}, {dpi}, {colour}, {feeder}, {duplex}}, Group{"Результат", VBox{output}}},
                      {dialog.acceptButton("Сканировать"), dialog.closeButton("Отмена")});
    dialog.setPreferredSize(480);
    if (!dialog.run())
        return {};
    return ScanOptions{
        .scanner = scanner.get<QString>(),
        .output = ScanOutput(output.get<int>()),
        .feeder = feeder.get<bool>(),
        .duplex = duplex.get<bool>(),
        .colour = colour.get<bool>(),
        .dpi = dpi.get<int>(),
    };
}

} // namespace

std::optional<ScannedFile> captureScan(Workstation& ws, const ScanOffer& offer)
{
    std::vector<Scanner> scanners;
    // The patience is worked out as the lambda is made, so the work itself does not read ws.
    const auto find = [&, patience = ws.clock.patience(scannerPatience)](std::stop_token stop) {
        scanners = findScanners(stop, patience);
    };
    if (!waitUnlessCancelled("Поиск сканеров…", find))
        return {};

    const auto options = fidr(presetFor(ws, offer, scanners), offer, scanners);
    if (!options)
        return {};
    // Kept before the scan starts, so cancelling there does not cost the user the chosen options.
    ws.lastScan = options;

    QByteArray content;
    const auto scanPages = [&, patience = ws.clock.patience(scannerPatience)](std::stop_token stop) {
        content = scan(*options, stop, patience);
    };
    if (!waitUnlessCancelled("Идёт сканирование…", scanPages))
        return {};
    return ScannedFile{content, extensionOf(options->output)};
}

} // namespace tarvel
