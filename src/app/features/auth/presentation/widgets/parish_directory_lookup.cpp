/*
 * Answers parish searches from ParishPolishDirectory, copying each hit into the entry type of this
 * feature, and guesses a city from a postal code with a fixed prefix table. Creating a
 * PolishDirectoryLookup starts loading the larger database in a detached task and returns at once,
 * so the results of a search may change once that load is done.
 */
#include "features/auth/presentation/widgets/parish_directory_lookup.h"

#include <QRegularExpression>

#include "core/parish/domain/services/parish_polish_directory.h"
#include "platform/state/tasks.h"

namespace sarvel {

std::optional<QString> ParishDirectoryLookup::guessCityByPostalCode(const QString &postalCode) {
  // Full codes match only themselves: 87-100 gives Toruń, 87-101 gives nothing. City names hold
  // non-ASCII letters and are read as UTF-8, while the prefixes are plain ASCII.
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
  // The first match wins; as no prefix here begins another, order does not matter, but a new
  // overlapping entry must put the longer one first. " 30- 001" becomes "30-001" and gives Kraków;
  // "30001", without the dash, finds nothing.
  for (const auto &[prefix, city] : prefixes)
    if (code.startsWith(QLatin1String(prefix))) return QString::fromUtf8(city);
  return std::nullopt;
}

PolishDirectoryLookup::PolishDirectoryLookup() {
  // Until the bundled file is decoded the built-in list answers.
  platform::state::detach([]() -> QCoro::Task<> {
    // The task can outlive both this lambda and the lookup, so the lambda captures nothing; a
    // captured this could dangle after the co_await.
    auto load = ParishPolishDirectory::load10kDatabase();
    co_await load;
  });
}

QList<ParishDirectoryEntry> PolishDirectoryLookup::search(const QString &text) {
  QList<ParishDirectoryEntry> out;
  for (const auto &e : ParishPolishDirectory::search(text)) {
    // Designated initialisers must keep the order in which the struct declares its fields.
    out.push_back(ParishDirectoryEntry{.name = e.name,
                                       .shortName = e.shortName,
                                       .diocese = e.diocese,
                                       .deanery = e.deanery,
                                       .city = e.city,
                                       .postalCode = e.postalCode,
                                       .street = e.street,
                                       .phone = e.phone,
                                       .email = e.email,
                                       .isSarvelActive = e.isSarvelActive});
  }
  return out;
}

const platform::state::Provider<std::shared_ptr<ParishDirectoryLookup>> parishDirectoryLookupProvider(
    "parishDirectoryLookupProvider", [](const platform::state::Ref &) -> std::shared_ptr<ParishDirectoryLookup> {
      return std::make_shared<PolishDirectoryLookup>();
    });

}  // namespace sarvel
