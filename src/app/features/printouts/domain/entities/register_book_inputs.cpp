#include "features/printouts/domain/entities/register_book_inputs.h"

#include "features/parish_setup/domain/entities/parish_configuration.h"

namespace sarvel {

namespace {

QString bookInputValue(const std::optional<QString> &v) { return v ? *v : QStringLiteral("null"); }
QString bookInputValue(const std::optional<QDateTime> &v) {
  return v ? v->toString(Qt::ISODateWithMs) : QStringLiteral("null");
}

template <typename Entry>
QString bookInputText(const char *type, const char *list, const RegisterBookInput<Entry> &d, bool withDiocese) {
  QString out = QString::fromLatin1(type) + QLatin1Char('(') + QString::fromLatin1(list) + QStringLiteral(": ") +
                QString::number(d.entries.size()) + QStringLiteral(", fromDate: ") + bookInputValue(d.fromDate) +
                QStringLiteral(", toDate: ") + bookInputValue(d.toDate) + QStringLiteral(", searchQuery: ") +
                bookInputValue(d.searchQuery) + QStringLiteral(", parishName: ") + d.parishName;
  if (withDiocese) out += QStringLiteral(", diocese: ") + bookInputValue(d.diocese);
  return out + QLatin1Char(')');
}

}  // namespace

RegisterBookParish RegisterBookParish::of(const ParishConfiguration &c) {
  RegisterBookParish p;
  p.parishName = c.name();
  p.parishAddress = c.addressStreet().value_or(QString()) + QStringLiteral(", ") +
                    c.addressPostalCode().value_or(QString()) + QLatin1Char(' ') + c.addressCity().value_or(QString());
  p.parishPhone = c.phoneNumber();
  p.parishEmail = c.email();
  p.diocese = c.diocese();
  return p;
}

QString toString(const BaptismsListData &d) { return bookInputText("BaptismsListData", "baptisms", d, true); }
QString toString(const MarriagesListData &d) { return bookInputText("MarriagesListData", "marriages", d, true); }
QString toString(const FuneralsListData &d) { return bookInputText("FuneralsListData", "funerals", d, false); }
QString toString(const ConfirmationsListData &d) {
  return bookInputText("ConfirmationsListData", "confirmations", d, true);
}
QString toString(const FirstCommunionsListData &d) {
  return bookInputText("FirstCommunionsListData", "firstCommunions", d, true);
}

}  // namespace sarvel
