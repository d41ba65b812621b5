#pragma once

#include "store/store.h"

#include <span>

namespace tarvel::sample {

struct Company;
/// One of the functions of company.h that add a register's records.
using Register = void (*)(Company&);

/// How many records each main register gets. One of them may get more than the others.
struct Size {
    Size(int each) : each(each) {}
    Size(int each, Register large, int inLarge) : each(each), large(large), inLarge(inLarge) {}

    int each;
    Register large = nullptr;
    int inLarge = 0;
};

/// The registers in the order that they are filled: any of them may be the large one.
std::span<const Register> registers();

/// Fills a new container with an invented company whose latest records are dated
/// `today`. The same arguments give the same records. Sign-in stays off, and nobody has a password.
void fill(Store& db, Date today, Size size);

/// Makes a data folder that holds such a container. Refuses a folder that has a container already.
void createFolder(const QString& folder, Date today, Size size);

} // namespace tarvel::sample
