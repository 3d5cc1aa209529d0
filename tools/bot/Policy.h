#pragma once

namespace ink {

/// The ways in which the bot can play; docs/balance.md describes them.
enum class Policy { Steady, Ads, Careless, Idle, Monkey };

} // namespace ink
