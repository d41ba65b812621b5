/*
 * Carries both directions of the talk between the program and its scanning helper. The program
 * turns its wish into arguments and the helper reads them back with the same positions and words,
 * so the two sides must change together. The helper builds its answer from lines, and `Answer`
 * puts them together again from pieces of any length, switching from lines to raw bytes once a
 * file's size is known.
 */
#include "platform/scanner_link.h"

#include "core/error.h"

#include <QRegularExpression>

namespace tarvel::scanner_link {
namespace {

/// A value that fits on one line of the answer, as one field.
QByteArray oneField(const QString& text)
{
    // Tabs and line ends are the answer's own separators, so a run of them becomes one space:
    // "jam\r\nopen lid" is sent as "jam open lid".
    QString field = text;
    field.replace(QRegularExpression("[\t\r\n]+"), " ");
    return field.toUtf8();
}

QByteArray line(const QByteArray& word, const QByteArray& rest = {})
{
    return rest.isEmpty() ? word + '\n' : word + ' ' + rest + '\n';
}

} // namespace

QStringList findRequest()
{
    return {"find"};
}

QStringList scanRequest(const ScanOptions& options)
{
    // The output travels as its number in the enum: a colour PDF at 100 dpi without a feeder gives
    // "scan", ID, "0", "100", "colour".
    QStringList request{"scan", options.scanner, QString::number(int(options.output)), QString::number(options.dpi)};
    for (const auto& [flag, on] :
         {std::pair{"feeder", options.feeder}, {"duplex", options.duplex}, {"colour", options.colour}}) {
        if (on)
            request += flag;
    }
    return request;
}

std::optional<ScanOptions> readRequest(const QStringList& arguments)
{
    if (arguments == findRequest())
        return {};
    bool outputRead = false;
    bool dpiRead = false;
    // `value` gives an empty string past the end, which fails to convert, so a short list is
    // refused below before `arguments[1]` is read. The range check counts on `OnePageTiff` being
    // the last of the enum.
    const int output = arguments.value(2).toInt(&outputRead);
    const int dpi = arguments.value(3).toInt(&dpiRead);
    if (arguments.value(0) != "scan" || !outputRead || output < 0 || output > int(ScanOutput::OnePageTiff) || !dpiRead)
        throw Error("Программе сканирования передан непонятный запрос.");
    const QStringList flags = arguments.mid(4);
    return ScanOptions{.scanner = arguments[1],
                       .output = ScanOutput(output),
                       .feeder = flags.contains("feeder"),
                       .duplex = flags.contains("duplex"),
                       .colour = flags.contains("colour"),
                       .dpi = dpi};
}

QByteArray alive()
{
    return line("alive");
}

QByteArray found(const Scanner& scanner)
{
    return line("scanner", oneField(scanner.id) + '\t' + oneField(scanner.name));
}

QByteArray file(qsizetype size)
{
    return line("file", QByteArray::number(size));
}

QByteArray failed(const QString& reason)
{
    return line("error", oneField(reason));
}

QByteArray done()
{
    return line("done");
}

bool Answer::take(const QByteArray& output)
{
    // A piece may end anywhere. After "file 5\nab" two bytes are in `file` and three are awaited;
    // "cde" then completes the answer.
    m_pending += output;
    for (;;) {
        if (m_fileLeft > 0) {
            const QByteArray part = m_pending.left(m_fileLeft);
            file += part;
            m_pending.remove(0, part.size());
            m_fileLeft -= part.size();
            return m_fileLeft == 0;
        }
        const qsizetype end = m_pending.indexOf('\n');
        if (end < 0)
            return false;
        const QByteArray next = m_pending.left(end);
        m_pending.remove(0, end + 1);
        if (takeLine(next))
            return true;
    }
}

bool Answer::takeLine(const QByteArray& line)
{
    const qsizetype space = line.indexOf(' ');
    const QByteArray word = space < 0 ? line : line.left(space);
    const QByteArray rest = space < 0 ? QByteArray() : line.mid(space + 1);
    if (word == "alive")
        return false;
    if (word == "done")
        return true;
    if (word == "error")
        throw Error(QString::fromUtf8(rest));
    if (const qsizetype tab = rest.indexOf('\t'); word == "scanner" && tab >= 0) {
        scanners.push_back({QString::fromUtf8(rest.left(tab)), QString::fromUtf8(rest.mid(tab + 1))});
        return false;
    }
    bool read = false;
    if (word == "file")
        m_fileLeft = rest.toLongLong(&read);
    // Unknown words and a scanner line without a tab end here too. A size of 0 is refused, since
    // `take` reads 0 left as "expect a line" and would never finish.
    if (!read || m_fileLeft <= 0)
        throw Error("Программа сканирования ответила непонятно.");
    return false;
}

} // namespace tarvel::scanner_link
