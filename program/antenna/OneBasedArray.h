#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// Fixed array indexed from 1, as the program's slots, planes and colour rows are
// numbered: element n lives at [n] for 1 <= n <= N.
template <typename T, std::size_t N> class OneBasedArray {
public:
    T& operator[](std::size_t n) {
        assert(n >= 1 && n <= N);
        return items_[n - 1];
    }
    const T& operator[](std::size_t n) const {
        assert(n >= 1 && n <= N);
        return items_[n - 1];
    }
    static constexpr int size() { return static_cast<int>(N); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T, N> items_{};
};
