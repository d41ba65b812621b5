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
    m_claimed = m_root.writeNote(m_name.toUtf8().leftJustified(longestNote, ' ', true)); // always of one length
}

void WriterNote::withdraw()
{
    if (m_name.isEmpty())
        return;
    m_root.removeNote();
    m_claimed = false;
}

QString WriterNote::writer() const
{
    QFile note(m_root.notePath());
    if (!note.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(note.read(longestNote)).simplified();
}

} // namespace tarvel
