// The one place that names the compiler's coroutine header: the browser build's toolchain still ships
// only the older <experimental/coroutine>, whose names live in std::experimental.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace tr::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace tr::coro
#else
#include <experimental/coroutine>
namespace tr::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace tr::coro
#endif

namespace tr {

template <class Promise = void>
using CoroutineHandle = coro::coroutine_handle<Promise>;
using SuspendAlways = coro::suspend_always;
inline CoroutineHandle<> NoopCoroutine() noexcept {
    return coro::noop_coroutine();
}

}  // namespace tr
