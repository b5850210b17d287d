/*
 * Turns the offerings book into semicolon CSV text and reads such text back into OfferingEntity
 * values. Import repairs and normalises the whole text first, then finds columns by header name
 * and sorts each data row into a gift or a row error, so one bad row does not stop the others.
 * Both exports build rows of plain cells, pass them through the sanitizer, join them and hand the
 * text to the file saver. The functions keep no state between calls; what ties them together is
 * the column order of headers(), which import, template and list export index by position.
 */
#include "features/offerings/data/datasources/offering_csv_datasource.h"

#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <QCoreApplication>

#include "core/error/exceptions.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/csv_sanitizer.h"
#include "core/utils/file_name_utils.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Writing uses this mark throughout; import also accepts a comma when the header line holds no
// semicolon.
const QChar kOfferingSeparator = QLatin1Char(';');

// The day printed is the local one: 24.05.2024 22:30 UTC comes out as 25.05.2024 on a machine at
// UTC+2.
QString offeringDate(const QDateTime &d) { return d.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")); }
// A point and no grouping whatever the locale, so 1234.5 becomes "1234.50", which parseAmount
// reads back to the same value.
QString offeringAmount(double v) { return QString::number(v, 'f', 2); }

// Works on raw cell text and so has to run before offeringJoined, which adds the CSV quoting
// around the guarded result.
QStringList offeringGuarded(QStringList cells) {
  for (auto &c : cells) c = CsvSanitizer::guardText(c);
  return cells;
}

// The last row ends in CRLF too, so the text closes with a line break.
QString offeringJoined(const CsvRows &rows) {
  QString out;
  for (const auto &row : rows) {
    QStringList cells;
    for (const auto &c : row) cells << CsvCodec::encodeCell(c, kOfferingSeparator);
    out += cells.join(kOfferingSeparator) + QStringLiteral("\r\n");
  }
  return out;
}

}  // namespace

// The order is a contract: import addresses these names as expected[0] to expected[7], and the
// template and buildCsvString fill their cells in the same sequence. Moving or inserting a name
// means changing all three.
QStringList OfferingCsvDatasource::headers() {
  return {QStringLiteral("Data"),  QStringLiteral("Kategoria"),        QStringLiteral("Kwota"),
          QStringLiteral("Waluta"), QStringLiteral("Metoda płatności"), QStringLiteral("Opis"),
          QStringLiteral("Ofiarodawca"), QStringLiteral("Numer referencyjny")};
}

// The sample rows skip offeringGuarded because their cells are constants. Their method words suit
// the import: "Przelew" is matched as a transfer, "Gotówka" matches no keyword and stays cash.
QString OfferingCsvDatasource::generateEmptyTemplate() {
  CsvRows rows{headers(),
               {QStringLiteral("24.05.2024"), QStringLiteral("Caritas parafialny"), QStringLiteral("100.00"),
                QStringLiteral("PLN"), QStringLiteral("Gotówka"),
                QStringLiteral("Wpłata na cele kultu religijnego - Caritas"), QStringLiteral("Jan Kowalski"),
                QStringLiteral("REF-2024-001")},
               {QStringLiteral("25.05.2024"), QStringLiteral("Utrzymanie kościoła"), QStringLiteral("250.00"),
                QStringLiteral("PLN"), QStringLiteral("Przelew"), QStringLiteral("Ofiara na renowację organów"),
                QStringLiteral("Anna Nowak"), QStringLiteral("REF-2024-002")}};
  return offeringJoined(rows);
}

// Strips currency words and spaces, then decides which mark is the decimal one before converting.
// "1 234,56 zł" shrinks to "1234,56", becomes "1234.56" and yields 1234.56.
std::optional<double> OfferingCsvDatasource::parseAmount(const QString &input) {
  QString t = input;
  t.remove(QStringLiteral("zł"), Qt::CaseInsensitive);
  t.remove(QStringLiteral("PLN"), Qt::CaseInsensitive);
  t.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}]")));
  if (t.isEmpty()) return std::nullopt;
  static const QRegularExpression shape(QStringLiteral("^[+-]?[0-9.,]+$"));
  if (!shape.match(t).hasMatch()) return std::nullopt;
  const qsizetype comma = t.lastIndexOf(QLatin1Char(','));
  const qsizetype point = t.lastIndexOf(QLatin1Char('.'));
  // In "1.234,56" the comma comes later, so points go and the comma turns into a point: 1234.56.
  // "1,234.56" loses its comma and gives the same value.
  if (comma >= 0 && point >= 0) {
    // The later mark is the decimal one; the other groups thousands.
    const QChar grouping = comma > point ? QLatin1Char('.') : QLatin1Char(',');
    t.remove(grouping);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
  } else if (comma >= 0) {
    // A lone comma is read as decimal, so "1,5" is 1.5, while "1,234,567" is refused.
    if (t.count(QLatin1Char(',')) > 1) return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
  } else if (t.count(QLatin1Char('.')) > 1) {
    // "1.234.567": points between groups of three.
    static const QRegularExpression groups(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})+$"));
    if (!groups.match(t).hasMatch()) return std::nullopt;
    t.remove(QLatin1Char('.'));
  }
  // Catches mixed input whose decimal mark repeats: "1.234,5,6" has become "1234.5.6" by now.
  if (t.count(QLatin1Char('.')) > 1) return std::nullopt;
  bool ok = false;
  // A sign or mark without digits, such as "+" or ",", passes the shape test and fails here.
  const double v = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

// The first matching branch wins, so "Przelew Stripe" counts as stripe. Blank or unknown text
// stays cash, and the result is the stored name, not the display label.
QString OfferingCsvDatasource::paymentMethodOfCell(const QString &cell) {
  const QString m = cell.toLower();
  PaymentMethod method = PaymentMethod::cash;
  if (m.contains(QStringLiteral("stripe")) || m.contains(QStringLiteral("karta")))
    method = PaymentMethod::stripe;
  else if (m.contains(QStringLiteral("przelew")) || m.contains(QStringLiteral("transfer")))
    method = PaymentMethod::transfer;
  else if (m.contains(QStringLiteral("blik")))
    method = PaymentMethod::blik;
  else if (m.contains(QStringLiteral("inna")) || m.contains(QStringLiteral("other")))
    method = PaymentMethod::other;
  return PaymentMethods::name(method);
}

OfferingCsvParse OfferingCsvDatasource::importOfferingsFromCsv(const QString &parishId, const QString &input,
                                                               const QHash<QString, QString> &categoryIdsByName) {
  const QStringList expected = headers();
  // Leaves out just expected[0] and expected[2], the date and the amount, without which a row
  // cannot become a gift.
  const QSet<QString> optional{expected[1], expected[3], expected[4], expected[5], expected[6], expected[7]};
  // The mapper writes the file out again: the rows a quote left open took are cut off first.
  QString file = input;
  const auto unclosed = CsvCodec::cutUnclosedQuote(file);
  // With no data row left after the cut, the error names the open quote instead of calling the
  // file empty.
  if (unclosed && CsvCodec::parse(file).size() < 2) throw AppError(CsvCodec::unclosedQuoteFileError(*unclosed));
  QString text = CsvDynamicMapper::mapIfNeeded(file, expected, optional);
  // A byte order mark left in front would become part of the first header name and its column
  // would not be found.
  text.remove(QChar(0xFEFF));
  // CRLF has to go before the lone CR; the other way round each line end would turn into two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
  const QChar separator = firstLine.contains(kOfferingSeparator) ? kOfferingSeparator : QLatin1Char(',');
  const CsvRows rows = CsvCodec::parse(text, separator);
  if (rows.size() < 2) throw AppError(QStringLiteral("Plik CSV jest pusty lub nie zawiera wierszy z danymi"));

  QHash<QString, int> column;
  // If a header name occurs twice, the later column replaces the earlier one.
  for (int i = 0; i < rows[0].size(); ++i) column.insert(rows[0][i].trimmed(), i);
  // Gives nullopt when the column is absent or the row is too short; a cell that exists but is
  // blank comes back as an empty string.
  const auto cell = [&column](const QStringList &row, const QString &header) -> std::optional<QString> {
    const auto it = column.constFind(header);
    if (it == column.constEnd() || *it >= row.size()) return std::nullopt;
    return row[*it].trimmed();
  };
  // Empty when the caller's map lacks the fallback name; an unmatched gift then keeps categoryId
  // unset.
  const QString fallbackCategory = categoryIdsByName.value(fallbackOfferingCategoryName());

  OfferingCsvParse out;
  const QDateTime now = platform::system::nowUtc().toUTC();
  for (int r = 1; r < rows.size(); ++r) {
    const QStringList &row = rows[r];
    bool blank = true;
    // Rows of separators alone, such as ";;;;;;;", are skipped without an error.
    for (const auto &c : row) blank = blank && c.trimmed().isEmpty();
    if (blank) continue;
    const int line = r + 1;
    const auto date = CsvParserUtils::parseDate(cell(row, expected[0]).value_or(QString()));
    // The date is checked before the amount, so a row with both unreadable reports the date only.
    if (!date) {
      out.errors.push_back({line, QCoreApplication::translate("OfferingCsvDatasource", "Nieczytelna data: %1").arg(cell(row, expected[0]).value_or(QString()))});
      continue;
    }
    const auto amount = parseAmount(cell(row, expected[2]).value_or(QString()));
    if (!amount) {
      out.errors.push_back({line, QCoreApplication::translate("OfferingCsvDatasource", "Nieczytelna kwota: %1").arg(cell(row, expected[2]).value_or(QString()))});
      continue;
    }
    OfferingEntity o;
    o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    o.parishId = parishId;
    o.offeringDate = *date;
    const QString category = cell(row, expected[1]).value_or(QString());
    // The lookup is exact and case-sensitive, on the trimmed cell.
    const auto known = categoryIdsByName.constFind(category);
    if (known != categoryIdsByName.constEnd())
      o.categoryId = *known;
    else if (!fallbackCategory.isEmpty())
      o.categoryId = fallbackCategory;
    o.amount = *amount;
    o.paymentMethod = paymentMethodOfCell(cell(row, expected[4]).value_or(QStringLiteral("Gotówka")));
    o.currency = cell(row, expected[3]).value_or(QStringLiteral("PLN"));
    o.paymentReference = cell(row, expected[7]);
    o.description = cell(row, expected[5]);
    o.donorName = cell(row, expected[6]);
    o.createdAt = o.updatedAt = now;
    out.offerings.push_back(std::move(o));
  }
  // Rows lost to the open quote are reported after the others, beside the gifts that were read
  // before it.
  if (unclosed)
    for (const qsizetype line : unclosed->lines) out.errors.push_back({int(line), CsvCodec::unclosedQuoteReason(*unclosed)});
  return out;
}

QString OfferingCsvDatasource::buildCsvString(const std::vector<OfferingEntity> &offerings,
                                              const QHash<QString, QString> &categoryNamesById) {
  CsvRows rows{headers()};
  for (const auto &o : offerings) {
    const QString category = o.categoryId ? categoryNamesById.value(*o.categoryId, QStringLiteral("Bez kategorii"))
                                          : QStringLiteral("Bez kategorii");
    // fromName is asked only about names that isName accepts; any other stored text is written as
    // it stands.
    const QString method = PaymentMethods::isName(o.paymentMethod)
                               ? PaymentMethods::label(PaymentMethods::fromName(o.paymentMethod))
                               : o.paymentMethod;
    rows << offeringGuarded({offeringDate(o.offeringDate), category, offeringAmount(o.amount), o.currency, method,
                             o.description.value_or(QString()), o.donorName.value_or(QString()),
                             o.paymentReference.value_or(QString())});
  }
  return offeringJoined(rows);
}

// The total is printed as passed in and not summed from the lists, so the caller has to keep them
// in agreement. Rows vary in width, and single empty cells separate the sections.
QString OfferingCsvDatasource::buildSummaryCsvString(const Totals &byCategory, const Totals &byPaymentMethod,
                                                     const QDateTime &start, const QDateTime &end, double total) {
  CsvRows rows{{QStringLiteral("Raport Księgi Ofiar")}};
  CsvRows rest;
  rest << QStringList{QStringLiteral("Okres"), offeringDate(start) + QStringLiteral(" - ") + offeringDate(end)};
  rest << QStringList{QString()};
  rest << QStringList{QStringLiteral("Kategoria"), QStringLiteral("Kwota (PLN)")};
  for (const auto &[name, sum] : byCategory) rest << QStringList{name, offeringAmount(sum)};
  rest << QStringList{QString()};
  rest << QStringList{QStringLiteral("Metoda płatności"), QStringLiteral("Kwota (PLN)")};
  for (const auto &[name, sum] : byPaymentMethod) {
    const QString label = PaymentMethods::isName(name) ? PaymentMethods::label(PaymentMethods::fromName(name)) : name;
    rest << QStringList{label, offeringAmount(sum)};
  }
  rest << QStringList{QString()};
  rest << QStringList{QStringLiteral("RAZEM"), offeringAmount(total)};
  for (const auto &r : rest) rows << offeringGuarded(r);
  return offeringJoined(rows);
}

// The parameters are taken by value so that the coroutine owns them and a caller's temporaries may
// end while the save is suspended.
QCoro::Task<QString> OfferingCsvDatasource::exportToCsv(std::vector<OfferingEntity> offerings,
                                                        QHash<QString, QString> categoryNamesById, QString parishName) {
  const QString text = buildCsvString(offerings, categoryNamesById);
  auto saving = CrossPlatformFileSaver::saveCsv(text, FileNameUtils::csvSuggestedName(QStringLiteral("ksiega_ofiar"), parishName));
  const auto path = co_await saving;
  co_return path.value_or(QString());
}

QCoro::Task<QString> OfferingCsvDatasource::exportSummaryToCsv(Totals byCategory, Totals byPaymentMethod,
                                                               QDateTime start, QDateTime end, double total,
                                                               QString parishName) {
  const QString text = buildSummaryCsvString(byCategory, byPaymentMethod, start, end, total);
  auto saving = CrossPlatformFileSaver::saveCsv(text, FileNameUtils::csvSuggestedName(QStringLiteral("raport_ofiar"), parishName));
  const auto path = co_await saving;
  co_return path.value_or(QString());
}

}  // namespace sarvel
