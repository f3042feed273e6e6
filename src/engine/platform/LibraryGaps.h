#pragma once

// What the code calls of C++20's library and libc++ before 15 (the browser
// build's) does not have yet: std::bit_cast and the range algorithms. That
// build includes this header before every file; elsewhere it adds nothing.
#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_bit_cast)

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

} // namespace std

#endif

// Each takes a range and, where the standard one does, a projection.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std::ranges {

struct identity_projection {
    template <class T> constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};

template <class Range, class Pred, class Proj = identity_projection>
constexpr auto find_if(Range&& range, Pred pred, Proj proj = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& item) { return std::invoke(pred, std::invoke(proj, item)); });
}

template <class Range, class T, class Proj = identity_projection>
constexpr auto find(Range&& range, const T& value, Proj proj = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& item) { return std::invoke(proj, item) == value; });
}

template <class Range, class Pred, class Proj = identity_projection>
constexpr bool any_of(Range&& range, Pred pred, Proj proj = {}) {
    return find_if(range, pred, proj) != std::end(range);
}

template <class Range, class Pred, class Proj = identity_projection>
constexpr bool none_of(Range&& range, Pred pred, Proj proj = {}) {
    return !any_of(range, pred, proj);
}

template <class Range, class Pred, class Proj = identity_projection>
constexpr bool all_of(Range&& range, Pred pred, Proj proj = {}) {
    return std::all_of(std::begin(range), std::end(range),
                       [&](auto&& item) { return std::invoke(pred, std::invoke(proj, item)); });
}

// The standard ones return where input and output stopped; no caller reads it.
template <class Range, class Out> constexpr void copy(Range&& range, Out out) {
    std::copy(std::begin(range), std::end(range), out);
}

template <class Range, class Out, class Pred>
constexpr void copy_if(Range&& range, Out out, Pred pred) {
    std::copy_if(std::begin(range), std::end(range), out, pred);
}

template <class Range, class Out, class Op>
constexpr void transform(Range&& range, Out out, Op op) {
    std::transform(std::begin(range), std::end(range), out, op);
}

template <class Range, class T> constexpr auto count(Range&& range, const T& value) {
    return std::count(std::begin(range), std::end(range), value);
}

template <class Range, class Comp = std::less<>, class Proj = identity_projection>
void stable_sort(Range&& range, Comp comp = {}, Proj proj = {}) {
    std::stable_sort(std::begin(range), std::end(range), [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

// The smallest and the largest value, as a pair of copies.
template <class Range> constexpr auto minmax(Range&& range) {
    const auto [least, most] = std::minmax_element(std::begin(range), std::end(range));
    using Value = std::remove_cvref_t<decltype(*least)>;
    return std::pair<Value, Value>(*least, *most);
}

} // namespace std::ranges

#endif
