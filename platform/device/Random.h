#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace ink {

/// The one source of chance. Its draws are the same on every machine, so never draw twice in one expression: the
/// order of evaluation is not.
class Random {
public:
    /// With a seed, the sequence is fixed and Reseed does nothing.
    explicit Random(std::optional<std::uint64_t> seed = std::nullopt);
    virtual ~Random() = default;

    /// From `min` to `max` - 1; `min` when the range is empty.
    virtual int Int(int min, int max);
    /// From `min` to `max`, both included.
    virtual float Float(float min, float max);
    void Reseed(std::uint64_t seed);

private:
    std::mt19937_64 engine_;
    bool fixed_;
};

} // namespace ink
