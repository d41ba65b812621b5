#pragma once

#include "store/store.h"

namespace tarvel::sample {

/// Fills a new container with an invented company that has `count` records in each main register, the latest of
/// them dated `today`. The same arguments give the same records. Sign-in stays off, and nobody has a password.
void fill(Store& db, Date today, int count);

/// Makes a data folder that holds such a container. Refuses a folder that has a container already.
void createFolder(const QString& folder, Date today, int count);

} // namespace tarvel::sample
