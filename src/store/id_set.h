#pragma once

#include <QtGlobal>

#include <memory>
#include <span>
#include <vector>

namespace tarvel {

/// A row's place in the order of entry. Never 0, never reused.
using RowId = qint64;

/// Row ids, sorted and each once. Copies share them and nobody changes them, so a query carries thousands of ids
/// to any connection, on any thread, without copying or parsing them.
class IdSet {
public:
    IdSet() = default;
    explicit IdSet(std::vector<RowId> ids);

    std::span<const RowId> ids() const;
    bool isEmpty() const { return ids().empty(); }
    bool operator==(const IdSet& other) const;

private:
    std::shared_ptr<const std::vector<RowId>> m_ids;
};

} // namespace tarvel
