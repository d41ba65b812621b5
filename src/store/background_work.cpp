/*
 * Keeps one process-wide atomic count of live BackgroundWork objects, which any thread may read.
 */
#include "store/background_work.h"

#include <atomic>

namespace tarvel {

namespace {

std::atomic<int> works = 0;

} // namespace

BackgroundWork::BackgroundWork()
{
    ++works;
}

BackgroundWork::~BackgroundWork()
{
    --works;
}

int BackgroundWork::inProgress()
{
    return works;
}

} // namespace tarvel
