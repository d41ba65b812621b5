#pragma once

namespace tarvel::office {

/// Whose programs a document is meant for. The two get different wording and styles, and open the result.
enum class Suite { Open, Microsoft };

/// What the office choice `oof` stands for.
constexpr Suite suiteOf(bool oof)
{
    return oof ? Suite::Open : Suite::Microsoft;
}

} // namespace tarvel::office
