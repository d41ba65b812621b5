/*
 * Checks that system error texts inside a message become Russian ones, while other text stays as
 * it is.
 */
#include "core/system_errors.h"
#include "support/printing.h"

#include <cerrno>

namespace tarvel {
namespace {

TEST(SystemErrors, AreRussianInsideAMessageAndTheRestStays)
{
    // Taken from the running system, as the wording of these errors depends on platform and
    // locale.
    const QString full = qt_error_string(ENOSPC);
    const QString denied = qt_error_string(EACCES);
    const std::pair<QString, QString> cases[] = {
        {"Не удалось записать файл «a»: " + full, "Не удалось записать файл «a»: на диске нет свободного места"},
        {denied + "\n" + denied, "Нет доступа\nНет доступа"},
        {qt_error_string(ENFILE) + ", " + qt_error_string(EMFILE),
         "Открыто слишком много файлов, открыто слишком много файлов"},
        {"Письмо не отправлено: 550 mailbox unavailable", "Письмо не отправлено: 550 mailbox unavailable"},
        {"", ""},
    };
    // The first letter follows the place: capital at the start of a line, small after a colon or
    // comma.
    for (const auto& [text, russian] : cases)
        EXPECT_EQ(withRussianSystemErrors(text), russian);
    EXPECT_EQ(systemError(EROFS), "диск доступен только для чтения");
    EXPECT_EQ(systemError(EDOM), qt_error_string(EDOM)) << "an error that the program never meets keeps its words";
}

} // namespace
} // namespace tarvel
