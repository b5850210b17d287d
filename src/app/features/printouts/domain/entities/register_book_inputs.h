#pragma once

// What a printed register book is made of: the entries in the order printed
// and the parish they belong to. One type per register, compared by value
// and copied whole to the thread that lays the book out. The period, search
// text, address and contacts travel with the book and are not printed.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

class ParishConfiguration;

// The parish fields every book input carries.
struct RegisterBookParish {
  QString parishName;
  QString parishAddress;
  std::optional<QString> parishPhone;
  std::optional<QString> parishEmail;
  std::optional<QString> diocese;

  // Name, address line "street, postal code city" (a missing part as the
  // empty text, the separators kept), telephone, e-mail and diocese.
  static RegisterBookParish of(const ParishConfiguration &configuration);
  bool operator==(const RegisterBookParish &) const = default;
};

template <typename Entry>
struct RegisterBookInput {
  std::vector<Entry> entries;
  std::optional<QDateTime> fromDate;
  std::optional<QDateTime> toDate;
  std::optional<QString> searchQuery;
  QString parishName;
  QString parishAddress;
  std::optional<QString> parishPhone;
  std::optional<QString> parishEmail;
  std::optional<QString> diocese;

  RegisterBookInput() = default;
  RegisterBookInput(std::vector<Entry> rows, const RegisterBookParish &parish)
      : entries(std::move(rows)),
        parishName(parish.parishName),
        parishAddress(parish.parishAddress),
        parishPhone(parish.parishPhone),
        parishEmail(parish.parishEmail),
        diocese(parish.diocese) {}
  bool operator==(const RegisterBookInput &) const = default;
};

using BaptismsListData = RegisterBookInput<Baptism>;
using MarriagesListData = RegisterBookInput<Marriage>;
// Has no diocese of its own: the one it is given is not kept.
using FuneralsListData = RegisterBookInput<Funeral>;
using ConfirmationsListData = RegisterBookInput<Confirmation>;
using FirstCommunionsListData = RegisterBookInput<FirstCommunion>;

// "BaptismsListData(baptisms: 3, fromDate: null, ..., diocese: ...)"; an
// absent value prints "null"; the funerals' form ends after the parish name.
QString toString(const BaptismsListData &data);
QString toString(const MarriagesListData &data);
QString toString(const FuneralsListData &data);
QString toString(const ConfirmationsListData &data);
QString toString(const FirstCommunionsListData &data);

}  // namespace sarvel
