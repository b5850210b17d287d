/*
 * Builds the parish part of a register book and turns book inputs into one line of text. The
 * toString overloads at the end each pass their type name and list name to a shared template,
 * which takes the common fields out of the input and hands them to one plain function. That
 * function does not depend on the entry type and prints how many entries there are, not the
 * entries themselves.
 */
#include "features/printouts/domain/entities/register_book_inputs.h"

#include "core/parish/domain/entities/parish_configuration.h"

namespace sarvel {

namespace {

// An empty but present text prints as nothing, so it can be told from an absent one.
QString bookInputValue(const std::optional<QString> &v) { return v ? *v : QStringLiteral("null"); }
QString bookInputValue(const std::optional<QDateTime> &v) {
  // Gives, for example, 2024-05-12T10:30:00.000.
  return v ? v->toString(Qt::ISODateWithMs) : QStringLiteral("null");
}

// Compiled once; each register's input gives its own fields.
QString bookInputText(const char *type, const char *list, std::size_t count, const std::optional<QDateTime> &fromDate,
                      const std::optional<QDateTime> &toDate, const std::optional<QString> &searchQuery,
                      const QString &parishName, const std::optional<QString> *diocese) {
  QString out = QString::fromLatin1(type) + QLatin1Char('(') + QString::fromLatin1(list) + QStringLiteral(": ") +
                QString::number(count) + QStringLiteral(", fromDate: ") + bookInputValue(fromDate) +
                QStringLiteral(", toDate: ") + bookInputValue(toDate) + QStringLiteral(", searchQuery: ") +
                bookInputValue(searchQuery) + QStringLiteral(", parishName: ") + parishName;
  // A null pointer leaves the field out altogether, while a pointer to an absent value prints
  // "diocese: null".
  if (diocese) out += QStringLiteral(", diocese: ") + bookInputValue(*diocese);
  return out + QLatin1Char(')');
}

template <typename Entry>
QString bookInputText(const char *type, const char *list, const RegisterBookInput<Entry> &d, bool withDiocese) {
  // The pointer aims into d, which outlives this call.
  return bookInputText(type, list, d.entries.size(), d.fromDate, d.toDate, d.searchQuery, d.parishName,
                       withDiocese ? &d.diocese : nullptr);
}

}  // namespace

RegisterBookParish RegisterBookParish::of(const ParishConfiguration &c) {
  RegisterBookParish p;
  p.parishName = c.name();
  // With only the city "Gniezno" known the line is ",  Gniezno", with two spaces after the comma.
  p.parishAddress = c.addressStreet().value_or(QString()) + QStringLiteral(", ") +
                    c.addressPostalCode().value_or(QString()) + QLatin1Char(' ') + c.addressCity().value_or(QString());
  p.parishPhone = c.phoneNumber();
  p.parishEmail = c.email();
  p.diocese = c.diocese();
  return p;
}

QString toString(const BaptismsListData &d) { return bookInputText("BaptismsListData", "baptisms", d, true); }
QString toString(const MarriagesListData &d) { return bookInputText("MarriagesListData", "marriages", d, true); }
// Passes false, so the diocese is missing from the text even when the input holds one.
QString toString(const FuneralsListData &d) { return bookInputText("FuneralsListData", "funerals", d, false); }
QString toString(const ConfirmationsListData &d) {
  return bookInputText("ConfirmationsListData", "confirmations", d, true);
}
QString toString(const FirstCommunionsListData &d) {
  return bookInputText("FirstCommunionsListData", "firstCommunions", d, true);
}

}  // namespace sarvel
