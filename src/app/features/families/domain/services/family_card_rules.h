#pragma once

// What the family card shows of a household, written once for the card
// sheet, its tree and its print: the visit note's status word and text, the
// dates and ages, the placement of members in generations, and the plain
// value map the parish card is printed from.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"

namespace sarvel {

struct FamilyCardRules {
  // The status words of a recorded visit, in the dialog's order.
  static QStringList visitStatusWords();
  // "[" word "] " text, or "[" word "]" without a text.
  static QString visitNote(const QString &statusWord, const QString &freeText);
  // The note without its status prefix, or the sheet's fixed lines.
  static QString cleanedNotes(const std::optional<QString> &notes);
  // "Przyjęto", "Nieobecni", "Odmowa" or "Przełożona".
  static QString statusBadge(const std::optional<QString> &notes);

  // dd.MM.yyyy in local time; "—" for none.
  static QString date(const std::optional<QDateTime> &when);
  // "(" full years " l.)" on the given day; empty without a birth date.
  static QString age(const std::optional<QDateTime> &birth, const QDate &today);
  // Street, house[/apartment], postal code and city joined by ", "; empty without parts.
  static QString address(const Family &family);
  // The husband's wedding date, else the wife's.
  static std::optional<QDateTime> weddingDate(const std::optional<FamilyMember> &husband,
                                              const std::optional<FamilyMember> &wife);
};

// The members in rows of generations (the youngest first), linked only
// through their father and mother references.
struct GenealogicalTreeLayout {
  static std::vector<std::vector<FamilyMember>> generations(const std::vector<FamilyMember> &members);
  enum class Shade { neutral, parent, grandparent, child, deceased };
  enum class Figure { person, male, female, face, elderly, baby };
  static Shade shade(const FamilyMember &member);
  static Figure figure(const FamilyMember &member);
};

// A member's sacraments as the registers hold them (found under the member's name).
struct MemberSacraments {
  std::optional<QDateTime> baptism;
  std::optional<QDateTime> firstCommunion;
};

// The parish the card belongs to, for its header.
struct FamilyCardParish {
  QString name;
  QString address;
  QString diocese;
};

// The input of the printed parish card of one household.
struct FamilyCardPrintInput {
  // surname, address, phone, visitDate, notes, couples (one) and otherResidents;
  // each person with the dates of the sacraments found for them (by member
  // id), and the parish's name, address and diocese.
  static QVariantMap build(const Family &family, const std::vector<FamilyMember> &members, const QDateTime &now,
                           const QHash<QString, MemberSacraments> &sacraments = {}, const FamilyCardParish &parish = {});
};

}  // namespace sarvel
