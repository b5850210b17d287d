/*
 * Guesses the city of a typed Polish postal code by comparing its beginning with a fixed table of
 * prefixes. White space is dropped first, and a code that begins with none of the prefixes gives
 * no guess.
 */
#include <QRegularExpression>

#include "core/parish/domain/services/parish_polish_directory.h"

namespace sarvel {

std::optional<QString> ParishPolishDirectory::guessCityByPostalCode(const QString &postalCode) {
  struct Guess {
    const char *prefix;
    const char *city;
  };
  // Tested in order; the first prefix that matches names the city.
  static const Guess guesses[] = {
      {"00-", "Warszawa"},  {"01-", "Warszawa"},    {"02-", "Warszawa"}, {"03-", "Warszawa"}, {"04-", "Warszawa"},
      {"30-", "Kraków"},    {"31-", "Kraków"},      {"60-", "Poznań"},   {"61-", "Poznań"},   {"50-", "Wrocław"},
      {"51-", "Wrocław"},   {"52-", "Wrocław"},     {"53-", "Wrocław"},  {"54-", "Wrocław"},  {"80-", "Gdańsk"},
      {"40-", "Katowice"},  {"90-", "Łódź"},        {"91-", "Łódź"},     {"92-", "Łódź"},     {"93-", "Łódź"},
      {"20-", "Lublin"},    {"87-100", "Toruń"},    {"15-", "Białystok"}, {"42-200", "Częstochowa"},
      {"70-", "Szczecin"},  {"71-", "Szczecin"},    {"35-", "Rzeszów"},  {"25-", "Kielce"},   {"26-600", "Radom"},
      {"45-", "Opole"},
  };
  static const QRegularExpression space(QStringLiteral("\\s"));
  // Spaces inside the code go too: " 80 - 001 " becomes "80-001", which starts with "80-". The
  // hyphen has to be typed, so "80001" matches no prefix and gives none.
  QString code = postalCode.trimmed();
  code.remove(space);
  for (const auto &g : guesses)
    if (code.startsWith(QLatin1String(g.prefix))) return QString::fromUtf8(g.city);
  // Some rows hold a whole code, so "87-100" gives a city while "87-200" ends up here.
  return std::nullopt;
}

}  // namespace sarvel
