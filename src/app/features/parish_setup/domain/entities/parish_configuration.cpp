/*
 * Copies, compares, hashes and prints a parish record by expanding one list,
 * SARVEL_PARISH_CONFIGURATION_FIELDS, so a field added there joins all four operations.
 */
#include "features/parish_setup/domain/entities/parish_configuration.h"

#include <QStringList>

namespace sarvel {

ParishConfiguration ParishConfiguration::copyWith(const Changes &changes) const {
  Fields next = f_;
// Each change is given the current value and yields the one for the copy; this record stays as it
// was.
#define SARVEL_APPLY(T, n) next.n = changes.n.applyTo(f_.n);
  SARVEL_PARISH_CONFIGURATION_FIELDS(SARVEL_APPLY)
#undef SARVEL_APPLY
  return ParishConfiguration(std::move(next));
}

bool operator==(const ParishConfiguration &a, const ParishConfiguration &b) {
  if (&a == &b) return true;
#define SARVEL_SAME(T, n) \
  if (!record_value::same(a.f_.n, b.f_.n)) return false;
  SARVEL_PARISH_CONFIGURATION_FIELDS(SARVEL_SAME)
#undef SARVEL_SAME
  return true;
}

// Covers the same list as operator==, in list order, which keeps equal records on equal hashes for
// the same seed.
size_t ParishConfiguration::hashCode(size_t seed) const {
  size_t h = qHash(QLatin1String("ParishConfiguration"), seed);
#define SARVEL_HASH(T, n) h = record_value::hashOf(f_.n, h);
  SARVEL_PARISH_CONFIGURATION_FIELDS(SARVEL_HASH)
#undef SARVEL_HASH
  return h;
}

QString ParishConfiguration::toString() const {
  QStringList pairs;
// The two Stripe secrets are skipped by field name. Another secret field needs its name added
// here, or its value appears in the text.
#define SARVEL_PAIR(T, n)                                                       \
  if (QLatin1String(#n) != QLatin1String("stripeSecretKey") &&                  \
      QLatin1String(#n) != QLatin1String("stripeWebhookSecret"))                \
    pairs << QStringLiteral(#n ": ") + record_value::textOf(f_.n);
  SARVEL_PARISH_CONFIGURATION_FIELDS(SARVEL_PAIR)
#undef SARVEL_PAIR
  return QStringLiteral("ParishConfiguration(") + pairs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace sarvel
