#include "platform/camera.h"

#include "core/error.h"
#include "platform/folders.h"
#include "platform/launcher.h"

#include <QFile>

namespace tarvel {

CameraHandOff::CameraHandOff(const QString& dataFolder) : m_root(dataFolder), m_claim(m_root.cameraClaim()) {}

void CameraHandOff::start(Launcher& launcher)
{
    if (!m_claim.isLocked() && !takeLock(m_claim)) {
        throw Error(m_claim.error() == QLockFile::LockFailedError
                        ? "Камерой сейчас снимает другое рабочее место. Сделайте снимок, когда там закончат."
                        : "Не удалось начать съёмку: в папку данных " + shownPath(m_root.path()) + " не записывается.");
    }
    m_root.clearCamera();
    try {
        launcher.startIn(m_root.path(), cameraProgram, {});
    } catch (...) {
        m_claim.unlock();
        throw;
    }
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

void CameraHandOff::clear()
{
    m_root.clearCamera();
    m_claim.unlock();
}

} // namespace tarvel
