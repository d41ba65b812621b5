#pragma once

namespace tarvel {

/// What SANE finds in a test. A test program starts with `Working`, and never looks for a real scanner.
enum class TestScanner {
    Working, // SANE's own device "test:0": a 200 mm square glass and a feeder of ten pages
    Jammed,
    Silent, // quiet for 0.2 s before each block, longer than any patience that a test sets: a driver that hangs
    Absent,
};

/// Writes SANE's configuration into the folder that SANE_CONFIG_DIR names.
void plugIn(TestScanner scanner);

} // namespace tarvel
