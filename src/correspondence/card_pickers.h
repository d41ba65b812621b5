#pragma once

#include "screens/desk.h"
#include "ui/pick.h"

namespace tarvel::correspondence {

// The directories that only the cards open.

/// "Наш Исх.№" of an incoming document (`sp001`): one of the organisation's outgoing documents, whose number and date
/// it writes, so that "Показать" finds it.
Pick sp001(Desk& desk);
/// "№ Входящего" of an outgoing document (`sp000`): likewise one of the incoming documents.
Pick sp000(Desk& desk);
/// "Дата контроля" of an incoming document (`sroki`): a term in days from the registration date.
Pick sroki(Desk& desk);
/// "Отметка об исполнении" of an incoming document (`spotmet`): a directory of texts.
Pick spotmet(Desk& desk);

} // namespace tarvel::correspondence
