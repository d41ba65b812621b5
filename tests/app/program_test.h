#pragma once

#include "app/program.h"
#include "support/driver.h"
#include "support/workstation_test.h"

namespace tarvel::app {

/// The whole program over a working folder that is empty at first.
class ProgramTest : public testing::Test {
protected:
    /// Starts the program anew. Returns when it first waits for a person.
    void launch(Release release = Release::V29)
    {
        user.run([this, release] {
            outcome.reset();
            outcome = program.emplace(folder.path(), release, clock, launcher).start();
        });
    }

    /// Makes the data as a first start would, but with the splash and the start notice switched off.
    Workstation& prepareData();

    /// The titles of the menu bar, or the items under one of them.
    QStringList menuTexts(const QString& pad = {});

    TestClock clock;
    TestLauncher launcher;
    QTemporaryDir folder;
    std::optional<Program> program;
    /// Nothing while start-up is still in a dialog.
    std::optional<Program::Start> outcome;
    Driver user;

private:
    std::optional<Store> m_db;
    std::optional<Workstation> m_ws;
};

} // namespace tarvel::app
