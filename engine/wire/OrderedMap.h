#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Wire {

namespace Detail {

template <class Key>
struct OrderedMapHash : std::hash<Key> {};

/// Texts are found by any text that compares to them, without copying it into a key first.
template <>
struct OrderedMapHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
};

template <class Key>
using OrderedMapEqual = std::conditional_t<std::same_as<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;

} // namespace Detail

/// A map that keeps its members in the order they came, and finds one by its hash rather than by walking them.
/// It is the member list of our JSON objects, whose order is part of our stored formats, and of the maps read from
/// them. Like a vector, it invalidates iterators and references when it grows or loses a member.
/// The extra parameters are those of the standard maps, which JSON hands it; they are not used.
template <class Key, class T, class... Unused>
class OrderedMap {
    using Index = tsl::ordered_map<Key, T, Detail::OrderedMapHash<Key>, Detail::OrderedMapEqual<Key>,
                                   std::allocator<std::pair<Key, T>>, std::vector<std::pair<Key, T>>>;

    template <class K>
    static constexpr bool IsLookup =
        std::same_as<Key, std::string> && std::is_convertible_v<const K&, std::string_view> &&
        !std::is_convertible_v<const K&, typename Index::const_iterator>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using key_compare = Detail::OrderedMapEqual<Key>;

    /// The index keeps its members as they are, but hands them out as constants so that no key changes behind its
    /// back; values may change, and a key must not.
    template <bool IsConst>
    class Iterator {
        using Base = std::conditional_t<IsConst, typename Index::const_iterator, typename Index::iterator>;

    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;

        Iterator() = default;
        Iterator(Base base) : base(base) {}
        template <bool WasConst>
            requires(IsConst && !WasConst)
        Iterator(const Iterator<WasConst>& other) : base(other.base)
        {
        }

        reference operator*() const { return const_cast<reference>(*base); }
        pointer operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++base;
            return *this;
        }
        Iterator operator++(int) { return Iterator(base++); }
        Iterator& operator--()
        {
            --base;
            return *this;
        }
        Iterator operator--(int) { return Iterator(base--); }

        template <bool OtherIsConst>
        bool operator==(const Iterator<OtherIsConst>& other) const
        {
            return typename Index::const_iterator(base) == typename Index::const_iterator(other.base);
        }

    private:
        friend class OrderedMap;
        template <bool>
        friend class Iterator;

        Base base{};
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> members) : OrderedMap(members.begin(), members.end()) {}
    template <std::input_iterator I>
    OrderedMap(I first, I last)
    {
        insert(first, last);
    }

    iterator begin() { return index.begin(); }
    iterator end() { return index.end(); }
    const_iterator begin() const { return index.cbegin(); }
    const_iterator end() const { return index.cend(); }
    const_iterator cbegin() const { return index.cbegin(); }
    const_iterator cend() const { return index.cend(); }

    /// The first and the last member in their order; the map must not be empty.
    reference front() { return *begin(); }
    const_reference front() const { return *begin(); }
    reference back() { return *std::prev(end()); }
    const_reference back() const { return *std::prev(end()); }

    bool empty() const { return index.empty(); }
    size_type size() const { return index.size(); }
    size_type max_size() const { return index.max_size(); }
    void clear() { index.clear(); }
    void swap(OrderedMap& other) { index.swap(other.index); }

    iterator find(const Key& key) { return index.find(key); }
    const_iterator find(const Key& key) const { return index.find(key); }
    template <class K>
        requires IsLookup<K>
    iterator find(const K& key)
    {
        return index.find(std::string_view(key));
    }
    template <class K>
        requires IsLookup<K>
    const_iterator find(const K& key) const
    {
        return index.find(std::string_view(key));
    }

    template <class K>
    size_type count(const K& key) const
    {
        return find(key) != end() ? 1 : 0;
    }
    template <class K>
    bool contains(const K& key) const
    {
        return find(key) != end();
    }

    template <class K>
    T& at(const K& key)
    {
        const auto found = find(key);
        if (found == end())
            throw std::out_of_range("The map has no such key");
        return found->second;
    }
    template <class K>
    const T& at(const K& key) const
    {
        const auto found = find(key);
        if (found == end())
            throw std::out_of_range("The map has no such key");
        return found->second;
    }

    T& operator[](const Key& key) { return emplace(key).first->second; }
    T& operator[](Key&& key) { return emplace(std::move(key)).first->second; }
    template <class K>
        requires IsLookup<K>
    T& operator[](const K& key)
    {
        return emplace(key).first->second;
    }

    /// Adds a member unless the key is there already; either way yields the member of that key.
    template <class K, class... Arguments>
    std::pair<iterator, bool> emplace(K&& key, Arguments&&... arguments)
    {
        if (const auto found = find(key); found != end())
            return {found, false};
        const auto added = index.try_emplace(Key(std::forward<K>(key)), std::forward<Arguments>(arguments)...);
        return {added.first, added.second};
    }

    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    std::pair<iterator, bool> insert(value_type&& member)
    {
        return emplace(std::move(member.first), std::move(member.second));
    }
    /// The hint only lets standard inserters add at the end.
    iterator insert(const_iterator, const value_type& member) { return insert(member).first; }
    iterator insert(const_iterator, value_type&& member) { return insert(std::move(member)).first; }
    template <std::input_iterator I>
    void insert(I first, I last)
    {
        for (; first != last; ++first)
            emplace(first->first, first->second);
    }

    /// Keeps the order of the others, at the cost of moving those that follow.
    iterator erase(const_iterator at) { return index.erase(at.base); }
    iterator erase(iterator at) { return index.erase(at.base); }
    iterator erase(const_iterator first, const_iterator last) { return index.erase(first.base, last.base); }
    template <class K>
        requires(!std::is_convertible_v<const K&, const_iterator>)
    size_type erase(const K& key)
    {
        const auto found = find(key);
        if (found == end())
            return 0;
        erase(found);
        return 1;
    }

    /// Members compare in their order, as those of a list do.
    friend bool operator==(const OrderedMap& one, const OrderedMap& other)
    {
        return std::equal(one.begin(), one.end(), other.begin(), other.end());
    }
    friend auto operator<=>(const OrderedMap& one, const OrderedMap& other)
    {
        return std::lexicographical_compare_three_way(one.begin(), one.end(), other.begin(), other.end());
    }

private:
    Index index;
};

} // namespace Wire
