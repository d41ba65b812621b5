#include "ui/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    QApplication::installTranslator(new Supplement(qApp));
}

} // namespace tarvel
