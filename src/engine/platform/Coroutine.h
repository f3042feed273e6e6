#pragma once

// The standard coroutine library, or, where a standard library has it only
// under its experimental name (the browser build's), that one under the
// standard names; the compiler finds its traits there by itself.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
