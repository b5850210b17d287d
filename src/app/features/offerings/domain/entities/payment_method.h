#pragma once

// How a gift was paid, and the book's system categories. Stored and sent
// by the value's name; labels are the Polish ones of files and reports.

#include <QString>
#include <vector>

namespace sarvel {

enum class PaymentMethod { cash, stripe, transfer, blik, other };

struct PaymentMethods {
  static const std::vector<PaymentMethod> &all();
  static QString name(PaymentMethod method);
  // The first value whose name is the text exactly; anything else is cash.
  static PaymentMethod fromName(const QString &name);
  // True when the text is the name of a value.
  static bool isName(const QString &name);
  static QString label(PaymentMethod method);
  // "PaymentMethod." and the name.
  static QString text(PaymentMethod method);
  // The stored name as the book reads it ("card" reads as "cash").
  static QString normalised(const QString &name) { return PaymentMethods::name(fromName(name)); }
};

struct SystemOfferingCategory {
  int sortOrder;
  QString name;
  QString icon;
};

// The five every parish has, in their order.
const std::vector<SystemOfferingCategory> &systemOfferingCategories();
// The category an imported gift of an unknown category goes to.
QString fallbackOfferingCategoryName();

}  // namespace sarvel
