#pragma once

#include "core/data_root.h"

#include <QLockFile>

#include <optional>

namespace tarvel {

class Launcher;

/// The camera program that the site installs on the search path. It takes no arguments.
inline const QString cameraProgram = "tarvel-camera";

/// The hand-off with the camera program: started in the data folder, it writes its picture there as `foto1.jpg`
/// and then makes the marker `oledb.sys`, to say that the picture is whole. The names are fixed, so the hand-off is
/// one workstation's at a time: it holds the root's camera lock from the start until the picture is taken in.
class CameraHandOff {
public:
    explicit CameraHandOff(const QString& dataFolder);

    /// Takes the hand-off, clears what an earlier picture left, then starts the camera program. Throws where another
    /// workstation has it, or the program cannot be started.
    void start(Launcher& launcher);
    /// Whether the camera program has said that it is done.
    bool isDone() const;
    /// The picture that it left, if any.
    std::optional<QString> picture() const;
    /// Removes the picture and the marker, and lets the hand-off go.
    void clear();

private:
    DataRoot m_root;
    QLockFile m_claim;
};

} // namespace tarvel
