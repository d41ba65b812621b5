#include "support/screen_test.h"

#include <QScreen>

namespace tarvel {

ScreenTest::ScreenTest(Release release) : desk(db, release, clock, launcher, *new Workspace)
{
    desk.settings.podrosos = true;
    window->setCentralWidget(&desk.workspace);
    window->resize(window->screen()->size() - QSize(0, 60)); // what a title bar and a menu leave
    user.run([this] { window->show(); });
}

ScreenTest::~ScreenTest()
{
    // Screens end before the desk that they work at.
    m_driver.reset();
    window.reset();
}

} // namespace tarvel
