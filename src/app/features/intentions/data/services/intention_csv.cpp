/*
 * Writes intentions as comma-separated text under fixed Polish headings and reads such files back
 * more leniently. Export turns each intention into cells, guards them and encodes them in
 * csvLines. Import evens out the line ends, detects the separator, drops blank rows and finds
 * cells by heading, with several spellings accepted. A file without a data row throws
 * FormatException, while an unreadable date or amount falls back to a default.
 */
#include "features/intentions/data/services/intention_csv.h"

#include <QLocale>
#include <QUuid>

#include "core/error/exceptions.h"
#include "core/utils/csv_codec.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/csv_sanitizer.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

QString csvLines(const QList<QStringList> &rows) {
  QString out;
  for (const auto &row : rows) {
    QStringList cells;
    // Each cell is encoded before the join, so that a comma inside a text is not taken for a
    // separator.
    for (const QString &cell : row) cells << CsvCodec::encodeCell(cell, QLatin1Char(','));
    out += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  }
  return out;
}

// The names hold Polish letters in UTF-8, which a Latin-1 conversion would garble.
QStringList csvAlternatives(std::initializer_list<const char *> names) {
  QStringList out;
  for (const char *n : names) out << QString::fromUtf8(n);
  return out;
}

}  // namespace

const QStringList &IntentionCsv::headers() {
  // These 13 headings fix the column order; toCsvRow and the template rows must list their cells
  // in the same order.
  static const QStringList h = csvAlternatives({"ID", "ID Parafii", "ID Typu Intencji", "ID Kapłana", "Data Intencji",
                                                "Godzina", "Opis", "Zamówiona Przez", "Kwota", "Opłacona", "Wpisana",
                                                "Notatki", "Zesynchronizowane"});
  return h;
}

QString IntentionCsv::amountText(double amount) {
  // The shortest text that reads back as the same number. Whole amounts get a decimal part, so 100
  // becomes "100.0" while 12.5 stays "12.5"; an exponent form is left alone.
  QString text = QString::number(amount, 'g', QLocale::FloatingPointShortest);
  if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
  return text;
}

QStringList IntentionCsv::toCsvRow(const Intention &i) {
  // Absent values become empty cells. The synced flag is written as 1 or 0 and the other two as
  // true or false; parseBool accepts both forms.
  return {i.id,
          i.parishId,
          i.intentionTypeId.value_or(QString()),
          i.priestId.value_or(QString()),
          toIso8601Text(i.intentionDate),
          i.time.value_or(QString()),
          i.description,
          i.orderedBy,
          amountText(i.amount),
          i.isPaid ? QStringLiteral("true") : QStringLiteral("false"),
          i.isRecorded ? QStringLiteral("true") : QStringLiteral("false"),
          i.notes.value_or(QString()),
          i.isSynced ? QStringLiteral("1") : QStringLiteral("0")};
}

QString IntentionCsv::buildCsvString(const std::vector<Intention> &intentions) {
  QList<QStringList> rows{headers()};
  for (const auto &i : intentions) {
    QStringList row;
    // Guarding changes the text itself, so it must come before csvLines encodes the cell. The
    // fixed headings do not go through it.
    for (const QString &cell : toCsvRow(i)) row << CsvSanitizer::guardText(cell);
    rows << row;
  }
  return csvLines(rows);
}

QString IntentionCsv::generateEmptyTemplate() {
  // The four id columns stay blank; with the nine cells that follow, each sample row fills all 13
  // columns.
  const QStringList four = {QString(), QString(), QString(), QString()};
  QList<QStringList> rows{headers()};
  rows << four + QStringList{QStringLiteral("2025-12-06T09:00:00.000Z"), QStringLiteral("09:00"),
                             QStringLiteral("Za śp. Jana Kowalskiego w 1. rocznicę śmierci"),
                             QStringLiteral("Rodzina Kowalskich"), QStringLiteral("100.00"), QStringLiteral("1"),
                             QStringLiteral("1"), QStringLiteral("Odprawiona w kościele parafialnym"), QStringLiteral("1")};
  rows << four + QStringList{QStringLiteral("2025-12-06T18:00:00.000Z"), QStringLiteral("18:00"),
                             QStringLiteral("O zdrowie i błogosławieństwo Boże dla rodziny Nowaków"),
                             QStringLiteral("Anna Nowak"), QStringLiteral("150.00"), QStringLiteral("1"),
                             QStringLiteral("1"), QStringLiteral("Wystawienie Najświętszego Sakramentu"),
                             QStringLiteral("1")};
  return csvLines(rows);
}

// Whatever is not on the list is false, an absent cell included. Case and outer spaces do not
// matter: " TAK " is true.
bool IntentionCsv::parseBool(const std::optional<QString> &text) {
  if (!text) return false;
  static const QStringList yes = csvAlternatives({"true", "1", "tak", "yes", "t", "prawda"});
  return yes.contains(text->trimmed().toLower());
}

double IntentionCsv::parseAmount(const std::optional<QString> &text) {
  QString s = text.value_or(QStringLiteral("0"));
  s.remove(QStringLiteral("zł")).remove(QStringLiteral("PLN")).remove(QLatin1Char(' '));
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = s.toDouble(&ok);
  return ok ? value : 0;
}

std::vector<Intention> IntentionCsv::importFromCsv(const QString &input, QStringList *rowErrors) {
  QString text = input;
  // A byte order mark left in place would become part of the first heading, which would then no
  // longer match "ID".
  text.remove(QChar(0xFEFF));
  // The pairs must be replaced first; otherwise each "\r\n" would turn into two line ends.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  std::optional<CsvUnclosedQuote> unclosed;
  const CsvRows parsed = CsvCodec::parse(text, CsvCodec::detectSeparator(text), &unclosed);
  // Tested before the general message, because an open quote can swallow the rows after it and is
  // then the more exact reason.
  if (unclosed && parsed.size() < 2) throw FormatException(CsvCodec::unclosedQuoteFileError(*unclosed));
  if (parsed.size() < 2) throw FormatException(QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"));
  // With a data row left, the import goes on and the open quote is only reported, provided the
  // caller passed a list.
  if (unclosed && rowErrors) *rowErrors << CsvCodec::unclosedQuoteRowErrors(*unclosed);
  QList<QStringList> cleaned{QStringList()};
  for (const QString &h : parsed.front()) cleaned.front() << h.trimmed();
  for (qsizetype r = 1; r < parsed.size(); ++r) {
    const QStringList &row = parsed[r];
    if (std::all_of(row.begin(), row.end(), [](const QString &c) { return c.trimmed().isEmpty(); })) continue;
    cleaned << row;
  }
  const QList<CsvRow> rows = CsvParserUtils::rowsOf(cleaned);
  // One moment serves the whole import, so its rows share their creation and update times.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  std::vector<Intention> out;
  for (const CsvRow &row : rows) {
    const auto cell = [&row](std::initializer_list<const char *> names) {
      // The first name is the main heading and the rest are the alternatives.
      const QStringList n = csvAlternatives(names);
      return CsvParserUtils::extractString(row, n.front(), n.mid(1));
    };
    Intention i;
    // A row without an id gets a random one, so importing the same file again gives it a different
    // id.
    i.id = cell({"ID", "id", "Id"}).value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
    i.parishId = cell({"ID Parafii", "parishId", "parish_id"}).value_or(QString());
    i.intentionTypeId = cell({"ID Typu Intencji", "Typ intencji (ID)", "Typ intencji"});
    i.priestId = cell({"ID Kapłana", "Kapłan (ID)", "Kapłan"});
    const auto dateText = cell({"Data Intencji", "Data", "Data Mszy", "Data mszy", "Dzień", "Termin"});
    const auto date = dateText ? CsvParserUtils::parseDate(*dateText) : std::nullopt;
    // A missing or unreadable date does not drop the row: it takes the moment of the import, and
    // no row error is added.
    i.intentionDate = date.value_or(now);
    i.time = cell({"Godzina", "Czas", "Godz", "Godz.", "Hour", "Time"});
    i.description = cell({"Opis", "Treść", "Tresc", "Treść intencji", "Tresc intencji", "Intencja", "Intencja mszalna",
                          "Description"})
                        .value_or(QString());
    i.orderedBy = cell({"Zamówiona Przez", "Zamawiający", "Zamawiajacy", "Ofiarodawca", "Kto zamawia", "Donor"})
                      .value_or(QString());
    i.amount = parseAmount(cell({"Kwota", "Ofiara (kwota)", "Ofiara", "Stypendium", "Wartość", "Wartosc", "Amount"}));
    i.isPaid = parseBool(cell({"Opłacona", "Zapłacona", "Czy opłacona", "isPaid"}));
    i.isRecorded = parseBool(cell({"Wpisana", "Wpisana do księgi", "Wpisano", "Czy wpisana"}));
    i.notes = cell({"Notatki", "Uwagi", "Notes", "Komentarz"});
    i.isSynced = parseBool(cell({"Zesynchronizowane", "isSynced", "synced"}));
    i.createdAt = now;
    i.updatedAt = now;
    out.push_back(std::move(i));
  }
  return out;
}

}  // namespace sarvel
