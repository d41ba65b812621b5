/*
 * Makes the data folder for tests that need it filled before a launch, and reads the menu of the
 * running program.
 */
#include "app/program_test.h"

#include "app/data_folder.h"
#include "data/settings.h"

#include <QMenuBar>

namespace tarvel::app {

Workstation& ProgramTest::prepareData()
{
    m_db.emplace(createDataFolder(folder.path()), wholeSchema());
    m_db->updateFirst({{nast::kl, true}, {nast::pernap, true}});
    return m_ws.emplace(*m_db, Release::V29, clock, launcher);
}

QStringList ProgramTest::menuTexts(const QString& pad)
{
    QStringList texts;
    for (const QAction* title : program->window().menuBar()->actions()) {
        if (pad.isEmpty())
            texts += title->text();
        // Only the matching pad is opened; the others give an empty list, so an unknown pad yields
        // no texts.
        for (const QAction* item : title->text() == pad ? title->menu()->actions() : QList<QAction*>()) {
            if (!item->isSeparator())
                texts += item->text();
        }
    }
    return texts;
}

} // namespace tarvel::app
