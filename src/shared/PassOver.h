#pragma once
// Steps of a handler that stand alone: one that fails is
// passed over without a word and the handler goes on.
#include <exception>
#include <utility>

template <class F>
void passOver(F&& step) {
    try {
        std::forward<F>(step)();
    } catch (const std::exception&) {
    }
}
