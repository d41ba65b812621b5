#pragma once

namespace tarvel {

/// The two programs, `tarvel28` and `tarvel`, are one code that asks which of them it is.
enum class Release { V28, V29 };

} // namespace tarvel
