#pragma once

namespace tarvel {

/// Makes a tab that cannot be chosen tell screen readers so, as Qt's own view of tabs does not. Once, as the
/// program starts.
void installTabAccessibility();

} // namespace tarvel
