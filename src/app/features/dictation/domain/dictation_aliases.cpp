/*
 * Brings a dictated field map into step, so that a value given under one key is also found under
 * its related keys. It works in place, section by section, and later sections read what earlier
 * ones wrote: event_date, place and the minister keys are shared by several kinds of record, so
 * moving a section changes which source wins. The fill steps touch absent keys only, whereas
 * writeFirst and the direct sets can replace a value.
 */
#include <QRegularExpression>

#include "core/composition/feature_registry.h"
#include "features/dictation/domain/dictation_alias_map.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::AliasMap;

void DictationParserService::_normalizeParsedAliases(DictationFields &fields) {
  if (fields.isEmpty()) return;
  AliasMap a{fields};
  static const QRegularExpression ws(QStringLiteral("\\s+"));

  // Subject of the record: each kind's own name fields and the plain ones.
  const auto &kinds = appFeatures().hooks().dictatedKinds;
  const QString firstName = QStringLiteral("first_name"), lastName = QStringLiteral("last_name");
  // The plain names go out to the kinds first; the second loop brings a kind's own name back to
  // the plain keys. There the first kind in registry order that has a value wins, because
  // first_name is present from then on.
  for (const auto &k : kinds) {
    if (!k.firstName.isEmpty()) a.fill(k.firstName, firstName);
    if (!k.lastName.isEmpty()) a.fill(k.lastName, lastName);
  }
  for (const auto &k : kinds) {
    if (!k.firstName.isEmpty()) a.fill(firstName, k.firstName);
    if (!k.lastName.isEmpty()) a.fill(lastName, k.lastName);
  }
  // Runs before the join below, so a candidate_name that came in is split but not rebuilt: "Anna
  // Maria Lis" gives "Anna" and "Maria Lis".
  if (!a.has("first_name") && a.has("candidate_name")) {
    const QStringList words = a.str("candidate_name").trimmed().split(ws, Qt::SkipEmptyParts);
    a.set("first_name", words.value(0));
    if (words.size() >= 2 && !a.has("last_name")) a.set("last_name", words.mid(1).join(QLatin1Char(' ')));
  }
  if (!a.has("candidate_name") && a.has("first_name"))
    a.set("candidate_name", a.has("last_name") ? a.str("first_name") + QLatin1Char(' ') + a.str("last_name")
                                               : a.str("first_name"));

  // Confirmation.
  a.fillEach({"confirmation_name", "patron"}, "patron_name");
  // patron is filled but is no source here; its presence still marks the record as a confirmation
  // further down.
  a.fillEach({"patron_name", "patron"}, "confirmation_name");
  a.fill("witness", "witness_name");
  a.fill("witness_name", "witness");
  a.fill("witness_origin_parish", "witness_parish");
  a.fill("witness_parish", "witness_origin_parish");
  // event_date and place are filled from the confirmation keys but not copied back to them, since
  // other kinds of record use them too.
  a.fillEach({"event_date", "date_of_confirmation"}, "confirmation_date");
  a.fillEach({"confirmation_date", "event_date"}, "date_of_confirmation");
  a.fillEach({"place_of_confirmation", "place"}, "confirmation_place");
  a.fillEach({"confirmation_place", "place"}, "place_of_confirmation");

  // Book and act numbers.
  a.fill("entry_number_in_book", "entry_number");
  a.fill("entry_number", "entry_number_in_book");
  // baptism_number has precedence and entry_number is the last resort. The winner replaces
  // act_number and the number key of each kind: with baptism_number 7 and act_number 12,
  // act_number becomes 7.
  if (const auto number = a.firstPresent({"baptism_number", "act_number", "number", "akt_nr", "entry_number"})) {
    a.set("act_number", *number);
    for (const auto &k : kinds)
      if (!k.actNumber.isEmpty()) fields.insert(k.actNumber, *number);
  }
  // The short forms "usc" and "act_usc" are read as sources but not written.
  a.writeFirst({"birth_certificate_number", "usc_act_number", "usc_number", "usc", "act_usc"},
               {"birth_certificate_number", "usc_act_number", "usc_number"});

  // Baptism and parents.
  a.mutual("baptism_date", "event_date");
  a.splitPerson("father_name", "father_first_name", "father_last_name");
  a.splitPerson("mother_name", "mother_first_name", "mother_last_name");
  a.mutual("mother_maiden_name", "maiden_name");

  // First communion.
  a.fillEach({"event_date", "date_of_communion"}, "communion_date");
  a.fillEach({"communion_date", "event_date"}, "date_of_communion");
  a.fillEach({"communion_place", "place"}, "place_of_communion");
  a.fillEach({"place_of_communion", "place"}, "communion_place");

  // Marriage.
  for (const auto &[full, first, last] : {std::tuple{"groom_name", "groom_first_name", "groom_last_name"},
                                          std::tuple{"bride_name", "bride_first_name", "bride_last_name"}}) {
    // Unlike splitPerson, this leaves the division to _splitExtractedPersonName. It comes before
    // the groom and husband, bride and wife pairs below, so that the parts reach both names of
    // each pair.
    if (!a.has(first) && a.has(full)) {
      const auto [given, family] =
          _splitExtractedPersonName(a.str(full).trimmed().split(ws, Qt::SkipEmptyParts), QStringLiteral("pl"));
      a.set(first, given);
      if (!family.isEmpty() && !a.has(last)) a.set(last, family);
    }
  }
  a.mutual("husband_name", "groom_name");
  a.mutual("wife_name", "bride_name");
  a.mutual("husband_first_name", "groom_first_name");
  a.mutual("husband_last_name", "groom_last_name");
  a.mutual("wife_first_name", "bride_first_name");
  a.mutual("wife_last_name", "bride_last_name");
  // groom_dob is read last and not written; the other three spellings end up with the same value.
  // The bride's dates follow the same pattern.
  a.writeFirst({"husband_birth_date", "groom_birth_date", "husband_dob", "groom_dob"},
               {"husband_birth_date", "groom_birth_date", "husband_dob"});
  a.writeFirst({"wife_birth_date", "bride_birth_date", "wife_dob", "bride_dob"},
               {"wife_birth_date", "bride_birth_date", "wife_dob"});
  a.writeFirst({"husband_birth_place", "groom_birth_place", "groom_birthplace", "groom_origin"},
               {"husband_birth_place", "groom_birth_place"});
  a.writeFirst({"wife_birth_place", "bride_birth_place", "bride_birthplace", "bride_origin"},
               {"wife_birth_place", "bride_birth_place"});
  // A single religion serves both spouses, filling whichever of the four keys is still absent.
  a.fillEach({"groom_religion", "husband_religion", "bride_religion", "wife_religion"}, "religion");
  if (!a.has("groom_religion")) a.fill("groom_religion", "husband_religion");
  else a.fill("husband_religion", "groom_religion");
  if (!a.has("bride_religion")) a.fill("bride_religion", "wife_religion");
  else a.fill("wife_religion", "bride_religion");
  // wedding_date has precedence over event_date and replaces it: 12.06.2024 against 01.06.2024
  // leaves 12.06.2024 in all four keys. A lone event_date spreads to the three wedding keys as
  // well, whatever the kind of record.
  a.writeFirst({"wedding_date", "marriage_date", "event_date", "date_of_marriage"},
               {"wedding_date", "marriage_date", "event_date", "date_of_marriage"});
  a.writeFirst({"wedding_place", "marriage_place", "place", "place_of_marriage", "event_place"},
               {"wedding_place", "marriage_place", "place", "place_of_marriage"});
  // These single keys are read before the joint `witnesses` below, so a witness given alone wins
  // over one from the list.
  if (const auto v = a.firstPresent({"witness1", "witness_1", "first_witness", "witness_husband", "swiadek_1",
                                     "swiadek_pierwszy"}))
    if (!a.has("husband_witness")) a.set("husband_witness", *v);
  if (const auto v = a.firstPresent({"witness2", "witness_2", "second_witness", "witness_wife", "swiadek_2",
                                     "swiadek_drugi"}))
    if (!a.has("wife_witness")) a.set("wife_witness", *v);
  if (a.has("witnesses")) {
    const QVariant w = a.get("witnesses");
    if (w.typeId() == QMetaType::QVariantList || w.typeId() == QMetaType::QStringList) {
      QStringList names;
      // Blank entries are dropped before counting, so "", "Jan", "Ewa" gives Jan to the husband
      // and Ewa to the wife. Names after the second are not used.
      for (const QVariant &e : w.toList())
        if (const QString t = e.toString().trimmed(); !t.isEmpty()) names << t;
      if (!names.isEmpty() && !a.has("husband_witness")) a.set("husband_witness", names[0]);
      if (names.size() >= 2 && !a.has("wife_witness")) a.set("wife_witness", names[1]);
    } else if (w.typeId() == QMetaType::QString) {
      // The word boundaries keep the "i" inside "Maria" from splitting the name; "Jan Lis i Maria
      // Lis" gives two parts.
      static const QRegularExpression split(QStringLiteral(",|\\boraz\\b|\\bi\\b"));
      const QStringList parts = w.toString().trimmed().split(split);
      if (!a.has("husband_witness") && !parts.value(0).trimmed().isEmpty())
        a.set("husband_witness", parts.value(0).trimmed());
      if (parts.size() >= 2 && !a.has("wife_witness") && !parts.value(1).trimmed().isEmpty())
        a.set("wife_witness", parts.value(1).trimmed());
    }
  }

  // Ministers and godparents.
  a.writeFirst({"priest", "celebrant", "priest_full_name", "given_by", "priest_performing", "szafarz"},
               {"priest", "priest_full_name", "given_by", "priest_performing"});
  a.splitPerson("godfather_name", "godfather_first_name", "godfather_last_name");
  a.splitPerson("godmother_name", "godmother_first_name", "godmother_last_name");
  // Used only when neither godparent's first name is known after the splits above. The order of
  // the names decides: in "Jan Lis i Ewa Lis" Jan becomes the godfather and Ewa the godmother.
  if (a.has("godparents") && !a.has("godfather_first_name") && !a.has("godmother_first_name")) {
    static const QRegularExpression split(QStringLiteral("\\s+(?:i|oraz|and|et)\\s+|,"));
    const QStringList parts = a.str("godparents").split(split);
    const auto write = [&](const QString &part, const char *first, const char *last) {
      const QStringList words = part.trimmed().split(ws, Qt::SkipEmptyParts);
      if (words.isEmpty()) return;
      a.set(first, words[0]);
      if (words.size() >= 2) a.set(last, words.mid(1).join(QLatin1Char(' ')));
    };
    write(parts.value(0), "godfather_first_name", "godfather_last_name");
    if (parts.size() >= 2) write(parts[1], "godmother_first_name", "godmother_last_name");
  }
  a.mutual("godfather_parish", "godfather_address");
  a.mutual("godmother_parish", "godmother_address");
  {
    // contains() is enough here, so one of these keys marks a confirmation even when its value is
    // null. The check therefore has to come before the null keys are erased at the end.
    const bool confirmation = a.str("sacrament_type") == QLatin1String("confirmation") ||
                              fields.contains(QStringLiteral("confirmation_name")) ||
                              fields.contains(QStringLiteral("patron_name")) || fields.contains(QStringLiteral("patron"));
    // Taken before the confirmation branch removes the priest keys it may come from.
    const auto minister = a.firstPresent({"priest", "priest_full_name", "minister", "celebrant", "szafarz", "officiant"});
    if (confirmation) {
      // The bishop's own keys come first and the minister is the fallback. The ministers' step
      // above has already copied a priest into given_by, so a confirmation with only a priest
      // names him in all three bishop keys and loses the five keys removed below.
      auto bishop = a.firstPresent({"bishop_performing", "bishop", "given_by"});
      if (!bishop) bishop = minister;
      if (bishop)
        for (const char *k : {"bishop_performing", "bishop", "given_by"}) a.set(k, *bishop);
      for (const char *k : {"priest", "priest_full_name", "celebrant", "minister", "szafarz"})
        fields.remove(QString::fromLatin1(k));
    } else if (minister) {
      // Outside a confirmation nothing is removed or replaced: the minister only fills the absent
      // keys, bishop among them.
      for (const char *k : {"priest", "priest_full_name", "celebrant", "minister", "bishop"})
        if (!a.has(k)) a.set(k, *minister);
    }
  }
  a.fill("priest_entries", "annotations");

  _normalizeFuneralAliases(fields);

  // Mass intention.
  a.fillEach({"intention_desc", "intention_text"}, "description");
  a.fillEach({"description", "intention_text"}, "intention_desc");
  a.fillEach({"intentions_ordered_by", "orderedBy"}, "ordered_by");
  a.fill("ordered_by", "intentions_ordered_by");
  // Has to precede the offering dates below: a lone mass_date reaches offering_date by way of
  // event_date.
  a.fillEach({"event_date", "date"}, "mass_date");
  a.fill("time", "mass_time");
  a.fillEach({"stipend", "offering"}, "amount");
  if (a.has("is_paid")) {
    const QVariant paid = a.get("is_paid");
    if (paid.typeId() == QMetaType::Bool) {
      a.set("isPaid", paid);
    } else if (paid.typeId() == QMetaType::QString) {
      const QString l = paid.toString().toLower();
      // Case does not matter: "Tak" gives true. Other strings, such as "nie", give false, and both
      // keys then hold a real boolean instead of the text.
      const bool yes = l == QLatin1String("true") || l == QLatin1String("tak") || l == QStringLiteral("opłacone") ||
                       l == QStringLiteral("opłacona");
      a.set("isPaid", yes);
      a.set("is_paid", yes);
    }
  }
  a.fill("is_paid", "isPaid");

  // Offering.
  a.fill("donor_name", "donor");
  a.fill("donor", "donor_name");
  if (a.has("amount") && !a.has("amount_num")) {
    QString digits;
    for (const QChar c : a.get("amount").toString())
      if (c.isDigit() && c.unicode() < 128) digits += c;
      else if (c == QLatin1Char(',') || c == QLatin1Char('.')) digits += c;
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    if (!digits.contains(QLatin1Char('.'))) {
      const qlonglong n = digits.toLongLong(&ok);
      if (ok) a.set("amount_num", n);
    } else {
      const double d = digits.toDouble(&ok);
      if (ok) a.set("amount_num", d);
    }
  } else if (a.has("amount_num") && !a.has("amount")) {
    a.set("amount", a.get("amount_num").toString());
  }
  // offering_date leads, then event_date, then date. Once one of the three is present, all three
  // are after this block, and the fills keep differing values that were already there.
  if (a.has("offering_date")) {
    a.fill("date", "offering_date");
    a.fill("event_date", "date");
  } else if (a.has("event_date")) {
    a.set("offering_date", a.get("event_date"));
    a.fill("date", "offering_date");
  } else if (a.has("date")) {
    a.set("offering_date", a.get("date"));
    a.fill("event_date", "offering_date");
  }
  if (a.has("payment_method")) {
    const QString m = a.str("payment_method").toLower().trimmed();
    const auto any = [&](std::initializer_list<const char *> w) { return dictation::containsAny(m, w); };
    // The groups are tried in this order and the first match wins, so a text with words of two
    // groups takes the earlier one. A text that matches none stays as it came.
    if (any({"blik"})) a.set("payment_method", QStringLiteral("blik"));
    else if (any({"przelew", "transfer", "konto"})) a.set("payment_method", QStringLiteral("transfer"));
    else if (any({"kart", "terminal", "elektr", "stripe"})) a.set("payment_method", QStringLiteral("electronic"));
    else if (any({"gotówk", "cash"})) a.set("payment_method", QStringLiteral("cash"));
  }

  // Keys without a value go.
  for (auto it = fields.begin(); it != fields.end();) {
    // erase() returns the following element, so the iterator moves on by itself only when the
    // entry stays. Empty strings are not null and remain.
    if (!it->isValid() || it->isNull()) it = fields.erase(it);
    else ++it;
  }
}

}  // namespace sarvel
