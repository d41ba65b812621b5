#pragma once

#include "store/id_set.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace tarvel {

/// Row ids in a list's order, such as a journal's, which a list holds for as long as it shows them. Each takes four
/// bytes while every id fits in them, as ids of entry order all but always do: a million rows hold 4 MiB, not 8.
class IdList {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = RowId;
        using difference_type = std::ptrdiff_t;
        using reference = RowId;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const IdList* list, size_t index) : m_list(list), m_index(index) {}

        RowId operator*() const { return (*m_list)[m_index]; }
        RowId operator[](difference_type offset) const { return (*m_list)[size_t(difference_type(m_index) + offset)]; }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) { return std::exchange(*this, *this + 1); }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) { return std::exchange(*this, *this - 1); }
        const_iterator& operator+=(difference_type offset)
        {
            m_index = size_t(difference_type(m_index) + offset);
            return *this;
        }
        const_iterator& operator-=(difference_type offset) { return *this += -offset; }
        friend const_iterator operator+(const_iterator at, difference_type offset) { return at += offset; }
        friend const_iterator operator+(difference_type offset, const_iterator at) { return at += offset; }
        friend const_iterator operator-(const_iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return difference_type(a.m_index) - difference_type(b.m_index);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_index == b.m_index; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.m_index <=> b.m_index; }

    private:
        const IdList* m_list = nullptr;
        size_t m_index = 0;
    };
    using iterator = const_iterator;
    using value_type = RowId;

    IdList() = default;
    explicit IdList(std::span<const RowId> ids);
    IdList(const IdList& other);
    IdList(IdList&& other) noexcept;
    IdList& operator=(IdList other) noexcept;
    ~IdList();

    size_t size() const { return m_isWide ? m_wide.size() : m_size; }
    bool empty() const { return size() == 0; }
    RowId operator[](size_t index) const { return m_isWide ? m_wide[index] : RowId(m_narrow[index]); }
    /// Throws std::out_of_range past the end.
    RowId at(size_t index) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    bool operator==(const IdList& other) const;
    bool operator==(std::span<const RowId> ids) const;

    void reserve(size_t count);
    void push_back(RowId id);
    void removeAt(size_t index);
    /// Lets go of the room reserved beyond the ids when they fill less than half of it.
    void fitIfLoose();

private:
    void widen();
    void growNarrow(size_t capacity);

    bool m_isWide = false; // some id does not fit in four bytes
    // Grown by realloc, which moves a large block's pages without copying them: a vector that doubles holds the old
    // block and the new at once, half as much again as the list.
    std::uint32_t* m_narrow = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
    std::vector<RowId> m_wide;
};

} // namespace tarvel
