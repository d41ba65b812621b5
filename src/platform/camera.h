#pragma once

#include "core/data_root.h"

#include <optional>

namespace tarvel {

class Launcher;

/// The camera program that the site installs on the search path. It takes no arguments.
inline const QString cameraProgram = "tarvel-camera";

/// The hand-off with the camera program: started in the data folder, it writes its picture there as `foto1.jpg`
/// and then makes the marker `oledb.sys`, to say that the picture is whole. The names are fixed, so two workstations
/// photographing at once would take the same picture.
class CameraHandOff {
public:
    explicit CameraHandOff(const QString& dataFolder);

    /// Clears what an earlier picture left, then starts the camera program. Throws when it cannot be started.
    void start(Launcher& launcher) const;
    /// Whether the camera program has said that it is done.
    bool isDone() const;
    /// The picture that it left, if any.
    std::optional<QString> picture() const;
    /// Removes the picture and the marker.
    void clear() const { m_root.clearCamera(); }

private:
    DataRoot m_root;
};

} // namespace tarvel
