#pragma once

#include <memory>

namespace tarvel {

struct UnderWay;

// How a statement of the window's store waits for a busy file is decided here, from what is under way on the window's
// side, and not by whoever runs it. What a person has asked for (a button, a menu entry, Enter in a search, a card's
// step, a cell's edit) waits behind the notice and is told once; everything else only shows what it reads (a paint,
// a count, a scroll, a timer, a list come to the front): it never holds the window up, shows what it could not read
// as not read, and reads it again when the store finds the file free (`Store::freeAgain`).

/// While it lives, what runs on this thread is a person's request. `attempt` opens one. What a dialog's own event
/// loop runs meanwhile is not, unless it opens a request of its own.
class Request {
public:
    Request();
    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    /// Whether a request is under way here, and not something within it that only shows what it reads.
    static bool underWay();
    /// Whether a wait of the request under way has given up: what it reads further tries once, so that it tells once.
    static bool gaveUp();
    static void giveUp();

private:
    std::unique_ptr<const UnderWay> m_outer;
};

/// While it lives, what runs on this thread only shows what it reads, even within a request: a cell, a count.
class OnlyShowing {
public:
    OnlyShowing();
    ~OnlyShowing();
    OnlyShowing(const OnlyShowing&) = delete;
    OnlyShowing& operator=(const OnlyShowing&) = delete;

private:
    bool m_asked;
};

/// While it lives, what runs on this thread waits for a busy file as long as a write would, without a window: for what
/// must be written when no window can show one, as the farewell of a program whose display or desktop has gone.
class Unseen {
public:
    Unseen();
    ~Unseen();
    Unseen(const Unseen&) = delete;
    Unseen& operator=(const Unseen&) = delete;

    static bool underWay();

private:
    bool m_outer;
};

} // namespace tarvel
