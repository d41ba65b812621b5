#pragma once

namespace tarvel {

/// While it lives, what a selection writes here in this event loop is worked out unasked, from a box, a cell or a list
/// that the person left as it stood. Such a write that would replace a value that its field cannot read, as another
/// program may store one, writes nothing at all: nobody typed anything to put in its place, and what is worked out
/// together is written together or not at all.
class WritingUnasked {
public:
    WritingUnasked();
    ~WritingUnasked();
    WritingUnasked(const WritingUnasked&) = delete;
    WritingUnasked& operator=(const WritingUnasked&) = delete;

    static bool underWay();

private:
    WritingUnasked* m_outer;
    int m_loopLevel;
};

} // namespace tarvel
