#pragma once

// Data protection information (RODO / KIODO): the dialog in the interface
// language, its plain-text copy for the clipboard and the one-page Polish
// information clause as PDF.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/utils/ui_language.h"
#include "core/parish/domain/entities/parish_configuration.h"

class QWidget;

namespace sarvel {

inline constexpr char kSarvelSupportEmail[] = "kontakt@sarvel.app";
inline constexpr char kSarvelWebAddress[] = "sarvel.app";

struct KiodoTexts {
  QString name;
  QString address;
  QString contacts;
  static KiodoTexts of(const std::optional<ParishConfiguration> &parish);
};

// Drops absent values, trims the others, drops the empty ones and joins with ", ".
QString joinNonEmpty(const std::vector<std::optional<QString>> &values);

// The summary put on the clipboard.
QString kiodoPlainText(UiLang lang, const KiodoTexts &texts);

QCoro::Task<> showKiodoInfoDialog(QWidget *context, std::optional<ParishConfiguration> parish);

class RodoKiodoPdfGenerator {
 public:
  static QByteArray generatePdf(const QString &address, const QString &contacts, const QString &parishName,
                                const QDate &generatedOn = QDate::currentDate());
  static void printDeclaration(QWidget *context, const QString &address, const QString &contacts,
                               const QString &parishName);
  static QString documentName(const QString &parishName);
  // "Stan na: 5.1.2026 r."
  static QString stateOnDate(const QDate &date);
};

}  // namespace sarvel
