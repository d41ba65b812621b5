#include "store/waiting.h"

#include <QThread>

namespace tarvel {

/// What the innermost of the requests and what only shows says.
struct UnderWay {
    bool asked = false;
    int loopLevel = 0; // a dialog's own event loop runs what nobody asked for, though a request opened it
    bool gaveUp = false;
};

namespace {

thread_local UnderWay now;
thread_local bool unseen = false;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

Request::Request() : m_outer(new UnderWay(std::exchange(now, {true, loopLevel(), false}))) {}

Request::~Request()
{
    const bool gaveUp = now.gaveUp;
    now = *m_outer;
    now.gaveUp = now.gaveUp || gaveUp; // what it goes on to read tries once, since it has told
}

bool Request::underWay()
{
    return now.asked && now.loopLevel == loopLevel();
}

bool Request::gaveUp()
{
    return now.gaveUp;
}

void Request::giveUp()
{
    now.gaveUp = true;
}

Unseen::Unseen() : m_outer(std::exchange(unseen, true)) {}

Unseen::~Unseen()
{
    unseen = m_outer;
}

bool Unseen::underWay()
{
    return unseen;
}

OnlyShowing::OnlyShowing() : m_asked(std::exchange(now.asked, false)) {}

OnlyShowing::~OnlyShowing()
{
    now.asked = m_asked;
}

} // namespace tarvel
