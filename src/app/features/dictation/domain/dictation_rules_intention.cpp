/*
 * Fills the field map of a mass intention or an offering from dictated text, looking for cue words
 * in four languages. Money, dates and people are read first and the description comes late,
 * because its fallback is the text with the recognised parts cut out. For Polish intentions a
 * sentence parser, installed from outside and shared by all calls, can supply what the patterns
 * did not find. An offering always ends with a description and a payment method, whereas an
 * intention may be left without a description.
 */
#include <QRegularExpression>
#include <cmath>

#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::Case;
using dictation::firstMatch;
using dictation::present;
using dictation::put;
using dictation::putIfAbsent;

namespace {

// Holds the one shared parser, created on first use and empty until one is installed, so callers
// must test it before calling it. No lock guards it: install it before other threads start
// parsing.
DictationIntentionSentenceParser &intentionSentenceParser() {
  static DictationIntentionSentenceParser parser;
  return parser;
}

QString langText(const QString &lang, const char *en, const char *it, const char *fr, const char *pl) {
  if (lang == QLatin1String("en")) return QString::fromUtf8(en);
  if (lang == QLatin1String("it")) return QString::fromUtf8(it);
  if (lang == QLatin1String("fr")) return QString::fromUtf8(fr);
  return QString::fromUtf8(pl);
}

// Avoids a trailing blank when there is only a first name.
QString leadingNameText(const DictationParserService::Name &n) {
  return n.second.isEmpty() ? n.first : n.first + QLatin1Char(' ') + n.second;
}

}  // namespace

// Replaces the parser for all later calls. Installing an empty one switches the sentence step off.
void DictationParserService::setIntentionSentenceParser(DictationIntentionSentenceParser parser) {
  intentionSentenceParser() = std::move(parser);
}

// Patterns come first, then the sentence parser, and last a description built from the raw text.
// Each stage depends on what the earlier ones left unset.
void DictationParserService::_parseMassIntention(const QString &text, DictationFields &f, const QStringList &dates,
                                                 const QString &lang) {
  put(f, {"sacrament_type"}, QStringLiteral("intention"));
  if (const auto m = firstMatch(
          R"RX((?:celebrans|odprawia|odprawiający|kapłan|ksiądz|szafarz|celebrant|celebrated\s+by|priest|celebrato\s+da|celebrante|sacerdote|célébré\s+par|célébrant|pretre|prêtre)[:\s]+(?:ks\.\s*|ksiądz\s+|proboszcz\s+|fr\.\s*|father\s+|rev\.\s*|reverend\s+|don\s+|padre\s+|abbé\s+|père\s+)?()RX" DW_WORD
          R"RX((?:\s+)RX" DW_WORD ")?)",
          text))
    put(f, {"priest", "celebrant", "priest_name"}, _cleanPriestName(m->captured(1), lang));
  {
    auto m = firstMatch(
        R"RX((?:o\s+godz(?:in[aeyąie]|\.)?|godz(?:in[aeyąie]|\.)?|at\s+(?:time\s+)?|alle\s+ore|alle|ore|à\s+(?:l'heure\s+)?|heure|o)\s*(\d{1,2}[:\.h]\d{2}))RX",
        text);
    if (!m) m = firstMatch(R"RX(\b(\d{1,2}[:\.h]\d{2})\b)RX", text, Case::sensitive);
    if (m) {
      // Brings the spoken forms to hh:mm: both "9.30" and "9h30" become "9:30", then "09:30".
      QString t = m->captured(1);
      t.replace(QLatin1Char('.'), QLatin1Char(':')).replace(QLatin1Char('h'), QLatin1Char(':'));
      const QStringList parts = t.split(QLatin1Char(':'));
      if (parts.size() == 2) {
        const QString hm = parts[0].rightJustified(2, QLatin1Char('0')) + QLatin1Char(':') + parts[1];
        put(f, {"mass_time", "time"}, hm);
      }
    }
  }
  if (!dates.isEmpty()) put(f, {"mass_date", "event_date"}, dates[0]);
  put(f, {"currency"}, currencyOf(text, lang));
  {
    // After a cue such as "ofiara" the currency may be missing. Without a cue it is required,
    // otherwise an hour or an age could pass for money. The lookahead after the currency refuses
    // "eur" as the start of a longer word; a word boundary would not work after signs such as €.
    auto m = firstMatch(
        R"RX((?:ofiara|ofiary|stypendium|kwota|opłata|za\s+kwotę|offering|stipend|amount|donation|stipendio|importo|offerta|offrande|honoraires|montant)[:\s]*(\d+(?:[,\.]\d{1,2})?)(?:\s*(?:zł|złotych|pln|eur|euro|€|usd|\$|gbp|£|chf))?)RX",
        text);
    if (!m)
      m = firstMatch(
          R"RX((\d+(?:[,\.]\d{1,2})?)\s*(?:zł|złotych|pln|eur|euro|€|usd|\$|gbp|£|chf)(?![a-ząćęłńóśźżà-öø-ÿ]))RX", text);
    // The decimal comma becomes a point, so "50,5" is stored as the text "50.5".
    if (m) put(f, {"amount"}, QString(m->captured(1)).replace(QLatin1Char(','), QLatin1Char('.')));
  }
  if (const auto m = firstMatch(
          R"RX((?:zamawiający|zamawia|zamówion[ya]\s+przez|od|ofiara\s+od|requested\s+by|ordered\s+by|booked\s+by|from|richiesto\s+da|ordinato\s+da|offerto\s+da|demandé\s+par|offert\s+par)[:\s]+([^,;\.\n]+?)(?:,|\.|\bofiara\b|\bkwota\b|\bgodz\b|\bo\b\s+\d|\bdata\b|\boffering\b|\bamount\b|\bat\b\s+\d|\bdate\b|\bofferta\b|\bimporto\b|\bore\b|\boffrande\b|\bmontant\b|\bheure\b|$))RX",
          text)) {
    // A name opening with "śp", "late" or "défunt" belongs to the person prayed for, not to the
    // one ordering the mass, and is refused here.
    const QString who = m->captured(1).trimmed();
    const QString l = who.toLower();
    if (!who.isEmpty() && !l.startsWith(QStringLiteral("śp")) && !l.startsWith(QLatin1String("late")) &&
        !l.startsWith(QLatin1String("defunt")) && !l.startsWith(QStringLiteral("défunt")))
      put(f, {"ordered_by"}, _toTitleCase(who));
  }
  // The flag is only ever set to true. A missing field means that payment was not mentioned, not
  // that it is outstanding.
  if (dictation::contains(
          text,
          R"RX(\b(opłacon[ae]|zapłacon[ae]|przyjęt[ao]\s+ofiar[aę]|płatne\s+z\s+góry|paid|paid\s+in\s+advance|offering\s+received|pagat[oa]|saldat[oa]|offerta\s+ricevuta|payé[e]?|réglé[e]?|honoraires\s+reçus)\b)RX"))
    put(f, {"is_paid"}, true);
  // The role of a name at the start depends on the rest. If the text words an intention, the name
  // is taken as the person ordering, unless one is known already. If not, the name is itself the
  // subject, and the description is a set phrase plus the name: with "śp" in a Polish text, Jan
  // Nowak gives "Za śp. Jan Nowak".
  if (const auto name = _extractLeadingFullName(text, lang); name && !name->first.isEmpty()) {
    const QString n = leadingNameText(*name);
    if (dictation::contains(
            text,
            R"RX(\b(?:w\s+intencji|za\s+śp|o\s+zdrowie|o\s+błogosławieństwo|dziękczynn[a-z]*|w\s+podziękowaniu|o\s+potrzebne\s+łaski|in\s+the\s+intention\s+of|for\s+the\s+soul\s+of|for\s+health|thanksgiving|in\s+intenzione\s+di|in\s+suffragio\s+di|per\s+la\s+salute|ringraziamento|à\s+l'intention\s+de|pour\s+l'âme\s+de|action\s+de\s+grâce)\b)RX")) {
      putIfAbsent(f, {"ordered_by"}, n);
    } else {
      const bool deceased = dictation::containsAny(text.toLower(), {"śp", "zmarł", "late", "deceased", "defunt", "défunt"});
      const QString prefix = deceased ? langText(lang, "For the soul of late ", "In suffragio di ", "Pour l'âme de défunt ", "Za śp. ")
                                      : langText(lang, "Intention: ", "In intenzione di: ", "À l'intention de: ", "W intencji: ");
      put(f, {"description", "intention_desc"}, prefix + n);
    }
  }
  // Runs only for Polish, with no description so far and a parser installed. What the patterns
  // found has priority: the person, amount, time and date from the sentence merely fill gaps.
  if (lang == QLatin1String("pl") && !present(f, QStringLiteral("description")) && intentionSentenceParser()) {
    const DictationIntentionSentence s = intentionSentenceParser()(text);
    if (!s.description.isEmpty()) put(f, {"description", "intention_desc"}, s.description);
    if (s.orderedBy && !s.orderedBy->isEmpty()) putIfAbsent(f, {"ordered_by"}, _toTitleCase(*s.orderedBy));
    if (s.amount) {
      const double a = *s.amount;
      // Whole amounts are written without decimals and others with two: 50.0 gives "50" and 50.5
      // gives "50.50".
      putIfAbsent(f, {"amount"}, a == std::floor(a) ? QString::number(qlonglong(a)) : QString::number(a, 'f', 2));
    }
    if (s.time && !s.time->isEmpty()) putIfAbsent(f, {"mass_time", "time"}, *s.time);
    if (s.date && !present(f, QStringLiteral("mass_date"))) {
      const QString d = s.date->toString(QStringLiteral("dd.MM.yyyy"));
      put(f, {"mass_date", "event_date"}, d);
    }
    if (s.isPaid) put(f, {"is_paid"}, true);
    if (s.isDeceased) put(f, {"is_deceased"}, true);
  }
  // From here on a description is made up from the raw text, which must not replace a better one.
  if (present(f, QStringLiteral("description"))) return;
  QString desc;
  if (const auto m = firstMatch(
          R"RX((?:intencja|w\s+intencji|za\s+śp\.?|za\s+świętej\s+pamięci|za\s+dusz[ęe]|za\s+|o\s+zdrowie|o\s+błogosławieństwo|dziękczynn[a-z]*|intention|in\s+the\s+intention\s+of|for\s+the\s+soul\s+of|for\s+deceased|thanksgiving|in\s+suffragio\s+di|per\s+la\s+salute\s+di|in\s+intenzione\s+di|pour\s+le\s+repos\s+de\s+l'âme|pour\s+l'âme\s+de|action\s+de\s+grâce|à\s+l'intention\s+de)\s*[:\s]*([^;\n]+))RX",
          text)) {
    // Group 0 keeps the opening words, so the result reads as an intention. The tail with money,
    // time or the person ordering is cut: "w intencji rodziny Nowaków ofiara 50 zł" becomes "w
    // intencji rodziny Nowaków".
    desc = dictation::replaceAll(
               m->captured(0).trimmed(),
               R"RX(\s*(?:ofiara.*|od\s+[A-Za-ząćęłńóśźżĄĆĘŁŃÓŚŹŻ\s]+|godz\..*|\d+\s*(?:zł|pln|eur|€|usd|\$|gbp|£|chf)|offering.*|stipend.*|amount.*|dalla\s+famiglia.*|de\s+la\s+famille.*).*$)RX",
               QString())
               .trimmed();
    desc = dictation::replaceAll(desc, R"RX(\.+$)RX", QString()).trimmed();
  } else {
    // No intention wording was found, so the whole text serves, less the parts that already have a
    // field. Each cut depends on its field being present, so this must stay after the searches
    // above.
    desc = text;
    if (present(f, QStringLiteral("mass_time")))
      desc = dictation::replaceAll(desc, R"RX(\b(?:o\s+)?(?:godz(?:inie|\.)?|at|alle\s+ore|à\s+)?\s*\d{1,2}[:\.h]\d{2}\b)RX", QString());
    if (present(f, QStringLiteral("amount")))
      desc = dictation::replaceAll(
          desc, R"RX(\b(?:ofiara|offering|offerta|offrande\s+)?\d+(?:[,\.]\d{1,2})?\s*(?:zł|złotych|pln|eur|euro|€|usd|\$|gbp|£|chf)?\b)RX",
          QString());
    if (present(f, QStringLiteral("ordered_by")))
      desc = dictation::replaceAll(desc, R"RX(\b(?:od|zamawia|from|by|da|par)\s+[^,\.\n]+\b)RX", QString());
    static const QRegularExpression ws(QStringLiteral("\\s+"));
    // The cuts leave gaps, which are closed to single blanks. If nothing remains, no description
    // is written.
    desc = desc.replace(ws, QStringLiteral(" ")).trimmed();
  }
  if (!desc.isEmpty()) put(f, {"description", "intention_desc"}, desc);
}

// Reads currency, amount and donor before the purpose, since the fallback for the description
// removes donor and amount from the text.
void DictationParserService::_parseOffering(const QString &text, DictationFields &f, const QStringList &dates,
                                            const QString &lang) {
  put(f, {"sacrament_type"}, QStringLiteral("offering"));
  put(f, {"currency"}, currencyOf(text, lang));
  {
    auto m = firstMatch(
        R"RX((?:ofiara|kwota|darowizna|suma|wartość|offering|amount|donation|gift|offerta|importo|donazione|somma|offrande|montant|don)[:\s]*(\d+(?:[,\.]\d{1,2})?)\s*(?:zł|złotych|pln|eur|euro|€|usd|\$|gbp|£|chf)?\b)RX",
        text);
    // With no cue the first number in the text counts as the amount, even without a currency.
    if (!m) m = firstMatch(R"RX(\b(\d+(?:[,\.]\d{1,2})?)\b)RX", text);
    if (m) {
      const QString digits = QString(m->captured(1)).replace(QLatin1Char(','), QLatin1Char('.'));
      bool ok = false;
      double value = digits.toDouble(&ok);
      if (!ok) value = 0;
      put(f, {"amount_num"}, value);
      put(f, {"amount"}, value > 0 ? QString::number(value, 'f', 2) : digits);
    }
  }
  if (const auto m = firstMatch(
          R"RX((?:od|przez|darczyńca|ofiarodawca|wpłacający|from|by|donor|contributor|given\s+by|donata\s+da|donato\s+da|offerto\s+da|donatore|da|de|par|donateur|versé\s+par)[:\s]+([^,;\.\n]+?)(?:,|\.|\bna\b|\bkwota\b|\bgotówk|\bprzelew|\bfor\b|\bamount\b|\bin\s+cash\b|\bcash\b|\btransfer\b|\bper\b|\bimporto\b|\bin\s+contanti\b|\bcontanti\b|\bpour\b|\bmontant\b|\ben\s+espèces\b|$))RX",
          text)) {
    const QString who = m->captured(1).trimmed();
    if (!who.isEmpty()) put(f, {"donor_name", "donor"}, _toTitleCase(who));
  }
  // A donor named after a cue has priority; the name at the start of the text is used only without
  // one.
  if (!present(f, QStringLiteral("donor_name")))
    if (const auto name = _extractLeadingFullName(text, lang); name && !name->first.isEmpty())
      put(f, {"donor_name", "donor"}, leadingNameText(*name));
  // The purpose ends at punctuation or at the next cue: "ofiara 100 zł na remont dachu" gives
  // "remont dachu".
  if (const auto m = firstMatch(
          R"RX((?:na|cel|tytułem|przeznaczenie|for|purpose|towards|per|scopo|causale|pour|but|motif)[:\s]+([^,;\.\n]+?)(?:,|\.|\bod\b|\bprzez\b|\bkwota\b|\bfrom\b|\bby\b|\bamount\b|\bda\b|\bimporto\b|\bde\b|\bpar\b|\bmontant\b|$))RX",
          text)) {
    put(f, {"description"}, m->captured(1).trimmed());
  } else {
    QString rest = text;
    if (present(f, QStringLiteral("donor_name"))) {
      const QString donor = dictation::text(f, QStringLiteral("donor_name"));
      // The stored donor can differ from the dictated form. It is then not found and the text
      // stays as it is.
      if (const qsizetype at = rest.indexOf(donor); at >= 0) rest.remove(at, donor.size());
    }
    if (present(f, QStringLiteral("amount"))) {
      const QRegularExpression amount(
          QStringLiteral("\\b") + QRegularExpression::escape(dictation::text(f, QStringLiteral("amount"))) +
              QStringLiteral("(?:\\s*(?:zł|złotych|pln|eur|euro|€|usd|\\$|gbp|£|chf))?\\b"),
          QRegularExpression::CaseInsensitiveOption);
      rest.remove(amount);
    }
    // Strips punctuation left at both ends by the cuts. If nothing remains, a general phrase in
    // the chosen language is used, so the field is never empty.
    rest = dictation::replaceAll(rest, R"RX(^[,\.\s\-:]+|[,\.\s\-:]+$)RX", QString()).trimmed();
    put(f, {"description"},
        rest.isEmpty() ? langText(lang, "Parish offering", "Offerta parrocchiale", "Offrande paroissiale", "Ofiara parafialna")
                       : rest);
  }
  // Cash is assumed unless the text says otherwise. The tests run in a fixed order and the first
  // hit wins, so a text naming both a bank and a card counts as a transfer.
  const QString l = text.toLower();
  QString method = QStringLiteral("cash");
  if (dictation::containsAny(l, {"przelew", "konto", "bank", "transfer", "wire", "bonifico", "virement"}))
    method = QStringLiteral("transfer");
  else if (l.contains(QLatin1String("blik")))
    method = QStringLiteral("blik");
  else if (dictation::containsAny(l, {"karta", "terminal", "elektron", "card", "pos", "electronic", "carta", "carte", "cb"}))
    method = QStringLiteral("electronic");
  put(f, {"payment_method"}, method);
  if (!dates.isEmpty()) put(f, {"offering_date"}, dates[0]);
  // Letters, slashes and dashes may be part of the number, so "kwit 12/2024" gives 12/2024.
  if (const auto m = firstMatch(
          R"RX((?:pokwitowanie|pokwitowania|numer\s+pokwitowania|dowód\s+wpłaty|kp|numer\s+kp|kwit|receipt(?:\s+(?:no|number))?|ricevuta(?:\s+(?:n\.|numero))?|reçu(?:\s+(?:n°|numero))?)[:\s]*([0-9A-Za-z\/\-]+))RX",
          text))
    put(f, {"receipt_number"}, m->captured(1).trimmed());
}

}  // namespace sarvel
