// The one place that names the compiler's coroutine header, so a toolchain that only has the older
// <experimental/coroutine> can be switched here alone.
#pragma once

#include <coroutine>

namespace tr {

template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
inline CoroutineHandle<> NoopCoroutine() noexcept {
    return std::noop_coroutine();
}

}  // namespace tr
