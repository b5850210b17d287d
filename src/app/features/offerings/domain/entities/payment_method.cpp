/*
 * One table ties each payment method to its stored name, its class and its Polish label, and the
 * lookups are derived from it. Stored text that matches no name is still handled: it is shown
 * unchanged and classed by the words it contains. The system offering categories are kept here as
 * well.
 */
#include "features/offerings/domain/entities/payment_method.h"
#include <QtGlobal>
#include "l10n/catalogues.h"

namespace sarvel {

// Cash has to stay first, because row() falls back to the front row. The names are matched exactly
// against stored text, so renaming one would make existing values unknown.
const std::vector<PaymentMethodRow> &PaymentMethods::table() {
  static const std::vector<PaymentMethodRow> rows{
      {PaymentMethod::cash, "cash", PaymentClass::cash, QT_TRANSLATE_NOOP("PaymentMethods", "Gotówka")},
      {PaymentMethod::stripe, "stripe", PaymentClass::electronic, QT_TRANSLATE_NOOP("PaymentMethods", "Stripe")},
      {PaymentMethod::transfer, "transfer", PaymentClass::transfer, QT_TRANSLATE_NOOP("PaymentMethods", "Przelew")},
      {PaymentMethod::blik, "blik", PaymentClass::electronic, QT_TRANSLATE_NOOP("PaymentMethods", "BLIK")},
      {PaymentMethod::other, "other", PaymentClass::other, QT_TRANSLATE_NOOP("PaymentMethods", "Inna")},
  };
  return rows;
}

const PaymentMethodRow &PaymentMethods::row(PaymentMethod method) {
  for (const PaymentMethodRow &r : table())
    if (r.method == method) return r;
  return table().front();
}

// Built once from the table and in its order, so a new row appears here without further change.
const std::vector<PaymentMethod> &PaymentMethods::all() {
  static const std::vector<PaymentMethod> values = [] {
    std::vector<PaymentMethod> out;
    for (const PaymentMethodRow &r : table()) out.push_back(r.method);
    return out;
  }();
  return values;
}

QString PaymentMethods::name(PaymentMethod method) { return QString::fromLatin1(row(method).name); }

// The match is exact and case-sensitive, and unknown text becomes cash: "BLIK" gives cash, "blik"
// gives blik. Where the difference matters, ask isName first, as labelOfStored and classOfStored
// do.
PaymentMethod PaymentMethods::fromName(const QString &text) {
  for (PaymentMethod m : all())
    if (name(m) == text) return m;
  return PaymentMethod::cash;
}

bool PaymentMethods::isName(const QString &text) {
  for (PaymentMethod m : all())
    if (name(m) == text) return true;
  return false;
}

QString PaymentMethods::label(PaymentMethod method) { return QString::fromUtf8(row(method).pl); }

// The Polish label is itself the key into the catalogue, so rewording it in the table also
// requires the catalogues to follow.
QString PaymentMethods::label(PaymentMethod method, const QString &language) {
  return catalogueOf(language.toLower()).translate("PaymentMethods", row(method).pl);
}

QString PaymentMethods::labelOfStored(const QString &stored, const QString &language) {
  return isName(stored) ? label(fromName(stored), language) : stored;
}

PaymentClass PaymentMethods::classOf(PaymentMethod method) { return row(method).paymentClass; }

PaymentClass PaymentMethods::classOfStored(const QString &stored) {
  if (isName(stored)) return classOf(fromName(stored));
  const QString m = stored.toLower();
  const auto holds = [&m](std::initializer_list<const char *> words) {
    for (const char *w : words)
      if (m.contains(QString::fromUtf8(w))) return true;
    return false;
  };
  // The order of the three tests settles texts that fit several classes. "Karta bankowa" holds
  // both "kart" and "bank" and comes out electronic, as does "Przelew online". Text with none of
  // the words counts as cash.
  if (holds({"terminal", "card", "kart", "online", "blik", "stripe"})) return PaymentClass::electronic;
  if (holds({"bank", "transfer", "przelew"})) return PaymentClass::transfer;
  if (holds({"inna", "other"})) return PaymentClass::other;
  return PaymentClass::cash;
}

QString PaymentMethods::classLabel(PaymentClass paymentClass) {
  switch (paymentClass) {
    case PaymentClass::cash: return QStringLiteral("Gotówka");
    case PaymentClass::transfer: return QStringLiteral("Przelew bankowy");
    case PaymentClass::electronic: return QStringLiteral("Terminal / Płatność online");
    case PaymentClass::other: return QStringLiteral("Inna forma wpłaty");
  }
  // Reached only by a value outside the enumeration, for instance one cast from a number.
  return QStringLiteral("Gotówka");
}

const std::vector<PaymentClass> &PaymentMethods::classes() {
  static const std::vector<PaymentClass> values{PaymentClass::cash, PaymentClass::transfer, PaymentClass::electronic,
                                                PaymentClass::other};
  return values;
}

// Stripe counts as online even without a reference. BLIK and transfer need one, since they can
// also be entered by hand; cash and other give false either way.
bool PaymentMethods::cameOnline(PaymentMethod method, bool hasReference) {
  if (method == PaymentMethod::stripe) return true;
  return (method == PaymentMethod::blik || method == PaymentMethod::transfer) && hasReference;
}

QString PaymentMethods::text(PaymentMethod method) { return QStringLiteral("PaymentMethod.") + name(method); }

// The general category must stay last, because fallbackOfferingCategoryName takes its name from
// the end of the list.
const std::vector<SystemOfferingCategory> &systemOfferingCategories() {
  static const std::vector<SystemOfferingCategory> categories{
      {0, QStringLiteral("Stypendium mszalne"), QStringLiteral("church")},
      {1, QStringLiteral("Ofiara niedzielna"), QStringLiteral("volunteer_activism")},
      {2, QStringLiteral("Ofiara przy sakramencie"), QStringLiteral("assignment")},
      {3, QStringLiteral("Zbiórka celowa"), QStringLiteral("campaign")},
      {4, QStringLiteral("Inna ofiara lub darowizna"), QStringLiteral("attach_money")},
  };
  return categories;
}

QString paidIntentionsChannel() { return QStringLiteral("intentions"); }

QString fallbackOfferingCategoryName() { return systemOfferingCategories().back().name; }

}  // namespace sarvel
