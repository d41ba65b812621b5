#include "support/other_workstation.h"

#include <QCryptographicHash>
#include <QFile>

namespace tarvel {

OtherWorkstation::OtherWorkstation(const QString& path, TestClock& clock)
    : m_connection(path, Connection::Mode::Existing, std::chrono::milliseconds(0)), m_clock(clock)
{}

OtherWorkstation::~OtherWorkstation()
{
    letGo();
}

void OtherWorkstation::hold()
{
    m_connection.run({"BEGIN EXCLUSIVE"});
    m_holds = true;
    m_clock.setHeldElsewhere(true);
}

void OtherWorkstation::letGo()
{
    if (!std::exchange(m_holds, false))
        return;
    m_clock.setHeldElsewhere(false);
    m_connection.run({"ROLLBACK"});
}

void OtherWorkstation::write()
{
    m_connection.run({"UPDATE nast SET kl = kl"});
}

QByteArray OtherWorkstation::checksum() const
{
    QFile file(m_connection.path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace tarvel
