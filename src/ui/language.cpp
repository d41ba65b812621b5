#include "ui/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <utility>

namespace tarvel {

namespace {

/// What Qt's Russian catalogue lacks: the file chooser's kinds of entries.
class Supplement : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        constexpr std::pair<const char*, const char*> kinds[] = {
            {"Folder", "Папка"}, {"Drive", "Диск"}, {"File", "Файл"}, {"%1 File", "Файл %1"}};
        if (qstrcmp(context, "QAbstractFileIconProvider") == 0) {
            for (const auto& [english, russian] : kinds) {
                if (qstrcmp(source, english) == 0)
                    return QString::fromUtf8(russian);
            }
        }
        return {};
    }
};

} // namespace

void preferRussian()
{
    preferLocale("ru_RU.UTF-8");
}

void preferLocale(const char* locale)
{
    // Qt reads these names itself, the C library only where the machine has that locale. Where it lacks it, the
    // application's taking of the environment's locale fails as a whole, so the user's own is taken first: without
    // it, the encoding would be plain ASCII, and window titles would reach the window manager garbled.
    std::setlocale(LC_ALL, "");
    // LC_ALL would outrank the others; what it said of the rest stays in force through LANG.
    if (qEnvironmentVariableIsSet("LC_ALL")) {
        qputenv("LANG", qgetenv("LC_ALL"));
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", locale); // the file dialog's dates
    qputenv("LC_MESSAGES", locale);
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
    QApplication::installTranslator(new Supplement(qApp));
}

} // namespace tarvel
