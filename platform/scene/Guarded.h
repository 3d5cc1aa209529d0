#pragma once

#include <exception>

#include "platform/base/Errors.h"
#include "platform/device/Log.h"

namespace ink {

/// Runs one callback so that its failure is logged and does not stop the others. Only a FatalError gets through.
template <class Callback> void Guarded(const Callback& callback) {
    try {
        callback();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace ink
