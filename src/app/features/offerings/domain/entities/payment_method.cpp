#include "features/offerings/domain/entities/payment_method.h"

namespace sarvel {

const std::vector<PaymentMethod> &PaymentMethods::all() {
  static const std::vector<PaymentMethod> values{PaymentMethod::cash, PaymentMethod::stripe, PaymentMethod::transfer,
                                                 PaymentMethod::blik, PaymentMethod::other};
  return values;
}

QString PaymentMethods::name(PaymentMethod method) {
  switch (method) {
    case PaymentMethod::cash: return QStringLiteral("cash");
    case PaymentMethod::stripe: return QStringLiteral("stripe");
    case PaymentMethod::transfer: return QStringLiteral("transfer");
    case PaymentMethod::blik: return QStringLiteral("blik");
    case PaymentMethod::other: return QStringLiteral("other");
  }
  return QStringLiteral("cash");
}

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

QString PaymentMethods::label(PaymentMethod method) {
  switch (method) {
    case PaymentMethod::cash: return QStringLiteral("Gotówka");
    case PaymentMethod::stripe: return QStringLiteral("Stripe");
    case PaymentMethod::transfer: return QStringLiteral("Przelew");
    case PaymentMethod::blik: return QStringLiteral("BLIK");
    case PaymentMethod::other: return QStringLiteral("Inna");
  }
  return QString();
}

QString PaymentMethods::text(PaymentMethod method) { return QStringLiteral("PaymentMethod.") + name(method); }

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

QString fallbackOfferingCategoryName() { return systemOfferingCategories().back().name; }

}  // namespace sarvel
