/*
 * Translates the source text before filling in %1, so the lookup never includes the inserted
 * value.
 */
#include "core/registers/register_description.h"

#include <QCoreApplication>

namespace sarvel::registers {

QString RegisterText::text() const { return QCoreApplication::translate("RegisterTexts", source_); }

QString RegisterText::arg(const QString &value) const { return text().arg(value); }

}  // namespace sarvel::registers
