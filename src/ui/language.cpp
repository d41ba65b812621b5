#include "ui/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvel {

void preferRussian()
{
    // LC_ALL would outrank the others; what it said of the rest stays in force through LANG.
    if (qEnvironmentVariableIsSet("LC_ALL")) {
        qputenv("LANG", qgetenv("LC_ALL"));
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "ru_RU.UTF-8"); // the file dialog's dates
    qputenv("LC_MESSAGES", "ru_RU.UTF-8");
    qputenv("LANGUAGE", "ru");
}

void speakRussian()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        qWarning("Qt's Russian translations are not installed; its own dialogs will be in English.");
}

} // namespace tarvel
