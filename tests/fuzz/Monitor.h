// Watches the calls into the library: counts and traces them, and makes a hang or a greed for memory a crash.
#pragma once

#include <cstddef>
#include <iostream>
#include <string_view>
#include <type_traits>

namespace qg::fuzz {

// Watches the calling thread from now on.
void StartWatchdog();
// The time and the memory that a step may take count from here.
void BeginStep();
// Lets the step take `bytes` more memory than it may take anyway: for a check that copies and loads again a
// stream of the chart's, in proportion to its length.
void AllowMemory(std::size_t bytes);
// The processor time that the calling thread has used since its last step began.
double StepCpuSeconds();

inline bool g_tracing = false;
inline long long g_calls = 0;

template <typename T>
void TraceValue(const T& value) {
    constexpr std::size_t kLongestText = 60;
    if constexpr (std::is_arithmetic_v<T>) {
        std::cout << ' ' << value;
    } else if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T> &&
                         !std::is_same_v<T, char*>) {
        std::cout << ' ' << std::string_view(value).substr(0, kLongestText);
    }
}

// Prints the numbers and texts among the values, while tracing.
template <typename... Values>
void Trace(const Values&... values) {
    if (g_tracing) {
        (TraceValue(values), ...);
        std::cout << std::endl;
    }
}

template <typename Function, typename... Arguments>
auto Call(const char* name, Function function, Arguments... arguments) {
    ++g_calls;
    Trace(name, arguments...);
    return function(arguments...);
}

#define CALL(function, ...) ::qg::fuzz::Call(#function, function, __VA_ARGS__)

}  // namespace qg::fuzz
