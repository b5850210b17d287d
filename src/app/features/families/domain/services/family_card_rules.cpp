/*
 * Works out what a family card shows: visit status and notes, dates, ages and addresses as text,
 * the rows of the family tree, and the value map for a printed card. A visit is kept in the notes
 * as "[status] text"; visitNote composes it, while statusBadge and cleanedNotes take it apart. The
 * tree layout follows parent links and picks shades and figures from role words. build joins
 * household roles, sacrament dates and parish details. Nothing is remembered between calls except
 * one compiled pattern.
 */
#include "features/families/domain/services/family_card_rules.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "features/families/domain/services/household_roles.h"

namespace sarvel {

namespace {

bool cardText(const std::optional<QString> &v) { return v && !v->isEmpty(); }

// Empty values vanish together with their separator: "12" and "3" joined by "/" give "12/3", while
// "12" and nothing give "12".
QString cardJoined(const std::vector<std::optional<QString>> &values, const QString &separator) {
  QStringList parts;
  for (const auto &v : values)
    if (cardText(v)) parts << *v;
  return parts.join(separator);
}

// The position of the first "]" of a note that opens with "[", or -1.
qsizetype cardBracketEnd(const QString &trimmed) {
  if (!trimmed.startsWith(QLatin1Char('['))) return -1;
  return trimmed.indexOf(QLatin1Char(']'));
}

// An absent date becomes an invalid QVariant, so the key is still in the map but has no value.
QVariant cardDate(const std::optional<QDateTime> &d) { return d ? QVariant(*d) : QVariant(); }

// The telephone number written in a member's contact text ("Kontakt / uwagi"
// also holds e-mail addresses and remarks): the first run of at least six
// digits with the spaces, dashes, brackets and leading plus of a number.
QString phoneIn(const std::optional<QString> &contact) {
  if (!contact) return {};
  // A match has to end on a digit, so a trailing dash or space stays out. Being static, the
  // pattern is compiled once.
  static const QRegularExpression number(QStringLiteral("\\+?\\(?\\d[\\d ()\\-]*\\d"));
  for (auto it = number.globalMatch(*contact); it.hasNext();) {
    const QString found = it.next().captured().trimmed();
    int digits = 0;
    for (const QChar c : found) digits += c.isDigit() ? 1 : 0;
    // Skips short numbers and goes on to the next match: in "dom 12, tel. 600 100 200" the 12 has
    // two digits and is passed over, and "600 100 200" has nine and is returned.
    if (digits >= 6) return found;
  }
  return {};
}

// The household's telephone: the first number among the parents' contacts, then the others'.
QString householdPhone(const HouseholdRoles &roles, const std::vector<FamilyMember> &members) {
  for (const auto *parent : {&roles.father, &roles.mother})
    if (*parent)
      if (const QString p = phoneIn((*parent)->contactInfo); !p.isEmpty()) return p;
  for (const auto &m : members)
    if (const QString p = phoneIn(m.contactInfo); !p.isEmpty()) return p;
  return {};
}

QVariantMap cardPerson(const FamilyMember &m, bool withRole, const QHash<QString, MemberSacraments> &sacraments) {
  QVariantMap p;
  // value() gives a default-made MemberSacraments for an id without an entry, so such a member
  // needs no special case.
  const MemberSacraments found = sacraments.value(m.id);
  p.insert(QStringLiteral("baptismDate"), cardDate(found.baptism));
  p.insert(QStringLiteral("firstCommunionDate"), cardDate(found.firstCommunion));
  p.insert(QStringLiteral("firstName"), m.firstName);
  p.insert(QStringLiteral("lastName"), m.lastName);
  p.insert(QStringLiteral("dateOfBirth"), cardDate(m.dateOfBirth));
  p.insert(QStringLiteral("function"), m.function);
  // Repeats the function under a second key; build asks for it for children and other residents,
  // not for the couple.
  if (withRole) p.insert(QStringLiteral("role"), m.function);
  return p;
}

}  // namespace

// These are the same words that statusBadge returns, so a status written by visitNote is read back
// unchanged. A word added here needs its branch there, or it shows as "Przyjęto".
QStringList FamilyCardRules::visitStatusWords() {
  return {QStringLiteral("Przyjęto"), QStringLiteral("Nieobecni"), QStringLiteral("Odmowa"), QStringLiteral("Przełożona")};
}

// "Odmowa" with blank text gives "[Odmowa]"; with the text "wrócić" it gives "[Odmowa] wrócić".
QString FamilyCardRules::visitNote(const QString &statusWord, const QString &freeText) {
  const QString text = freeText.trimmed();
  return QLatin1Char('[') + statusWord + QLatin1Char(']') + (text.isEmpty() ? QString() : QLatin1Char(' ') + text);
}

QString FamilyCardRules::cleanedNotes(const std::optional<QString> &notes) {
  const QString trimmed = notes.value_or(QString()).trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("Wizyta duszpasterska odnotowana pomyślnie.");
  const qsizetype end = cardBracketEnd(trimmed);
  // An end of 1 means "[]", which holds no status and is left as plain text. For "[Odmowa] wrócić"
  // the end is 7 and the rest is "wrócić"; a status with nothing after it gets its own sentence.
  if (end >= 2) {
    const QString rest = trimmed.mid(end + 1).trimmed();
    return rest.isEmpty() ? QStringLiteral("Wizyta duszpasterska odnotowana w kartotece.") : rest;
  }
  return trimmed;
}

QString FamilyCardRules::statusBadge(const std::optional<QString> &notes) {
  const QString trimmed = notes.value_or(QString()).trimmed();
  const qsizetype end = cardBracketEnd(trimmed);
  // Notes without a bracketed status count as "Przyjęto", and so does a bracketed word that
  // matches none of the stems below.
  if (end < 2) return QStringLiteral("Przyjęto");
  // For "[Odmowa]" the end is 7, so six characters from position 1 are the bare word. In lower
  // case, a stem matches other endings and capitals too: "NIEOBECNY" contains "nieobec".
  const QString word = trimmed.mid(1, end - 1).trimmed().toLower();
  if (word.contains(QStringLiteral("nieobec"))) return QStringLiteral("Nieobecni");
  if (word.contains(QStringLiteral("odmow"))) return QStringLiteral("Odmowa");
  if (word.contains(QStringLiteral("przełoż"))) return QStringLiteral("Przełożona");
  return QStringLiteral("Przyjęto");
}

QString FamilyCardRules::date(const std::optional<QDateTime> &when) {
  if (!when || !when->isValid()) return QStringLiteral("—");
  // Converted before the date is taken, as the day can differ: 23:30 UTC on 4 May is 5 May in a
  // zone two hours ahead.
  return when->toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

QString FamilyCardRules::age(const std::optional<QDateTime> &birth, const QDate &today) {
  if (!birth || !birth->isValid()) return {};
  const QDate b = birth->toLocalTime().date();
  int years = today.year() - b.year();
  // Takes a year off until the birthday has come: born on 20.06.2000, on 19.06.2025 a person has
  // 25 - 1 = 24 years and gets "(24 l.)". Someone born on 29 February turns a year older on 1
  // March in a common year.
  if (today.month() < b.month() || (today.month() == b.month() && today.day() < b.day())) --years;
  return QLatin1Char('(') + QString::number(years) + QStringLiteral(" l.)");
}

// Street S, house 5, flat 2 and city T give "S, 5/2, T"; a part with nothing in it leaves no stray
// comma.
QString FamilyCardRules::address(const Family &f) {
  QStringList parts;
  if (cardText(f.addressStreet)) parts << *f.addressStreet;
  const QString house = cardJoined({f.addressHouseNumber, f.addressApartmentNumber}, QStringLiteral("/"));
  if (!house.isEmpty()) parts << house;
  const QString town = cardJoined({f.addressPostalCode, f.addressCity}, QStringLiteral(" ")).trimmed();
  if (!town.isEmpty()) parts << town;
  return parts.join(QStringLiteral(", "));
}

// When the two members carry different dates, the husband's is the one used.
std::optional<QDateTime> FamilyCardRules::weddingDate(const std::optional<FamilyMember> &husband,
                                                      const std::optional<FamilyMember> &wife) {
  if (husband && husband->weddingDate) return husband->weddingDate;
  if (wife && wife->weddingDate) return wife->weddingDate;
  return std::nullopt;
}

// Row 0 is generation 1, the members who are nobody's parent, and each step to a parent goes one
// row further. For a child C with father F, whose father is G, placing C leads to F in generation
// 2 and G in 3, so the rows are {C}, {F}, {G}. A member stays in the generation where the walk
// first reached them.
std::vector<std::vector<FamilyMember>> GenealogicalTreeLayout::generations(const std::vector<FamilyMember> &members) {
  // The identifier map keeps the first position of an id and its last value.
  std::vector<QString> order;
  QHash<QString, FamilyMember> byId;
  for (const auto &m : members) {
    if (!byId.contains(m.id)) order.push_back(m.id);
    byId.insert(m.id, m);
  }
  std::vector<std::vector<FamilyMember>> rows;
  QHash<QString, int> placed;
  std::function<void(const QString &, int)> place = [&](const QString &id, int g) {
    // Ends the recursion: links are followed both to parents and back to children, so without the
    // placed check the walk would go round forever. A parent id that is not among the members is
    // skipped.
    if (placed.contains(id) || !byId.contains(id)) return;
    // Has to be recorded before the recursive calls, because the parent's walk comes straight back
    // to this child.
    placed.insert(id, g);
    while (int(rows.size()) < g) rows.emplace_back();
    const FamilyMember m = byId.value(id);
    rows[std::size_t(g - 1)].push_back(m);
    if (m.fatherMemberId) place(*m.fatherMemberId, g + 1);
    if (m.motherMemberId) place(*m.motherMemberId, g + 1);
    for (const QString &other : order) {
      // order holds only ids that byId has, so operator[] does not insert a blank member here.
      const FamilyMember &c = byId[other];
      // A child goes one generation back, but not below 1, as g - 1 is the row index. A sibling
      // reached through a parent in generation 2 thus lands in generation 1.
      if (c.fatherMemberId.value_or(QString()) == id || c.motherMemberId.value_or(QString()) == id)
        place(other, std::max(1, g - 1));
    }
  };
  // Starts from the members whom nobody names as father or mother, so that the youngest take
  // generation 1 and the parents are placed through them.
  for (const QString &id : order) {
    bool isParent = false;
    for (const QString &other : order) {
      const FamilyMember &c = byId[other];
      if (c.fatherMemberId.value_or(QString()) == id || c.motherMemberId.value_or(QString()) == id) {
        isParent = true;
        break;
      }
    }
    if (!isParent) place(id, 1);
  }
  // Picks up whoever no walk has reached, such as two members who name each other as parent. For
  // those already placed the call returns at once, so each id appears in the rows exactly once.
  for (const QString &id : order) place(id, 1);
  return rows;
}

// Being deceased outweighs the role. The role has to equal one of the words, ignoring case, so a
// longer text containing "ojciec" stays neutral.
GenealogicalTreeLayout::Shade GenealogicalTreeLayout::shade(const FamilyMember &m) {
  if (m.isDeceased) return Shade::deceased;
  if (!m.memberRole) return Shade::neutral;
  const QString r = m.memberRole->toLower();
  const auto in = [&r](std::initializer_list<const char *> words) {
    for (const char *w : words)
      if (r == QString::fromUtf8(w)) return true;
    return false;
  };
  if (in({"father", "mother", "ojciec", "matka", "husband", "wife", "mąż", "żona"})) return Shade::parent;
  if (in({"grandfather", "grandmother", "dziadek", "babcia"})) return Shade::grandparent;
  if (in({"son", "daughter", "syn", "córka", "child", "dziecko"})) return Shade::child;
  return Shade::neutral;
}

// The role is compared as a whole word first. If it is absent or not listed, as with "husband",
// the free text in function decides by the words it contains. The two ways differ for children: a
// role of "syn" gives face, a function containing "syn" gives baby.
GenealogicalTreeLayout::Figure GenealogicalTreeLayout::figure(const FamilyMember &m) {
  if (m.memberRole) {
    const QString r = m.memberRole->toLower();
    if (r == QLatin1String("father") || r == QLatin1String("ojciec")) return Figure::male;
    if (r == QLatin1String("mother") || r == QLatin1String("matka")) return Figure::female;
    if (r == QLatin1String("son") || r == QLatin1String("syn") || r == QLatin1String("daughter") ||
        r == QStringLiteral("córka"))
      return Figure::face;
    if (r == QLatin1String("grandfather") || r == QLatin1String("dziadek") || r == QLatin1String("grandmother") ||
        r == QLatin1String("babcia"))
      return Figure::elderly;
  }
  // The order matters when several words occur: a function with both "ojciec" and "syn" is male.
  const QString f = m.function.toLower();
  if (f.contains(QStringLiteral("ojciec")) || f.contains(QStringLiteral("mąż"))) return Figure::male;
  if (f.contains(QStringLiteral("matka")) || f.contains(QStringLiteral("żona"))) return Figure::female;
  if (f.contains(QStringLiteral("dziecko")) || f.contains(QStringLiteral("syn")) || f.contains(QStringLiteral("córka")))
    return Figure::baby;
  return Figure::person;
}

QVariantMap FamilyCardPrintInput::build(const Family &family, const std::vector<FamilyMember> &members,
                                        const QDateTime &now, const QHash<QString, MemberSacraments> &sacraments,
                                        const FamilyCardParish &parish) {
  const HouseholdRoles roles = HouseholdRoles::of(members);
  QVariantMap couple;
  // The couple is made even when a parent is missing; that key then holds an invalid QVariant. The
  // list of couples therefore has exactly one entry, which also carries the children.
  couple.insert(QStringLiteral("husband"), roles.father ? QVariant(cardPerson(*roles.father, false, sacraments)) : QVariant());
  couple.insert(QStringLiteral("wife"), roles.mother ? QVariant(cardPerson(*roles.mother, false, sacraments)) : QVariant());
  couple.insert(QStringLiteral("weddingDate"), cardDate(FamilyCardRules::weddingDate(roles.father, roles.mother)));
  QVariantList children;
  for (const auto &c : roles.children) children << cardPerson(c, true, sacraments);
  couple.insert(QStringLiteral("children"), children);
  QVariantList others;
  for (const auto &o : roles.others) others << cardPerson(o, true, sacraments);
  QVariantMap map;
  map.insert(QStringLiteral("surname"), family.familyName.value_or(QString()));
  map.insert(QStringLiteral("address"), FamilyCardRules::address(family));
  // Gets the full member list besides the roles, so a number given by a child or another resident
  // can stand in when the parents have none.
  map.insert(QStringLiteral("phone"), householdPhone(roles, members));
  map.insert(QStringLiteral("visitDate"), now);
  // Goes in as stored, with a bracketed status still in front; cleanedNotes is not applied here.
  map.insert(QStringLiteral("notes"), family.notes.value_or(QString()));
  map.insert(QStringLiteral("couples"), QVariantList{couple});
  map.insert(QStringLiteral("otherResidents"), others);
  map.insert(QStringLiteral("parishName"), parish.name);
  map.insert(QStringLiteral("parishAddress"), parish.address);
  map.insert(QStringLiteral("diocese"), parish.diocese);
  return map;
}

}  // namespace sarvel
