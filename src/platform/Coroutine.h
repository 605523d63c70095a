// The coroutine library under its standard names: some toolchains (the browser build's) still ship it
// only as <experimental/coroutine>, so its names are brought into std here and the code stays the same.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
