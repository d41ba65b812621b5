/*
 * Turns a result code of SQLite's into a `FileRefusal`: the code is sorted into a `Refused` kind,
 * the kind gives the Russian reason, and the file, the table and SQLite's own account follow it.
 * `isBusy` and `isDamage` test codes by themselves, so they must stay in step with the Busy and
 * Damage cases of `refusedFor`.
 */
#include "store/sqlite_refusal.h"

#include "store/connection.h"

#include <QDir>

#include <sqlite3.h>

namespace tarvel {

namespace {

Refused refusedFor(int code)
{
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517 or 0x205,
    // gives 5, which is SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Refused::Busy;
    case SQLITE_FULL: return Refused::NoSpace;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Refused::Damage;
    case SQLITE_PERM:
    case SQLITE_READONLY: return Refused::ReadOnly;
    case SQLITE_CANTOPEN: return Refused::CannotOpen;
    case SQLITE_IOERR: return Refused::Disk;
    case SQLITE_ABORT: return Refused::Aborted;
    default: return Refused::Other;
    }
}

QString reason(Refused why)
{
    switch (why) {
    case Refused::Busy: return QString("База данных занята другим рабочим местом. ") + busyAdvice;
    case Refused::NoSpace: return "На диске нет свободного места.";
    case Refused::Damage: return "Файл базы данных повреждён. " + damageAdvice;
    case Refused::ReadOnly: return "Нет права записи в базу данных.";
    case Refused::CannotOpen: return "Не удалось открыть файл базы данных.";
    case Refused::Disk: return "Не удалось прочитать или записать файл базы данных. Проверьте диск и сеть.";
    case Refused::Aborted: return "Изменения отменены из-за сбоя при записи. Проверьте место на диске и сеть.";
    case Refused::Restore: // which no code of SQLite's says
    case Refused::Other: return "Ошибка базы данных.";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace

bool isBusy(int code)
{
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool isDamage(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// To be called before anything else runs on `db`, since SQLite keeps the code and the words of the
// latest call alone. Where that code is no longer `code`, the details are left out.
FileRefusal refusalOf(sqlite3* db, int code, const QString& path, const QString& table)
{
    QString message = reason(refusedFor(code)) + "\n\nФайл: " + QDir::toNativeSeparators(path);
    if (!table.isEmpty())
        message += "\nТаблица: " + table;
    // SQLite's words for the code only repeat the reason in English; its own account of the case may say more.
    if (sqlite3_errcode(db) == code && qstrcmp(sqlite3_errmsg(db), sqlite3_errstr(code)) != 0)
        message += "\nПодробности: " + QString::fromUtf8(sqlite3_errmsg(db));
    return FileRefusal(refusedFor(code), message);
}

} // namespace tarvel
