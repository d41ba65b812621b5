#pragma once

namespace tarvel::sample {

struct Company;

/// Numbers them 1 … `count`, against the authorities and the kinds of offence.
void addFines(Company& company);

} // namespace tarvel::sample
