/*
 * Keeps ids in a block of 32-bit numbers until push_back meets one that does not fit, then moves
 * them all into a vector of RowId. Only one of the two stores holds ids at a time, and m_isWide
 * says which. Removing the large id does not turn the list narrow again.
 */
#include "store/id_list.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>

namespace tarvel {

namespace {

bool fitsNarrow(RowId id)
{
    return id >= 0 && id <= RowId(std::numeric_limits<std::uint32_t>::max());
}

} // namespace

IdList::IdList(std::span<const RowId> ids)
{
    reserve(ids.size());
    for (const RowId id : ids)
        push_back(id);
}

IdList::IdList(const IdList& other) : m_isWide(other.m_isWide), m_wide(other.m_wide)
{
    growNarrow(other.m_size);
    std::copy_n(other.m_narrow, other.m_size, m_narrow);
    m_size = other.m_size;
}

// The list moved from is left narrow and empty, so its destructor frees nothing and it can be
// filled again.
IdList::IdList(IdList&& other) noexcept
    : m_isWide(std::exchange(other.m_isWide, false)), m_narrow(std::exchange(other.m_narrow, nullptr)),
      m_size(std::exchange(other.m_size, 0)), m_capacity(std::exchange(other.m_capacity, 0)),
      m_wide(std::move(other.m_wide))
{}

// The argument is already a copy or a moved list, so swapping cannot fail, and the old ids go with
// it.
IdList& IdList::operator=(IdList other) noexcept
{
    std::swap(m_isWide, other.m_isWide);
    std::swap(m_narrow, other.m_narrow);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_wide, other.m_wide);
    return *this;
}

IdList::~IdList()
{
    std::free(m_narrow);
}

RowId IdList::at(size_t index) const
{
    if (index >= size())
        throw std::out_of_range("no row at that place of the list");
    return (*this)[index];
}

bool IdList::operator==(const IdList& other) const
{
    if (!m_isWide && !other.m_isWide)
        return std::equal(m_narrow, m_narrow + m_size, other.m_narrow, other.m_narrow + other.m_size);
    // A wide list may hold only small ids after a removal, so it is compared with a narrow one id
    // by id.
    return std::ranges::equal(*this, other);
}

bool IdList::operator==(std::span<const RowId> ids) const
{
    return std::ranges::equal(*this, ids);
}

void IdList::reserve(size_t count)
{
    if (m_isWide)
        m_wide.reserve(count);
    else if (count > m_capacity)
        growNarrow(count);
}

void IdList::push_back(RowId id)
{
    // 4294967295 is the last id that stays narrow; 4294967296 or -1 widens the list.
    if (!m_isWide && !fitsNarrow(id))
        widen();
    if (m_isWide) {
        m_wide.push_back(id);
        return;
    }
    if (m_size == m_capacity)
        growNarrow(std::max<size_t>(16, m_capacity * 2));
    m_narrow[m_size++] = std::uint32_t(id);
}

void IdList::removeAt(size_t index)
{
    if (m_isWide) {
        m_wide.erase(m_wide.begin() + std::ptrdiff_t(index));
        return;
    }
    std::copy(m_narrow + index + 1, m_narrow + m_size, m_narrow + index);
    --m_size;
}

void IdList::fitIfLoose()
{
    // With room for 64 ids, 31 are refitted and 32 are left alone.
    if (m_isWide && m_wide.size() < m_wide.capacity() / 2)
        m_wide.shrink_to_fit();
    else if (!m_isWide && m_size < m_capacity / 2)
        growNarrow(m_size);
}

void IdList::widen()
{
    // The only allocation comes first: if it throws, the narrow list is still whole.
    m_wide.reserve(std::max(m_capacity, m_size + 1));
    m_wide.assign(m_narrow, m_narrow + m_size);
    std::free(std::exchange(m_narrow, nullptr));
    m_size = m_capacity = 0;
    m_isWide = true;
}

void IdList::growNarrow(size_t capacity)
{
    // realloc to zero bytes may return null, which would read as a failure below.
    if (capacity == 0) {
        std::free(std::exchange(m_narrow, nullptr));
        m_capacity = 0;
        return;
    }
    // The result is held apart, since a failed realloc leaves the old block allocated and still
    // owned by m_narrow.
    auto* grown = static_cast<std::uint32_t*>(std::realloc(m_narrow, capacity * sizeof(std::uint32_t)));
    if (!grown)
        throw std::bad_alloc();
    m_narrow = grown;
    m_capacity = capacity;
}

} // namespace tarvel
