#include "platform/camera.h"

#include "platform/launcher.h"

#include <QFile>

namespace tarvel {

CameraHandOff::CameraHandOff(const QString& dataFolder) : m_root(dataFolder) {}

void CameraHandOff::start(Launcher& launcher) const
{
    clear();
    launcher.startIn(m_root.path(), cameraProgram, {});
}

bool CameraHandOff::isDone() const
{
    return QFile::exists(m_root.cameraMarker());
}

std::optional<QString> CameraHandOff::picture() const
{
    const QString picture = m_root.cameraPicture();
    return QFile::exists(picture) ? std::optional(picture) : std::nullopt;
}

} // namespace tarvel
