#pragma once

#include "screens/desk.h"

// The screens of an offer's files, each for the current offer of the selection that it is handed. Each says
// "Выберите Оферту!" where there is none, and lets the user change only what the selection lets them edit.

namespace tarvel::offers {

/// Where the screen is opened from, which names its layout.
enum class From { Journal, Card };

/// The approval sheet, modeless: it keeps to its offer while the screens under it move on.
void ofls(Desk& desk, Selection& offers, From from);
/// The offer's scanned pages and other files. Waits until it closes.
void offoto(Desk& desk, Selection& offers, From from);
/// "Файлы Office" of the offer. Waits until it closes.
void showOfficeFiles(Desk& desk, Selection& offers);

/// "Коммерческое предложение": the offers of that number that the user may see, whose organisation number begins
/// with `organisation`, in one wide row each. Read-only where the user may not edit offers, or `within` forbids it,
/// as a read-only card does. Waits until it closes.
void vibof(Desk& desk, int number, const QString& organisation, const Access& within = {});

} // namespace tarvel::offers
