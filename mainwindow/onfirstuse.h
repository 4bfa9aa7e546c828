#pragma once

#include <functional>
#include <utility>

// A window that many sessions never open (the journal, the notes, the find windows, the about
// box). It is made, with its connections, the first time something asks for it, so that the
// program's start and its idle memory do not pay for it. The window it makes is parented to the
// main window, which deletes it.
template <typename Window>
class OnFirstUse {
public:
    using Make = std::function<Window *()>;

    void setMake(Make make) { m_make = std::move(make); }

    Window &get()
    {
        if (!m_window)
            m_window = m_make();
        return *m_window;
    }

    // The window if it has been made, without making it.
    Window *ifMade() const { return m_window; }

private:
    Make m_make;
    Window *m_window = nullptr;
};
