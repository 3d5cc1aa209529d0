#pragma once

namespace ink {

/// The author's work rhythm: 8:00 to 22:00 for Common, and 7:00 to 24:00 for any other.
enum class WorkType { None, Common, Hard };

} // namespace ink
