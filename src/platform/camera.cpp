#include "platform/camera.h"

#include "platform/launcher.h"

#include <QDir>
#include <QFile>

namespace tarvel {

CameraHandOff::CameraHandOff(const QString& dataFolder)
    : m_folder(dataFolder), m_picture(QDir(dataFolder).filePath("foto1.jpg")),
      m_marker(QDir(dataFolder).filePath("oledb.sys"))
{}

void CameraHandOff::start(Launcher& launcher) const
{
    clear(); // the marker first, so that an old one can never stand for a new picture
    launcher.startIn(m_folder, cameraProgram, {});
}

bool CameraHandOff::isDone() const
{
    return QFile::exists(m_marker);
}

std::optional<QString> CameraHandOff::picture() const
{
    return QFile::exists(m_picture) ? std::optional(m_picture) : std::nullopt;
}

void CameraHandOff::clear() const
{
    QFile::remove(m_marker);
    QFile::remove(m_picture);
}

} // namespace tarvel
