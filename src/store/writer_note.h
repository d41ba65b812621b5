#pragma once

#include "core/data_root.h"

namespace tarvel {

/// A small file beside the container that names the last workstation that began a write, so that one that waits can
/// say whom to ask. Only the holder of the write lock changes it, so writers never race over it. It is a hint: the
/// holder may be a program that keeps no note, a missing or unreadable note means that nobody is known, and a
/// workstation without a name never touches it.
class WriterNote {
public:
    explicit WriterNote(const QString& containerPath) : m_root(DataRoot::beside(containerPath)) {}

    void setName(const QString& name);
    bool isNamed() const { return !m_name.isEmpty(); }
    /// At the start of a write. Rewritten only when another workstation may have written it since the last claim, and
    /// then only when it names another.
    void claim(bool othersHaveWritten);
    /// When a write is given up: whoever began a write since the last commit may be named, and none of them writes.
    void withdraw();
    /// Whom the note names; empty when nobody is known.
    QString writer() const;

private:
    DataRoot m_root;
    QString m_name;
    bool m_claimed = false;
};

} // namespace tarvel
