/*
 * Supplies the starting row of each of three template lists; the rows share one name and differ
 * only in the template file.
 */
#include "data/card_templates.h"

namespace tarvel {

std::vector<Values> ashabvx::firstRows()
{
    return {{{nam, QString("Регистрационная карточка")}, {shab, QString("kartvx.docx")}}};
}

std::vector<Values> ashabis::firstRows()
{
    return {{{nam, QString("Регистрационная карточка")}, {shab, QString("kartis.docx")}}};
}

std::vector<Values> ashabvn::firstRows()
{
    return {{{nam, QString("Регистрационная карточка")}, {shab, QString("kartvn.docx")}}};
}

} // namespace tarvel
