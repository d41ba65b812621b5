/*
 * Command-line entry that checks its arguments and has createFolder build a sample data folder as
 * of today.
 */
#include "core/clock.h"
#include "core/error.h"
#include "sample/sample.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Text that is not a number converts to 0, so the count check below rejects it together with
    // zero and negative counts. Bad usage returns 2, a failure 1.
    const int count = arguments.value(1, "300").toInt();
    if (arguments.isEmpty() || arguments.size() > 2 || arguments.first().startsWith(u'-') || count < 1) {
        std::cerr << "Usage: tarvel-sample FOLDER [COUNT]\n"
                     "Creates a data folder with COUNT invented records, by default 300, in each main register.\n";
        return 2;
    }

    try {
        tarvel::sample::createFolder(arguments.first(), tarvel::Clock().today(), count);
    } catch (const tarvel::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
