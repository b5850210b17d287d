#include "core/registers/ui/field_merge_report.h"

namespace sarvel {

namespace {

// Polish nouns after a number: 1 pole, 2-4 (not 12-14) pola, otherwise pól.
QString mergeReportPolishFields(int n) {
  if (n == 1) return QStringLiteral("pole");
  const int tens = n % 100;
  const int units = n % 10;
  if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return QStringLiteral("pola");
  return QStringLiteral("pól");
}

QString mergeReportNumber(int n) { return QString::number(n); }

}  // namespace

QString FieldMergeReport::generateUserMessage(const QString &languageCode) const {
  const QString p = mergeReportNumber(populated);
  const QString c = mergeReportNumber(corrected);
  const QString r = mergeReportNumber(retained);
  const QString code = languageCode.toLower();
  if (code == QLatin1String("en")) {
    const auto fields = [](int n) { return n == 1 ? QStringLiteral("field") : QStringLiteral("fields"); };
    if (!changedAnything())
      return retained > 0 ? QStringLiteral("No field changed; ") + r + QLatin1Char(' ') + fields(retained) +
                                QStringLiteral(" kept as typed.")
                          : QStringLiteral("No data recognised to fill in.");
    QString out = QStringLiteral("⚡ ");
    if (populated > 0) out += QStringLiteral("Filled ") + p + QLatin1Char(' ') + fields(populated);
    if (corrected > 0)
      out += (populated > 0 ? QStringLiteral(", corrected ") : QStringLiteral("Corrected ")) + c + QLatin1Char(' ') +
             fields(corrected);
    out += QStringLiteral(" from dictation.");
    if (retained > 0) out += QLatin1Char(' ') + r + QLatin1Char(' ') + fields(retained) + QStringLiteral(" kept as typed.");
    return out;
  }
  if (code == QLatin1String("it")) {
    const auto fields = [](int n) { return n == 1 ? QStringLiteral("campo") : QStringLiteral("campi"); };
    if (!changedAnything())
      return retained > 0 ? QStringLiteral("Nessun campo modificato; ") + r + QLatin1Char(' ') + fields(retained) +
                                QStringLiteral(" lasciati invariati.")
                          : QStringLiteral("Nessun dato riconosciuto da inserire.");
    QString out = QStringLiteral("⚡ ");
    if (populated > 0) out += QStringLiteral("Compilati ") + p + QLatin1Char(' ') + fields(populated);
    if (corrected > 0)
      out += (populated > 0 ? QStringLiteral(", corretti ") : QStringLiteral("Corretti ")) + c + QLatin1Char(' ') +
             fields(corrected);
    out += QStringLiteral(" dalla dettatura.");
    if (retained > 0)
      out += QLatin1Char(' ') + r + QLatin1Char(' ') + fields(retained) + QStringLiteral(" lasciati invariati.");
    return out;
  }
  if (code == QLatin1String("fr")) {
    const auto fields = [](int n) { return n <= 1 ? QStringLiteral("champ") : QStringLiteral("champs"); };
    if (!changedAnything())
      return retained > 0 ? QStringLiteral("Aucun champ modifié ; ") + r + QLatin1Char(' ') + fields(retained) +
                                QStringLiteral(" conservé(s) tel(s) quel(s).")
                          : QStringLiteral("Aucune donnée reconnue à remplir.");
    QString out = QStringLiteral("⚡ ");
    if (populated > 0) out += QStringLiteral("Rempli ") + p + QLatin1Char(' ') + fields(populated);
    if (corrected > 0)
      out += (populated > 0 ? QStringLiteral(", corrigé ") : QStringLiteral("Corrigé ")) + c + QLatin1Char(' ') +
             fields(corrected);
    out += QStringLiteral(" depuis la dictée.");
    if (retained > 0)
      out += QLatin1Char(' ') + r + QLatin1Char(' ') + fields(retained) + QStringLiteral(" conservé(s) tel(s) quel(s).");
    return out;
  }
  if (!changedAnything())
    return retained > 0 ? QStringLiteral("Nie zmieniono żadnego pola. Pozostawiono bez zmian: ") + r + QLatin1Char(' ') +
                              mergeReportPolishFields(retained) + QLatin1Char('.')
                        : QStringLiteral("Nie rozpoznano danych do uzupełnienia.");
  QString out;
  if (populated > 0 && corrected == 0) {
    out = QStringLiteral("⚡ Uzupełniono ") + p + QStringLiteral(" z dyktowania.");
  } else if (populated == 0) {
    out = QStringLiteral("⚡ Poprawiono ") + c + QLatin1Char(' ') + mergeReportPolishFields(corrected) +
          QStringLiteral(" z dyktowania.");
  } else {
    out = QStringLiteral("⚡ Uzupełniono ") + p + QStringLiteral(", poprawiono ") + c + QLatin1Char(' ') +
          mergeReportPolishFields(corrected) + QStringLiteral(" z dyktowania.");
  }
  if (retained > 0)
    out += QStringLiteral(" Pozostawiono bez zmian: ") + r + QLatin1Char(' ') + mergeReportPolishFields(retained) +
           QLatin1Char('.');
  return out;
}

}  // namespace sarvel
