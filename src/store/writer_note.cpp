#include "store/writer_note.h"

#include <QFile>

namespace tarvel {

namespace {

constexpr int longestNote = 300; // bytes, more than a name of 100 letters takes

} // namespace

void WriterNote::setName(const QString& name)
{
    m_name = name.simplified().left(100);
    m_claimed = false;
}

void WriterNote::claim(bool othersHaveWritten)
{
    if (m_name.isEmpty() || (m_claimed && !othersHaveWritten))
        return;
    // Another connection's write, such as one of this workstation's own workers, often leaves it naming us, and
    // reading it costs a small part of writing it anew.
    if (writer() == m_name) {
        m_claimed = true;
        return;
    }
    QFile note(m_path);
    // Always of one length. Opening for writing cuts the file short first; writing over it in place instead
    // made a later commit of the container wait for it now and then.
    const QByteArray text = m_name.toUtf8().leftJustified(longestNote, ' ', true);
    m_claimed = note.open(QIODevice::WriteOnly) && note.write(text) == text.size();
    note.close();
    if (!m_claimed)
        QFile::remove(m_path); // naming an earlier writer would mislead
}

void WriterNote::withdraw()
{
    if (m_name.isEmpty())
        return;
    QFile::remove(m_path);
    m_claimed = false;
}

QString WriterNote::writer() const
{
    QFile note(m_path);
    if (!note.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(note.read(longestNote)).simplified();
}

} // namespace tarvel
