/*
 * Refines recognised parish records field by field and returns corrected copies, leaving the input
 * untouched. verifyAndRefine takes the register type from the first record and hands the list to
 * verifyAndRefineList, which reads source values from in and writes results to r. Names on Polish
 * pages go through ParishLexiconNormalizer, in other languages only through cleanText. Warnings
 * and confidence gather in locals and are stored last, because the final confidence step depends
 * on whether any warning exists. The date checks have to follow the normalising of the dates.
 */
#include "features/ocr/data/parsers/dual_pass_ocr_verifier.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "core/utils/ui_language.h"
#include "features/ocr/data/parsers/parish_lexicon_normalizer.h"
#include "l10n/catalogues.h"

namespace sarvel {

namespace {

// Bounds each confidence change made here: 0.95 * 1.08 = 1.026 is stored as 0.99. The received
// confidence itself is not clamped if no rule touches it.
double clamped(double c) { return std::clamp(c, 0.4, 0.99); }

// Gives none for a missing or unparsable text, which makes the date order checks skip the pair
// instead of warning about it. A date with a time part counts by its day.
std::optional<QDate> calendarDate(const std::optional<QString> &text) {
  if (!text) return std::nullopt;
  QDate d = QDate::fromString(*text, Qt::ISODate);
  if (!d.isValid()) d = QDateTime::fromString(*text, Qt::ISODate).date();
  if (!d.isValid()) return std::nullopt;
  return d;
}

std::optional<QString> mapped(const std::optional<QString> &value, const std::function<QString(const QString &)> &f) {
  if (!value) return std::nullopt;
  const QString out = f(*value);
  // Where a normaliser gives nothing the value received stays.
  return out.trimmed().isEmpty() ? value : std::optional<QString>(out);
}

bool blank(const std::optional<QString> &v) { return !v || v->trimmed().isEmpty(); }

}  // namespace

// Trims the ends and turns every inner run of whitespace, line breaks included, into one space.
QString DualPassOcrVerifier::cleanText(const QString &text) { return text.simplified(); }

ProcessParishRecordResponseDto DualPassOcrVerifier::verifyAndRefine(const ProcessParishRecordResponseDto &response,
                                                                    const ParishOcrContext &context) {
  const auto &records = response.extraction.records;
  // The first record decides the register type for the whole list. The default for an empty list
  // has no effect, as there is nothing to loop over.
  const QString code = records.empty() ? QStringLiteral("chrzest") : records.front().sacramentType;
  return response.copyWith(verifyAndRefineList(records, context, code));
}

std::vector<ParishRecordDto> DualPassOcrVerifier::verifyAndRefineList(const std::vector<ParishRecordDto> &records,
                                                                      const ParishOcrContext &context,
                                                                      const QString &sacramentType) {
  const QString langKey = context.languageCode.toLower();
  const bool polish = langKey == QLatin1String("pl");
  // Warnings in the catalogue of the language code (Polish for a code without one).
  const Catalogue texts = catalogueOf(byLanguageCode(langKey));
  const QString registerKey = sacramentType.toLower();
  std::vector<ParishRecordDto> out;
  out.reserve(records.size());
  for (const ParishRecordDto &in : records) {
    ParishRecordDto r = in;
    double c = in.confidence;
    QStringList w = in.validationWarnings;
    const QString ownType = in.sacramentType.toLower();
    // Either the register or the record itself can mark an entry as an intention or offering. In
    // such entries firstName may hold free text (segIntention puts the whole block there), so the
    // first-name lexicon must not rewrite it.
    const bool intentionOrOffering = registerKey.contains(QLatin1String("intencja")) ||
                                     registerKey.contains(QLatin1String("ofiara")) ||
                                     ownType.contains(QLatin1String("intencja")) || ownType.contains(QLatin1String("ofiara"));
    const auto first = [&](const QString &s) {
      return polish && !intentionOrOffering ? ParishLexiconNormalizer::normalizeFirstName(s) : cleanText(s);
    };
    const auto last = [&](const QString &s) { return polish ? ParishLexiconNormalizer::normalizeLastName(s) : cleanText(s); };
    r.firstName = mapped(in.firstName, first);
    r.fatherName = mapped(in.fatherName, first);
    r.lastName = mapped(in.lastName, last);
    r.motherName = mapped(in.motherName, [&](const QString &s) {
      return polish ? ParishLexiconNormalizer::normalizeMotherName(s) : cleanText(s);
    });
    // A maiden name given on its own wins; the mother's text is searched only when that field is
    // absent.
    if (in.motherMaidenName) {
      r.motherMaidenName = mapped(in.motherMaidenName, last);
    } else if (in.motherName) {
      // Matched against the received text, not the normalised one: "Anna (z d. Nowak)" gives
      // "Nowak". The marker must be followed by whitespace, and one word is taken, hyphens
      // included.
      static const QRegularExpression maiden(
          QStringLiteral("(?:z\\s*domu|de\\s*domo|z\\s*d\\.|v\\.|vel|née|nee|born|formerly|nata|maiden\\s*name)\\s+"
                         "([A-Za-zżźćńółęąśŻŹĆĄŚĘŁÓŃàèéìòùÀÈÉÌÒÙâêîôûÂÊÎÔÛëïüÿËÏÜŸçÇ\\-]+)"),
          QRegularExpression::CaseInsensitiveOption);
      if (const auto m = maiden.match(*in.motherName); m.hasMatch()) r.motherMaidenName = mapped(m.captured(1), last);
    }
    r.confirmationName = mapped(in.confirmationName, [&](const QString &s) {
      return polish ? ParishLexiconNormalizer::normalizeFirstName(s) : cleanText(s);
    });
    r.godparentsOrWitnesses.clear();
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString &entry : in.godparentsOrWitnesses) {
      if (!polish) {
        r.godparentsOrWitnesses << cleanText(entry);
        continue;
      }
      // The first word is treated as the given name and all the rest as the surname, so "Jan Maria
      // Lis" is split into "Jan" and "Maria Lis". A blank entry is kept, so the list keeps its
      // length.
      const QStringList parts = entry.trimmed().split(spaces, Qt::SkipEmptyParts);
      if (parts.isEmpty()) {
        r.godparentsOrWitnesses << entry;
      } else if (parts.size() == 1) {
        r.godparentsOrWitnesses << ParishLexiconNormalizer::normalizeFirstName(parts.front());
      } else {
        r.godparentsOrWitnesses << ParishLexiconNormalizer::normalizeFirstName(parts.front()) + QLatin1Char(' ') +
                                       ParishLexiconNormalizer::normalizeLastName(parts.mid(1).join(QLatin1Char(' ')));
      }
    }
    r.dateOfSacrament = ParishLexiconNormalizer::normalizeDate(in.dateOfSacrament);
    r.dateOfBirth = ParishLexiconNormalizer::normalizeDate(in.dateOfBirth);
    r.dateOfDeath = ParishLexiconNormalizer::normalizeDate(in.dateOfDeath);
    // Runs only when both dates parse; equal dates pass. In a baptism register the two are taken
    // as swapped columns: birth 1950-03-12 with baptism 1950-03-05 is exchanged, and a confidence
    // of 0.9 becomes 0.81. Other registers only get the warning and the larger cut.
    if (const auto birth = calendarDate(r.dateOfBirth), event = calendarDate(r.dateOfSacrament);
        birth && event && *event < *birth) {
      if (!registerKey.contains(QLatin1String("chrzest"))) {
        w << texts.translate("DualPassOcrVerifier", "Uwaga: Data wydarzenia wyprzedza datę urodzenia.");
        c = clamped(c * 0.85);
      } else {
        w << texts.translate("DualPassOcrVerifier",
                             "Wykryto i skorygowano zamianę kolumn: Automatycznie zamieniono daty urodzenia i chrztu.");
        c = clamped(c * 0.9);
        std::swap(r.dateOfSacrament, r.dateOfBirth);
      }
    }
    // Reads r after the possible swap above, so it compares the corrected event date.
    if (const auto death = calendarDate(r.dateOfDeath), event = calendarDate(r.dateOfSacrament);
        death && event && *event < *death) {
      w << texts.translate("DualPassOcrVerifier", "Uwaga: Data pogrzebu wyprzedza datę zgonu.");
      c = clamped(c * 0.85);
    }
    r.actNumber = ParishLexiconNormalizer::normalizeActNumber(in.actNumber);
    if (!context.knownPriests.isEmpty()) {
      // A priest may be named in either field, so both are searched as one lower-case text.
      const QString search = (in.priestOrBishop.value_or(QString()) + QLatin1Char(' ') + in.notes.value_or(QString())).toLower();
      static const QRegularExpression title(
          QStringLiteral("^(?:ks\\.|ksiądz|o\\.|ojciec|proboszcz|wikariusz|fr\\.|rev\\.|father|don|père|abbé|curé)\\s*"));
      for (const QString &priest : context.knownPriests) {
        QString bare = priest.toLower();
        bare.remove(title);
        bare = bare.trimmed();
        // An entry that was only a title leaves an empty text, which every text contains, hence
        // the first test. The first match in list order wins, and the list's spelling, title
        // included, replaces what was read.
        if (!bare.isEmpty() && search.contains(bare)) {
          c = clamped(c * 1.08);
          r.priestOrBishop = priest;
          break;
        }
      }
    }
    // The place becomes this parish's name only where the page names this
    // parish or its town; a page naming another parish, or none, keeps its own.
    if (context.parishName && !context.parishName->isEmpty() && r.placeOrParish && !r.placeOrParish->isEmpty()) {
      // Both texts are non-empty here, which matters because contains() is true for an empty one.
      const QString &parish = *context.parishName;
      if (parish.contains(*r.placeOrParish, Qt::CaseInsensitive) || r.placeOrParish->contains(parish, Qt::CaseInsensitive))
        r.placeOrParish = parish;
    }
    // Only the register type counts here, not the record's own. The two cuts multiply: 0.9 with
    // both names missing becomes 0.576.
    if (!registerKey.contains(QLatin1String("ofiara")) && !registerKey.contains(QLatin1String("intencja"))) {
      if (blank(r.firstName)) {
        w << texts.translate("DualPassOcrVerifier", "Brak imienia w odczytanym akcie.");
        c = clamped(c * 0.8);
      }
      if (blank(r.lastName)) {
        w << texts.translate("DualPassOcrVerifier", "Brak nazwiska w odczytanym akcie.");
        c = clamped(c * 0.8);
      }
    }
    // w began with the received warnings, so a record that arrived with one does not get this
    // floor even if all checks here pass. Without warnings 0.88 becomes 0.95.
    if (w.isEmpty()) c = std::max(c, 0.95);
    if (!r.parishId) r.parishId = context.parishId;
    r.confidence = c;
    r.validationWarnings = w;
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace sarvel
