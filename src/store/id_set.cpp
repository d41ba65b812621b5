/*
 * Builds the sorted ids once, in a vector that copies of the set share.
 */
#include "store/id_set.h"

#include <algorithm>

namespace tarvel {

IdSet::IdSet(std::vector<RowId> ids)
{
    std::ranges::sort(ids);
    // unique drops only neighbours, hence the sort before: 5, 3, 5 becomes 3, 5.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    m_ids = std::make_shared<const std::vector<RowId>>(std::move(ids));
}

std::span<const RowId> IdSet::ids() const
{
    return m_ids ? std::span<const RowId>(*m_ids) : std::span<const RowId>();
}

bool IdSet::operator==(const IdSet& other) const
{
    return m_ids == other.m_ids || std::ranges::equal(ids(), other.ids());
}

} // namespace tarvel
