#include "features/auth/presentation/widgets/parish_directory_lookup.h"

#include <QRegularExpression>

namespace sarvel {

std::optional<QString> ParishDirectoryLookup::guessCityByPostalCode(const QString &postalCode) {
  static const std::pair<const char *, const char *> prefixes[] = {
      {"00-", "Warszawa"}, {"01-", "Warszawa"}, {"02-", "Warszawa"},   {"03-", "Warszawa"},   {"04-", "Warszawa"},
      {"30-", "Kraków"},   {"31-", "Kraków"},   {"60-", "Poznań"},     {"61-", "Poznań"},     {"50-", "Wrocław"},
      {"51-", "Wrocław"},  {"52-", "Wrocław"},  {"53-", "Wrocław"},    {"54-", "Wrocław"},    {"80-", "Gdańsk"},
      {"40-", "Katowice"}, {"90-", "Łódź"},     {"91-", "Łódź"},       {"92-", "Łódź"},       {"93-", "Łódź"},
      {"20-", "Lublin"},   {"87-100", "Toruń"}, {"15-", "Białystok"},  {"42-200", "Częstochowa"},
      {"70-", "Szczecin"}, {"71-", "Szczecin"}, {"35-", "Rzeszów"},    {"25-", "Kielce"},     {"26-600", "Radom"},
      {"45-", "Opole"},
  };
  static const QRegularExpression blanks(QStringLiteral("\\s"));
  QString code = postalCode.trimmed();
  code.remove(blanks);
  for (const auto &[prefix, city] : prefixes)
    if (code.startsWith(QLatin1String(prefix))) return QString::fromUtf8(city);
  return std::nullopt;
}

const platform::state::Provider<std::shared_ptr<ParishDirectoryLookup>> parishDirectoryLookupProvider(
    "parishDirectoryLookupProvider", [](const platform::state::Ref &) -> std::shared_ptr<ParishDirectoryLookup> {
      return std::make_shared<PostalCodeOnlyDirectory>();
    });

}  // namespace sarvel
