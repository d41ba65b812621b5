/*
 * Puts the operating system's error messages into Russian from one table that pairs error numbers
 * with words. One function looks a number up; the other searches a finished text for the system's
 * own wording of each listed error and swaps it. Both rely on qt_error_string for that wording, so
 * an error outside the table keeps it.
 */
#include "core/system_errors.h"

#include "core/text.h"

#include <cerrno>
#include <utility>

namespace tarvel {

namespace {

// Those that files on a local or network disk, a full or read-only one, and a mail server can give.
constexpr std::pair<int, const char*> russian[] = {
    {EPERM, "операция не разрешена"},
    {ENOENT, "нет такого файла или папки"},
    {EIO, "ошибка ввода-вывода: проверьте диск или сеть"},
    {EACCES, "нет доступа"},
    {EBUSY, "файл или устройство заняты"},
    {EEXIST, "файл уже существует"},
    {EXDEV, "файлы на разных дисках"},
    {ENOTDIR, "это не папка"},
    {EISDIR, "это папка"},
    {EINVAL, "недопустимое значение"},
    {ENFILE, "открыто слишком много файлов"},
    {EMFILE, "открыто слишком много файлов"},
    {ETXTBSY, "файл занят"},
    {EFBIG, "файл слишком велик"},
    {ENOSPC, "на диске нет свободного места"},
    {EROFS, "диск доступен только для чтения"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ENOTEMPTY, "папка не пуста"},
    {EDQUOT, "превышена дисковая квота"},
    {ESTALE, "сетевой файл больше не доступен"},
    {ENOMEM, "недостаточно памяти"},
    {ENETUNREACH, "сеть недоступна"},
    {EHOSTUNREACH, "компьютер недоступен по сети"},
    {ECONNREFUSED, "в соединении отказано"},
    {ECONNRESET, "соединение разорвано"},
    {ETIMEDOUT, "время ожидания истекло"},
};

bool beginsSentence(const QString& text, qsizetype at)
{
    // A line break counts as a beginning too; after a colon or a blank the words keep the table's
    // lower case.
    return at == 0 || text[at - 1] == u'\n';
}

} // namespace

QString systemError(int code)
{
    for (const auto& [known, words] : russian) {
        if (known == code)
            return QString::fromUtf8(words);
    }
    return qt_error_string(code);
}

QString withRussianSystemErrors(QString text)
{
    for (const auto& [code, words] : russian) {
        const QString original = qt_error_string(code);
        for (qsizetype at = text.indexOf(original); at >= 0; at = text.indexOf(original, at)) {
            const QString replacement = QString::fromUtf8(words);
            text.replace(at, original.size(), beginsSentence(text, at) ? capitalised(replacement) : replacement);
            // The search goes on behind the inserted words. Otherwise it would never end where
            // both wordings are equal, as they may be on a Russian system.
            at += replacement.size();
        }
    }
    return text;
}

} // namespace tarvel
