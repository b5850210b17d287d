#pragma once

// Names, colours and icons of the data-quality screens.

#include <QColor>
#include <QString>

#include "core/widgets/visuals/ui_icon.h"
#include "features/data_quality/domain/entities/data_quality_report.h"

namespace sarvel {

QString categoryLabel(DataQualityIssueCategory category);
UiIcon categoryIcon(DataQualityIssueCategory category);
QString targetTypeName(DataQualityTargetType type);
UiIcon targetTypeIcon(DataQualityTargetType type);
QColor targetTypeColor(DataQualityTargetType type);

// The manual entry's hint and quick templates for a field key.
struct ManualEntryHelp {
  QString hint;
  QStringList templates;
};
ManualEntryHelp manualEntryHelp(const QString &fieldKey);
bool manualEntryIsMultiline(const DataQualityIssue &issue);

// A finding's text (written in Polish by the scan) in the interface language.
QString dataQualityShown(const QString &text);

}  // namespace sarvel
