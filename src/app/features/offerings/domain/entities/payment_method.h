#pragma once

// How a gift was paid, and the book's system categories. Stored and sent
// by the value's name. One table gives every method its label (Polish, the
// catalogues translate it) and the class the reports and figures file it under, so that the
// offerings book, its PDF report, its CSV files and the analytics agree.

#include <QString>
#include <vector>

namespace sarvel {

enum class PaymentMethod { cash, stripe, transfer, blik, other };

// The classes of the reports and figures: cash in the office, a bank
// transfer, an electronic payment (a card through Stripe, BLIK), anything else.
enum class PaymentClass { cash, transfer, electronic, other };

struct PaymentMethodRow {
  PaymentMethod method;
  const char *name;
  PaymentClass paymentClass;
  // The Polish label is the one of the CSV files and the PDF report.
  const char *pl;
};

struct PaymentMethods {
  static const std::vector<PaymentMethodRow> &table();
  static const PaymentMethodRow &row(PaymentMethod method);
  static const std::vector<PaymentMethod> &all();
  static QString name(PaymentMethod method);
  // The first value whose name is the text exactly; anything else is cash.
  static PaymentMethod fromName(const QString &name);
  // True when the text is the name of a value.
  static bool isName(const QString &name);
  static QString label(PaymentMethod method);
  // The label in a language of the catalogues (Polish for any other).
  static QString label(PaymentMethod method, const QString &language);
  // A stored name's label in the language; a text that names no method stands as it is.
  static QString labelOfStored(const QString &stored, const QString &language = QStringLiteral("pl"));
  static PaymentClass classOf(PaymentMethod method);
  // A stored text's class: a method's name by the table; an older free text
  // ("przelew", "karta", "terminal") by its words; anything else is cash.
  static PaymentClass classOfStored(const QString &stored);
  // The class's label in the figures ("Gotówka", "Przelew bankowy",
  // "Terminal / Płatność online", "Inna forma wpłaty"), in their order.
  static QString classLabel(PaymentClass paymentClass);
  static const std::vector<PaymentClass> &classes();
  // Paid through the parish's website: a card through Stripe, or BLIK or a
  // transfer that came with the payment service's reference. BLIK or a card
  // taken in the office without one is not.
  static bool cameOnline(PaymentMethod method, bool hasReference);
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
// The key under which the totals by payment method count the stipends of paid
// intentions, which the book of offerings includes.
QString paidIntentionsChannel();

}  // namespace sarvel
