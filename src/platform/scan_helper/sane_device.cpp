/*
 * Drives a scanner through SANE, from listing devices to decoded pages. A SaneLibrary has to live
 * before any SaneDevice is opened and until it is closed. On a device, prepare() comes before
 * nextPage(), because it settles the resolution that each page is marked with. With a feeder,
 * nextPage() can be repeated until it returns nothing; other failures leave as an Error through
 * check().
 */
#include "platform/scan_helper/sane_device.h"

#include "core/error.h"

#include <QRegularExpression>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <span>

namespace tarvel {
namespace {

QString explained(SANE_Status status)
{
    switch (status) {
    case SANE_STATUS_JAMMED: return "В сканере замялась бумага.";
    case SANE_STATUS_NO_DOCS: return "В лотке сканера нет бумаги.";
    case SANE_STATUS_COVER_OPEN: return "Открыта крышка сканера.";
    case SANE_STATUS_DEVICE_BUSY: return "Сканер занят.";
    case SANE_STATUS_ACCESS_DENIED: return "Нет доступа к сканеру.";
    case SANE_STATUS_CANCELLED: return "Сканирование прервано.";
    case SANE_STATUS_IO_ERROR: return "Нет связи со сканером.";
    case SANE_STATUS_INVAL: return "Сканер недоступен или не принял параметры сканирования.";
    default: return "Ошибка сканера: " + QString::fromUtf8(sane_strstatus(status));
    }
}

// The end of a page and an empty feeder are not GOOD either, so nextPage() looks for them before
// it calls this.
void check(SANE_Status status)
{
    if (status != SANE_STATUS_GOOD)
        throw Error(explained(status));
}

/// One setting of a device. Drivers differ in which they have, and setting an absent one does nothing.
class Option {
public:
    // The search starts at 1, since option 0 of a SANE device holds the number of options.
    // Inactive options are passed over. If none fits, m_option stays null, which the other methods
    // take as an absent setting.
    Option(SANE_Handle device, QByteArrayView name) : m_device(device)
    {
        while (const auto* option = sane_get_option_descriptor(device, ++m_index)) {
            if (option->name && name == option->name && SANE_OPTION_IS_ACTIVE(option->cap)) {
                m_option = option;
                return;
            }
        }
    }

    /// Takes the first of the choices that matches a pattern, and tells whether there was one.
    bool choose(const QString& pattern)
    {
        if (!constrainedBy(SANE_CONSTRAINT_STRING_LIST))
            return false;
        const QRegularExpression wanted(pattern, QRegularExpression::CaseInsensitiveOption);
        for (const auto* choice = m_option->constraint.string_list; *choice; ++choice) {
            if (wanted.match(QString::fromUtf8(*choice)).hasMatch()) {
                // SANE expects a buffer of the option's full size, not just of the text's length:
                // \"Gray\" for an option of 10 bytes is padded with zeros to 10.
                QByteArray text = QByteArray(*choice).leftJustified(m_option->size, '\0');
                set(text.data());
                return true;
            }
        }
        return false;
    }

    void setNearest(int number)
    {
        if (!holdsWord())
            return;
        // Fixed-point options count in 1/65536, and so do their limits, so the number is converted
        // before it is compared: 300 becomes 19660800.
        SANE_Word word = m_option->type == SANE_TYPE_FIXED ? SANE_FIX(number) : number;
        if (constrainedBy(SANE_CONSTRAINT_RANGE)) {
            word = std::clamp(word, m_option->constraint.range->min, m_option->constraint.range->max);
        } else if (constrainedBy(SANE_CONSTRAINT_WORD_LIST) && m_option->constraint.word_list[0] > 0) {
            // The first word of the list is the count of those after it. Asked for 300 where 75,
            // 150 and 600 are allowed, the distances are 225, 150 and 300, so 150 is taken; on a
            // tie the earlier entry wins.
            const std::span allowed(m_option->constraint.word_list + 1, m_option->constraint.word_list[0]);
            word = std::ranges::min(allowed, {}, [&](SANE_Word each) { return std::abs(each - word); });
        }
        set(&word);
    }

    void setLimit(SANE_Word SANE_Range::* limit)
    {
        if (holdsWord() && constrainedBy(SANE_CONSTRAINT_RANGE)) {
            SANE_Word word = m_option->constraint.range->*limit;
            set(&word);
        }
    }

    double number() const
    {
        SANE_Word word = 0;
        if (!holdsWord())
            return 0;
        check(sane_control_option(m_device, m_index, SANE_ACTION_GET_VALUE, &word, nullptr));
        return m_option->type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : word;
    }

private:
    bool constrainedBy(SANE_Constraint_Type type) const { return m_option && m_option->constraint_type == type; }
    // Options that hold an array of words are left out by the size test, since reading one into a
    // single word would write past it. A boolean passes, which lets setNearest() switch it with 0
    // or 1.
    bool holdsWord() const
    {
        return m_option && m_option->type != SANE_TYPE_STRING && m_option->size == sizeof(SANE_Word);
    }

    // Callers must have found the option first: m_option is read here without a test.
    void set(void* value)
    {
        if (SANE_OPTION_IS_SETTABLE(m_option->cap))
            check(sane_control_option(m_device, m_index, SANE_ACTION_SET_VALUE, value, nullptr));
    }

    SANE_Handle m_device;
    SANE_Int m_index = 0;
    const SANE_Option_Descriptor* m_option = nullptr;
};

/// Drivers name their sources freely, and keep duplex either among them or in one of two other options.
bool chooseSource(SANE_Handle device, const ScanOptions& options)
{
    Option source(device, SANE_NAME_SCAN_SOURCE);
    if (options.feeder && options.duplex && source.choose("duplex"))
        return true;
    // The lookahead turns down names with \"duplex\" or \"back\" anywhere in them: \"ADF Front\"
    // fits, \"ADF Duplex\" does not. Duplex is then set either way, so that a device whose default
    // is two-sided is switched to one side when that is asked for.
    if (options.feeder && source.choose("^(?!.*(duplex|back)).*(adf|feeder)")) {
        Option(device, "duplex").setNearest(options.duplex);
        Option(device, "adf-mode").choose(options.duplex ? "duplex" : "simplex");
        return true;
    }
    // Reached, too, when a feeder was asked for but no source fits; the false result tells the
    // caller.
    source.choose("flatbed|normal|document table");
    return false;
}

QImage::Format imageFormat(const SANE_Parameters& frame)
{
    if (frame.format == SANE_FRAME_RGB && frame.depth == 8)
        return QImage::Format_RGB888;
    if (frame.format == SANE_FRAME_GRAY && frame.depth == 8)
        return QImage::Format_Grayscale8;
    if (frame.format == SANE_FRAME_GRAY && frame.depth == 1)
        return QImage::Format_Mono;
    throw Error("Сканер передаёт изображение в неподдерживаемом формате.");
}

QImage decode(const SANE_Parameters& frame, const QByteArray& bytes)
{
    // A feeder learns the length of a sheet only as it passes, so the lines are counted here.
    const int lines = frame.bytes_per_line > 0 ? int(bytes.size() / frame.bytes_per_line) : 0;
    // The view borrows the bytes without copying them, so both returns below make an image of its
    // own. The driver's line length is passed because rows may be padded. An unfinished last line
    // is dropped: 8700000 bytes at 2480 a line give 3508 lines, with 160 bytes left over.
    QImage view(reinterpret_cast<const uchar*>(bytes.constData()), frame.pixels_per_line, lines, frame.bytes_per_line,
                imageFormat(frame));
    if (view.isNull())
        throw Error("Сканер не передал изображение.");
    if (view.format() != QImage::Format_Mono)
        return view.copy();
    // In SANE's one-bit images a set bit is black.
    view.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    return view.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

SaneLibrary::SaneLibrary()
{
    check(sane_init(nullptr, nullptr));
}

SaneLibrary::~SaneLibrary()
{
    sane_exit();
}

std::vector<Scanner> SaneLibrary::scanners() const
{
    const SANE_Device** device = nullptr;
    check(sane_get_devices(&device, SANE_FALSE));
    std::vector<Scanner> scanners;
    for (; *device; ++device) {
        const QString id = QString::fromUtf8((*device)->name);
        scanners.push_back({id, QString("%1 %2 (%3)").arg((*device)->vendor, (*device)->model, id)});
    }
    return scanners;
}

// The unnamed library parameter is there only to make the caller show that SANE has been started.
SaneDevice::SaneDevice(const SaneLibrary&, const QString& id)
{
    check(sane_open(id.toUtf8().constData(), &m_handle));
}

SaneDevice::~SaneDevice()
{
    // Ends a scan that a throwing pulse may have left halfway, before the handle goes.
    sane_cancel(m_handle);
    sane_close(m_handle);
}

bool SaneDevice::prepare(const ScanOptions& options)
{
    // The source comes first, since the limits of the other options depend on it.
    const bool feeding = chooseSource(m_handle, options);
    // Each Option is looked up afresh after the setting before it, as a change can activate others
    // or move their limits. The grey pattern is anchored: it takes \"Gray\", \"True Gray\" and
    // \"Grayscale\", but not a longer name that merely contains one.
    Option(m_handle, SANE_NAME_SCAN_MODE).choose(options.colour ? "colou?r" : "^(true )?gr[ae]y(scale)?$");
    Option(m_handle, SANE_NAME_BIT_DEPTH).setNearest(8);
    Option(m_handle, SANE_NAME_SCAN_RESOLUTION).setNearest(options.dpi);
    for (const char* name : {SANE_NAME_SCAN_TL_X, SANE_NAME_SCAN_TL_Y})
        Option(m_handle, name).setLimit(&SANE_Range::min);
    for (const char* name : {SANE_NAME_SCAN_BR_X, SANE_NAME_SCAN_BR_Y})
        Option(m_handle, name).setLimit(&SANE_Range::max);

    // The resolution is read back because the device may have taken another than was asked for.
    // Marking a 150 dpi scan as 300 would halve the size of the page in print.
    const double dpi = Option(m_handle, SANE_NAME_SCAN_RESOLUTION).number();
    m_dpi = dpi > 0 ? dpi : options.dpi;
    return feeding;
}

std::optional<QImage> SaneDevice::nextPage(const SignsOfLife& pulse)
{
    pulse();
    SANE_Status status = sane_start(m_handle);
    if (status == SANE_STATUS_NO_DOCS)
        return {};
    check(status);
    // Asked for only after the start, when SANE gives the frame's actual values and not an
    // estimate.
    SANE_Parameters frame;
    check(sane_get_parameters(m_handle, &frame));

    QByteArray bytes;
    std::vector<SANE_Byte> block(256 * 1024);
    SANE_Int size = 0;
    while ((status = sane_read(m_handle, block.data(), SANE_Int(block.size()), &size)) == SANE_STATUS_GOOD) {
        bytes.append(reinterpret_cast<const char*>(block.data()), size);
        pulse();
    }
    // Some drivers notice an empty feeder only at the first read.
    if (status == SANE_STATUS_NO_DOCS && bytes.isEmpty())
        return {};
    // The loop has ended on something other than GOOD, so check() throws here, and a page broken
    // off midway is not returned.
    if (status != SANE_STATUS_EOF)
        check(status);

    const SignsOfLife::Working decoding = pulse.throughOwnWork();
    QImage page = decode(frame, bytes);
    const int dotsPerMetre = qRound(m_dpi / 0.0254);
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    return page;
}

} // namespace tarvel
