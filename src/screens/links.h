#pragma once

#include "screens/listing.h"
#include "ui/messages.h"

namespace tarvel {

template <class Signature>
class Link;

/// A way into a screen of another register. While nobody has filled it in, it says that the section is not there.
template <class Result, class... Arguments>
class Link<Result(Arguments...)> {
public:
    Link& operator=(std::function<Result(Arguments...)> screen)
    {
        m_screen = std::move(screen);
        return *this;
    }

    Result operator()(Arguments... arguments) const
    {
        if (m_screen)
            return m_screen(std::forward<Arguments>(arguments)...);
        notice("Раздел пока недоступен");
        return Result();
    }

private:
    std::function<Result(Arguments...)> m_screen;
};

/// How the menus and the registers open one another's screens. `app` fills it in.
struct Links {
    using Entry = Link<void()>;

    // The entries of the menus. Those ending in "p" are for users who only read.
    Entry v, vp; // correspondence
    Entry rp2, rp1, rp1p; // assignments: all, the executor's own, read-only
    Entry provv3, provv3p; // powers of attorney
    Entry ysk, yskp; // statements of claim
    Entry pt, ptp; // pre-trial claims
    Entry provv, provvp; // complaints
    Entry sl, slp; // hearings
    Entry of, ofp; // commercial offers
    Entry provv1, provv1p; // contracts
    Entry ka; // counterparties
    Entry fll; // branches
    Entry so; // employees
    Entry su; // courts

    /// Every journal that can be exported.
    std::vector<std::function<Listing()>> listings;
};

} // namespace tarvel
