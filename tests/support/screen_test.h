#pragma once

#include "screens/desk.h"
#include "support/driver.h"
#include "support/workstation_test.h"

#include <QMainWindow>

namespace tarvel {

/// For screens: a main window and a desk over a new data folder, without sign-in and with detailed logging on.
/// Set `desk.user`, `desk.rights` and `desk.settings` as the case needs, then `user.run([&] { rp2(desk); })`.
class ScreenTest : public DataFolderTest {
protected:
    explicit ScreenTest(Release release = Release::V29);
    ~ScreenTest() override;

    /// Ends the screens still open: for a fixture whose own members they use, before those members go.
    void endScreens() { m_driver.reset(); }

    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    Desk desk;

private:
    std::unique_ptr<Driver> m_driver = std::make_unique<Driver>();

protected:
    Driver& user = *m_driver;
};

class Release28ScreenTest : public ScreenTest {
protected:
    Release28ScreenTest() : ScreenTest(Release::V28) {}
};

} // namespace tarvel
