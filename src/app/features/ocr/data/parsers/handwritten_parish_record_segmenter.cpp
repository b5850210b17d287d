/*
 * Turns the plain text of a handwritten register page into parish records by pattern matching
 * alone. segmentAndParse unifies the line ends, has splitIntoActBlocks cut the text into acts and
 * passes each long enough block to parseSingleBlock, which picks the builder for the register
 * type. The builders combine small extractors for names, dates, parents and places, which report a
 * missing value instead of raising. Each builder also sets a confidence, and some add a Polish
 * warning where key data is missing. The static patterns are the only shared state and are not
 * changed after construction.
 */
#include "features/ocr/data/parsers/handwritten_parish_record_segmenter.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace sarvel {

namespace {

using Rx = QRegularExpression;
constexpr auto kNoCase = QRegularExpression::CaseInsensitiveOption;
// Text macros, not constants, so that they join neighbouring literals inside QStringLiteral; they
// are undefined at the end. In a pattern built with kNoCase both classes match either case, so
// only a pattern without it, such as plain in segPerson, insists on a capital.
#define SEG_UPPER "[A-ZĄĆĘŁŃÓŚŹŻ]"
#define SEG_LOWER "[a-ząćęłńóśźż]"

// Ordered by position in the text, not by meaning: primary is the date met first. The builders
// take it as the event and, where they use secondary, take that as the birth.
struct SegDates {
  std::optional<QString> primary;
  std::optional<QString> secondary;
};
// father holds the full name as found, while fatherSurname repeats its second word so that
// segBaptism can lend it to a child without a surname.
struct SegParents {
  std::optional<QString> father;
  std::optional<QString> fatherSurname;
  std::optional<QString> mother;
  std::optional<QString> maiden;
};
struct SegName {
  std::optional<QString> given;
  std::optional<QString> surname;
};

// A start below zero means the optional group took no part in the match. That becomes none, so
// callers can tell it from a captured text.
std::optional<QString> segCaptured(const QRegularExpressionMatch &m, int group) {
  if (!m.hasMatch() || m.capturedStart(group) < 0) return std::nullopt;
  return m.captured(group);
}

// A labelled number anywhere in the block wins over a bare one at its start: "Akt 12/1950" gives
// "12/1950", "7. Jan" gives "7".
std::optional<QString> segActNumber(const QString &block) {
  static const Rx label(QStringLiteral("(?:Akt|Nr|N\\.|L\\.|L\\.p\\.|Poz\\.)\\s*([0-9]+(?:\\/[0-9]+)?)"), kNoCase);
  if (auto v = segCaptured(label.match(block), 1)) return v;
  static const Rx leading(QStringLiteral("^(\\d{1,4})[\\.\\)]"));
  return segCaptured(leading.match(block.trimmed()), 1);
}

QString segMonth(const QString &word) {
  static const QStringList months = {QStringLiteral("stycznia"), QStringLiteral("lutego"), QStringLiteral("marca"),
                                     QStringLiteral("kwietnia"), QStringLiteral("maja"), QStringLiteral("czerwca"),
                                     QStringLiteral("lipca"), QStringLiteral("sierpnia"), QStringLiteral("września"),
                                     QStringLiteral("października"), QStringLiteral("listopada"), QStringLiteral("grudnia")};
  const qsizetype i = months.indexOf(word.toLower());
  // The list is in calendar order, so "marca" at index 2 gives "03". The "01" for an unknown word
  // is not reached from segDates, whose pattern admits just these twelve words.
  return i < 0 ? QStringLiteral("01") : QString::number(i + 1).rightJustified(2, u'0');
}

// Reads day, month, year and writes ISO text: "5.3.1950" becomes "1950-03-05". The parts are only
// rearranged and padded, not checked against a calendar. At most two numeric dates are taken.
SegDates segDates(const QString &block) {
  static const Rx numeric(QStringLiteral("(\\d{1,2})[\\.\\/-](\\d{1,2})[\\.\\/-](\\d{4})"));
  SegDates d;
  auto it = numeric.globalMatch(block);
  int n = 0;
  while (it.hasNext() && n < 2) {
    const auto m = it.next();
    const QString iso = m.captured(3) + QLatin1Char('-') + m.captured(2).rightJustified(2, u'0') + QLatin1Char('-') +
                        m.captured(1).rightJustified(2, u'0');
    (n == 0 ? d.primary : d.secondary) = iso;
    ++n;
  }
  // A date in words is tried only when no numeric one was found, and it must follow "dnia": "dnia
  // 5 marca 1950" gives "1950-03-05". This path never fills secondary.
  if (n == 0) {
    static const Rx worded(QStringLiteral("dnia\\s+(\\d{1,2})\\s+(stycznia|lutego|marca|kwietnia|maja|czerwca|lipca|"
                                          "sierpnia|września|października|listopada|grudnia)\\s+(\\d{4})"),
                           kNoCase);
    if (const auto m = worded.match(block); m.hasMatch())
      d.primary = m.captured(3) + QLatin1Char('-') + segMonth(m.captured(2)) + QLatin1Char('-') +
                  m.captured(1).rightJustified(2, u'0');
  }
  return d;
}

// hint is spliced into the pattern as an alternation, so it must hold valid pattern text and no
// capturing group, or groups 1 and 2 would shift.
SegName segPerson(const QString &block, const QString &hint = {}) {
  SegName name;
  if (!hint.isEmpty()) {
    // Built on each call because it depends on hint, unlike the static patterns.
    const Rx hinted(QStringLiteral("(?:") + hint + QStringLiteral(")[:\\s]+(" SEG_UPPER SEG_LOWER "+)(?:\\s+(" SEG_UPPER SEG_LOWER "+))?"),
                    kNoCase);
    if (const auto m = hinted.match(block); m.hasMatch()) {
      name.given = segCaptured(m, 1);
      name.surname = segCaptured(m, 2);
      // A hinted match is final even without a surname: "imię: Jan" gives only a given name and
      // the general search below is not tried.
      return name;
    }
  }
  // The prefix is optional, so this finds the first two neighbouring capitalised words in the
  // block. "12. Anna Lis-Nowak" gives "Anna" and "Lis-Nowak".
  static const Rx plain(QStringLiteral("(?:^\\d+[\\.\\)]\\s*|^[A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż\\.\\s]*:\\s*)?(" SEG_UPPER SEG_LOWER
                                       "+)\\s+(" SEG_UPPER SEG_LOWER "+(?:-" SEG_UPPER SEG_LOWER "+)?)"),
                        QRegularExpression::MultilineOption);
  if (const auto m = plain.match(block); m.hasMatch()) {
    name.given = segCaptured(m, 1);
    name.surname = segCaptured(m, 2);
  }
  return name;
}

SegParents segParents(const QString &block) {
  static const Rx father(QStringLiteral("(?:ojciec|syn|s\\.|ojca|stawił się)\\s*:?\\s*(" SEG_UPPER SEG_LOWER "+)(?:\\s+(" SEG_UPPER
                                        SEG_LOWER "+))?"),
                         kNoCase);
  static const Rx mother(QStringLiteral("(?:matka|córka|c\\.|matki|małżonki)\\s*:?\\s*(" SEG_UPPER SEG_LOWER
                                        "+)(?:\\s+(?:z\\s*d\\.|de\\s*domo|z\\s*domu|nazwisko\\s*rodowe)\\s*(" SEG_UPPER SEG_LOWER "+))?"),
                         kNoCase);
  SegParents p;
  if (const auto m = father.match(block); m.hasMatch()) {
    // An absent second group reads as empty text, so trimming removes the joining space when only
    // a first name was found.
    p.father = (m.captured(1) + QLatin1Char(' ') + m.captured(2)).trimmed();
    p.fatherSurname = segCaptured(m, 2);
  }
  if (const auto m = mother.match(block); m.hasMatch()) {
    p.maiden = segCaptured(m, 2);
    // The maiden name travels inside the mother's text, since the builders do not fill
    // motherMaidenName. "matka: Anna z d. Nowak" becomes "Anna (z d. Nowak)", a form
    // DualPassOcrVerifier can take apart again; its pattern needs the space after "z d.".
    p.mother = m.captured(1) + (p.maiden ? QStringLiteral(" (z d. ") + *p.maiden + QLatin1Char(')') : QString());
  }
  return p;
}

QStringList segGodparents(const QString &block) {
  // The list ends at the first full stop or line break after the label.
  static const Rx label(QStringLiteral("(?:chrzestn[iy]|świadkowie|patrini|świadkami byli)\\s*:?\\s*([^.\\n]+)"), kNoCase);
  const auto m = label.match(block);
  if (!m.hasMatch()) return {};
  // "i" and "oraz" split only with whitespace on both sides, so the letter i inside a name does
  // not cut it.
  static const Rx split(QStringLiteral("\\s+i\\s+|,\\s*|\\s+oraz\\s+"));
  // Without the Unicode option \w covers ASCII letters only, so the Polish letters have to be
  // listed or they would be stripped from names. The hyphen is kept for double surnames.
  static const Rx strip(QStringLiteral("[^\\w\\sĄĆĘŁŃÓŚŹŻąćęłńóśźż-]"));
  QStringList out;
  for (QString piece : m.captured(1).split(split)) {
    piece.remove(strip);
    piece = piece.trimmed();
    // Drops scraps shorter than four characters left by the splitting, measured after punctuation
    // is gone.
    if (piece.size() >= 4) out << piece;
  }
  return out;
}

// Unlike segCaptured it reports no match as an empty text, which segMarriage tests with isEmpty().
QString segFirstGroup(const QString &block, const Rx &rx) {
  const auto m = rx.match(block);
  return m.hasMatch() ? m.captured(1) : QString();
}

std::optional<QString> segPlace(const QString &block) {
  static const Rx rx(QStringLiteral("(?:w\\s*miejscowości|zamieszkał[ya]\\s*w|we\\s*wsi|parafia|w\\s+)(" SEG_UPPER SEG_LOWER "+)"),
                     kNoCase);
  return segCaptured(rx.match(block), 1);
}

std::optional<QString> segAddress(const QString &block) {
  static const Rx rx(QStringLiteral("(?:ul\\.|ulica|zam\\.)?\\s*(" SEG_UPPER "[a-ząćęłńóśźż\\s]+)\\s+(\\d{1,4}(?:\\s*\\/\\s*\\d{1,3})?)"),
                     kNoCase);
  const auto m = rx.match(block);
  // Returns the whole match rather than a group, so a street label and the house number stay: "ul.
  // Polna 12/3" comes back complete.
  return m.hasMatch() ? std::optional<QString>(m.captured(0)) : std::nullopt;
}

std::optional<QString> segNotes(const QString &block) {
  static const Rx rx(QStringLiteral("(?:uwagi|adnotacja|marginalia)\\s*:?\\s*([^.\\n]+)"), kNoCase);
  if (auto v = segCaptured(rx.match(block), 1)) return v->trimmed();
  return std::nullopt;
}

double segClamped(double c) { return std::clamp(c, 0.4, 0.98); }

QString segCollapsed(const QString &block) { return block.simplified(); }

ParishRecordDto segBaptism(const QString &block, ParishRecordDto r) {
  const SegName person = segPerson(block, QStringLiteral("dziecię|ochrzczon|imię"));
  const SegDates dates = segDates(block);
  const SegParents parents = segParents(block);
  double c = 0.88;
  // Tests what was found for the child alone, before the father's surname is borrowed below.
  // "dziecię: Jan, ojciec: Piotr Lis" therefore gets the surname "Lis" but keeps the warning and
  // the lower confidence.
  if (!person.given || !person.surname) {
    r.validationWarnings << QStringLiteral("Wymaga weryfikacji: brak jednoznacznego imienia lub nazwiska dziecka");
    c = 0.73;
  }
  if (!dates.primary) {
    r.validationWarnings << QStringLiteral("Wymaga weryfikacji: brak daty chrztu");
    // Subtracted after the name check has set its value, so both gaps add up: 0.73 - 0.08 = 0.65.
    c -= 0.08;
  }
  r.sacramentType = QStringLiteral("chrzest");
  r.dateOfSacrament = dates.primary;
  r.dateOfBirth = dates.secondary;
  r.firstName = person.given;
  r.lastName = person.surname ? person.surname : parents.fatherSurname;
  r.fatherName = parents.father;
  r.motherName = parents.mother;
  r.godparentsOrWitnesses = segGodparents(block);
  r.placeOrParish = segPlace(block);
  r.notes = segNotes(block);
  r.confidence = segClamped(c);
  return r;
}

// A marriage has two main persons but the record has one set of name fields, so the groom goes to
// firstName and fatherName and the bride to motherName, each as one text of up to two words.
// lastName is left empty on purpose of this layout, so code reading these fields must look at
// sacramentType first.
ParishRecordDto segMarriage(const QString &block, ParishRecordDto r) {
  static const Rx groom(QStringLiteral("(?:narzeczony|mąż|on|kawaler|pan\\s*młody)\\s*:?\\s*(" SEG_UPPER SEG_LOWER "+(?:\\s+" SEG_UPPER
                                       SEG_LOWER "+)?)"),
                        kNoCase);
  static const Rx bride(QStringLiteral("(?:narzeczona|żona|ona|panna|pani\\s*młoda)\\s*:?\\s*(" SEG_UPPER SEG_LOWER "+(?:\\s+" SEG_UPPER
                                       SEG_LOWER "+)?)"),
                        kNoCase);
  const QString g = segFirstGroup(block, groom);
  const QString b = segFirstGroup(block, bride);
  double c = 0.87;
  if (g.isEmpty() || b.isEmpty()) {
    r.validationWarnings << QStringLiteral("Wymaga weryfikacji: nie rozpoznano obojga narzeczonych");
    c = 0.87 - 0.2;
  }
  r.sacramentType = QStringLiteral("slub");
  r.dateOfSacrament = segDates(block).primary;
  r.firstName = g;
  r.lastName = QString();
  r.fatherName = g;
  r.motherName = b;
  r.godparentsOrWitnesses = segGodparents(block);
  r.placeOrParish = segPlace(block);
  r.notes = segNotes(block);
  r.confidence = segClamped(c);
  return r;
}

// The first date goes to dateOfSacrament and the second to dateOfBirth; dateOfDeath is not filled.
// Unlike a baptism, a missing surname is not taken from the father and a missing date brings no
// warning.
ParishRecordDto segFuneral(const QString &block, ParishRecordDto r) {
  const SegName person = segPerson(block, QStringLiteral("zmarł|umarł|denat|denatka|śp"));
  const SegDates dates = segDates(block);
  const SegParents parents = segParents(block);
  double c = 0.9;
  if (!person.given || !person.surname) {
    r.validationWarnings << QStringLiteral("Wymaga weryfikacji: niepełne dane zmarłego");
    c = 0.72;
  }
  static const Rx age(QStringLiteral("(?:lat|wieku|przeżywszy)\\s*(\\d{1,3})"), kNoCase);
  QString notes;
  // "przeżywszy lat 72" gives "Wiek: 72 lat. "; the closing space separates a following remark and
  // is trimmed off below when there is none.
  if (const auto m = age.match(block); m.hasMatch()) notes = QStringLiteral("Wiek: ") + m.captured(1) + QStringLiteral(" lat. ");
  if (const auto extra = segNotes(block)) notes += *extra;
  r.sacramentType = QStringLiteral("zgon");
  r.dateOfSacrament = dates.primary;
  r.dateOfBirth = dates.secondary;
  r.firstName = person.given;
  r.lastName = person.surname;
  r.fatherName = parents.father;
  r.motherName = parents.mother;
  r.placeOrParish = segPlace(block);
  r.notes = notes.trimmed();
  r.confidence = segClamped(c);
  return r;
}

// Common part of confirmation and communion. It stores the given confidence unchanged and adds no
// warning for missing names or dates; notes and witnesses are left to the caller.
ParishRecordDto segPersonal(const QString &block, ParishRecordDto r, const QString &code, double confidence) {
  const SegName person = segPerson(block);
  const SegDates dates = segDates(block);
  const SegParents parents = segParents(block);
  r.sacramentType = code;
  r.dateOfSacrament = dates.primary;
  r.dateOfBirth = dates.secondary;
  r.firstName = person.given;
  r.lastName = person.surname;
  r.fatherName = parents.father;
  r.motherName = parents.mother;
  r.placeOrParish = segPlace(block);
  r.confidence = confidence;
  return r;
}

ParishRecordDto segConfirmation(const QString &block, ParishRecordDto r) {
  // r is moved in and replaced by the result, so the fields set below must come after this call.
  r = segPersonal(block, std::move(r), QStringLiteral("bierzmowanie"), 0.89);
  r.godparentsOrWitnesses = segGodparents(block);
  static const Rx patron(QStringLiteral("(?:imię\\s*(?:z\\s*bierzmowania|patron)|patron:?)\\s*(" SEG_UPPER SEG_LOWER "+)"), kNoCase);
  // The name goes into notes, not confirmationName. When it is found, a remark that segNotes would
  // have read is not stored.
  if (const auto m = patron.match(block); m.hasMatch())
    r.notes = QStringLiteral("Imię z bierzmowania: ") + m.captured(1);
  else
    r.notes = segNotes(block);
  return r;
}

ParishRecordDto segCommunion(const QString &block, ParishRecordDto r) {
  r = segPersonal(block, std::move(r), QStringLiteral("komunia"), 0.9);
  static const Rx school(QStringLiteral("(?:SP\\s*nr\\s*\\d+|szkoła\\s*podstawowa|klasa\\s*[0-9A-Za-z]+)"), kNoCase);
  // The whole match is kept: "klasa 3b" gives "Szkoła/Klasa: klasa 3b". As with the patron above,
  // it takes the place of any other remark.
  if (const auto m = school.match(block); m.hasMatch())
    r.notes = QStringLiteral("Szkoła/Klasa: ") + m.captured(0);
  else
    r.notes = segNotes(block);
  return r;
}

// Reuses the person fields for a Mass intention: firstName holds the full text on one line,
// lastName the act number, fatherName who ordered it and placeOrParish the hour. Readers of such a
// record must go by sacramentType.
ParishRecordDto segIntention(const QString &block, ParishRecordDto r) {
  static const Rx orderer(QStringLiteral("(?:od\\s*(?:rodziny|parafian)?|zamawia(?:jący)?|ofiarodawca):\\s*([^\\n,;]+)"), kNoCase);
  static const Rx amount(QStringLiteral("(\\d+(?:[.,]\\d{1,2})?)\\s*(?:zł|pln|złotych)"), kNoCase);
  // Only a time written with a colon counts, such as "18:00", so a dotted date is not taken for an
  // hour.
  static const Rx hour(QStringLiteral("(?:godz\\.?\\s*|o\\s*)?(\\b\\d{1,2}:\\d{2}\\b)"), kNoCase);
  r.sacramentType = QStringLiteral("intencja");
  r.dateOfSacrament = segDates(block).primary;
  r.firstName = segCollapsed(block);
  // Relies on parseSingleBlock having set actNumber before the builder runs.
  r.lastName = r.actNumber;
  if (auto o = segCaptured(orderer.match(block), 1)) r.fatherName = o->trimmed();
  r.placeOrParish = segCaptured(hour.match(block), 1);
  // The decimal comma becomes a point: "50,00 zł" is stored as "Stypendium: 50.00 zł". Without an
  // amount the notes repeat the full text.
  if (auto a = segCaptured(amount.match(block), 1))
    r.notes = QStringLiteral("Stypendium: ") + a->replace(QLatin1Char(','), QLatin1Char('.')) + QStringLiteral(" zł");
  else
    r.notes = segCollapsed(block);
  r.confidence = 0.88;
  return r;
}

ParishRecordDto segFamily(const QString &block, ParishRecordDto r) {
  const SegName person = segPerson(block);
  r.sacramentType = QStringLiteral("rodzina");
  r.firstName = person.given.value_or(QStringLiteral("Rodzina"));
  r.lastName = person.surname.value_or(QString());
  r.placeOrParish = segAddress(block);
  // Keeps the whole block with its line breaks, so household details that no pattern picks out are
  // not lost.
  r.notes = block;
  r.confidence = 0.85;
  return r;
}

ParishRecordDto segOffering(const QString &block, ParishRecordDto r) {
  const SegName person = segPerson(block, QStringLiteral("ofiarodawca|darczyńca|od|wpłacający"));
  static const Rx amount(QStringLiteral("(\\d+(?:[.,]\\d{1,2})?)\\s*(?:zł|pln|złotych)"), kNoCase);
  double c = 0.88;
  // segPerson never gives a surname without a given name, so this means that no name was found at
  // all. A lone given name passes without a warning.
  if (!person.given && !person.surname) {
    r.validationWarnings << QStringLiteral("Wymaga weryfikacji: brak jednoznacznego darczyńcy");
    c = 0.73;
  }
  QString notes;
  // Takes the whole match, so the currency stays as written: "100 zł" gives "Kwota: 100 zł. ".
  if (const auto m = amount.match(block); m.hasMatch()) notes = QStringLiteral("Kwota: ") + m.captured(0) + QStringLiteral(". ");
  if (const auto extra = segNotes(block)) notes += *extra;
  r.sacramentType = QStringLiteral("ofiara");
  r.dateOfSacrament = segDates(block).primary;
  r.firstName = person.given.value_or(QStringLiteral("Ofiarodawca"));
  r.lastName = person.surname.value_or(QString());
  r.placeOrParish = segPlace(block).value_or(QStringLiteral("Ofiara parafialna"));
  r.notes = notes.trimmed();
  r.confidence = segClamped(c);
  return r;
}

// Fallback for register types without a builder of their own. It stores the type as the caller
// wrote it, not in lower case, and gives the lowest starting confidence, 0.8.
ParishRecordDto segGeneric(const QString &block, ParishRecordDto r, const QString &code) {
  const SegName person = segPerson(block);
  r.sacramentType = code;
  r.dateOfSacrament = segDates(block).primary;
  r.firstName = person.given;
  r.lastName = person.surname;
  r.notes = segNotes(block);
  r.confidence = 0.8;
  return r;
}

}  // namespace

// Lines are trimmed and joined with line breaks, which the line-based patterns rely on. A line of
// three or more rule characters ends the block and is dropped; blank lines inside a block stay as
// bare breaks, leading ones vanish.
QStringList HandwrittenParishRecordSegmenter::splitIntoActBlocks(const QString &text) {
  static const Rx actStart(QStringLiteral("^(?:(?:Akt|Nr|N\\.|L\\.|L\\.p\\.|Poz\\.)\\s*\\d+|^\\d{1,3}[\\.\\)]|Działo się|"
                                          "Dnia\\s+\\d{1,2}|Roku\\s+\\d{4}|Ochrzczono|Zawarli|Zmarł|Umarł|Natus|"
                                          "Baptisatus|Copulati|Obiit)"),
                           kNoCase);
  static const Rx separator(QStringLiteral("^[-=_~*]{3,}$"));
  QStringList blocks;
  QString buffer;
  for (const QString &raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) {
      if (!buffer.isEmpty()) buffer += QLatin1Char('\n');
      continue;
    }
    if (separator.match(line).hasMatch()) {
      if (!buffer.isEmpty()) {
        blocks << buffer;
        buffer.clear();
      }
      continue;
    }
    // A heading opens a new block only when more than 50 characters are gathered, line breaks
    // included. "Akt 12" followed by "Dnia 5 marca 1950" matches twice, but the 7 characters held
    // by then keep both lines in one act.
    if (actStart.match(line).hasMatch() && buffer.size() > 50) {
      blocks << buffer;
      buffer.clear();
    }
    buffer += line + QLatin1Char('\n');
  }
  // The last act has no heading or separator after it, so it is added here.
  if (!buffer.isEmpty()) blocks << buffer;
  return blocks;
}

ParishRecordDto HandwrittenParishRecordSegmenter::parseSingleBlock(const QString &rawBlock, int index,
                                                                   const QString &sacramentType) {
  QString block = rawBlock;
  // Removes control characters but spares tab, line feed and carriage return; the extractors need
  // the line breaks.
  static const Rx control(QStringLiteral("[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F]"));
  block.remove(control);
  ParishRecordDto r;
  r.parishId.reset();
  // Falls back to the block's position when the text shows no number. It must precede the choice
  // of builder, because segIntention copies the value.
  r.actNumber = segActNumber(block).value_or(QString::number(index));
  // Codes are compared whole, in lower case; anything that is not an exact match ends in
  // segGeneric.
  const QString code = sacramentType.toLower();
  if (code == QLatin1String("chrzest")) return segBaptism(block, r);
  if (code == QLatin1String("slub") || code == QLatin1String("malzenstwo")) return segMarriage(block, r);
  if (code == QLatin1String("zgon")) return segFuneral(block, r);
  if (code == QLatin1String("bierzmowanie")) return segConfirmation(block, r);
  if (code == QLatin1String("komunia") || code == QLatin1String("pierwsza_komunia")) return segCommunion(block, r);
  if (code == QLatin1String("intencja")) return segIntention(block, r);
  if (code == QLatin1String("rodzina")) return segFamily(block, r);
  if (code == QLatin1String("ofiara")) return segOffering(block, r);
  return segGeneric(block, r, sacramentType);
}

std::vector<ParishRecordDto> HandwrittenParishRecordSegmenter::segmentAndParse(const QString &rawText, int maxRecords,
                                                                               const QString &sacramentType) {
  QString text = rawText;
  // The pair has to be replaced first, or each "\r\n" would turn into two line breaks and add
  // blank lines.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  std::vector<ParishRecordDto> out;
  // Blank text or a limit of zero or less gives an empty list.
  if (text.trimmed().isEmpty() || maxRecords <= 0) return out;
  const QStringList blocks = splitIntoActBlocks(text);
  int number = 0;
  for (const QString &block : blocks) {
    // Counts skipped blocks too, so the substitute act number is the position on the page: if the
    // second of three blocks is too short, the records get 1 and 3.
    ++number;
    if (int(out.size()) >= maxRecords) break;
    const QString trimmed = block.trimmed();
    if (trimmed.size() >= 15) out.push_back(parseSingleBlock(trimmed, number, sacramentType));
  }
  // When every block was under 15 characters, for example short lines between separators, the
  // whole text is tried as a single act, provided it has at least 20.
  if (out.empty() && text.trimmed().size() >= 20) out.push_back(parseSingleBlock(text, 1, sacramentType));
  if (int(out.size()) > maxRecords) out.resize(std::size_t(maxRecords));
  return out;
}

}  // namespace sarvel

#undef SEG_UPPER
#undef SEG_LOWER
