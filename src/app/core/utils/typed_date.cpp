#include "core/utils/typed_date.h"

#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

// A two-digit year may name a day this far ahead (a planned mass, a gift's
// due date); further than that it is of the last century.
constexpr int kTwoDigitYearsAhead = 20;

bool isSeparator(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-'); }

struct Number {
  int value = 0;
  int width = 0;
};

// The digits at `at` (ASCII only), at most six of them.
Number digitsAt(QStringView text, qsizetype &at) {
  Number n;
  while (at < text.size() && text[at].unicode() >= u'0' && text[at].unicode() <= u'9' && n.width < 6) {
    n.value = n.value * 10 + (text[at].unicode() - u'0');
    ++n.width;
    ++at;
  }
  return n;
}

void skipSpaces(QStringView text, qsizetype &at) {
  while (at < text.size() && text[at].isSpace()) ++at;
}

}  // namespace

int fullYearOf(int twoDigits, bool notFuture, QDate today) {
  const int century = today.year() / 100 * 100;
  const int latest = today.year() + (notFuture ? 0 : kTwoDigitYearsAhead);
  const int year = century + twoDigits;
  return year <= latest ? year : year - 100;
}

TypedDate readTypedDate(QStringView input, TypedDateRules rules, QDate today) {
  TypedDate out;
  const QStringView text = input.trimmed();
  if (text.isEmpty()) return out;
  // Asked only when a rule needs it: a file reads thousands of dates.
  const auto todayOrNow = [&today] {
    if (!today.isValid()) today = platform::system::nowUtc().toLocalTime().date();
    return today;
  };

  // Up to three numbers, each pair apart by one separator (the same one
  // throughout), spaces allowed after it ("15. 03. 1980").
  Number parts[3];
  int count = 0;
  QChar sep;
  qsizetype at = 0;
  out.status = TypedDate::Status::unreadable;
  while (true) {
    parts[count] = digitsAt(text, at);
    if (parts[count].width == 0) return out;
    ++count;
    if (at == text.size()) break;
    if (!isSeparator(text[at])) return out;
    if (count > 1 && text[at] != sep) return out;
    sep = text[at];
    ++at;
    skipSpaces(text, at);
    // "15.03.1980." ends with a dot as some write it.
    if (count == 3 && at == text.size() && sep == QLatin1Char('.')) break;
    if (count == 3) return out;
  }

  int year = 0, month = 0, day = 0;
  if (count == 1) {
    // A year alone is a date without its day.
    if (parts[0].width != 4) return out;
    out.status = TypedDate::Status::partial;
    out.year = parts[0].value;
    return out;
  }
  if (count == 2) {
    // "03.1980": a month and a year.
    if (parts[1].width != 4 || parts[0].width > 2) return out;
    out.status = TypedDate::Status::partial;
    out.month = parts[0].value;
    out.year = parts[1].value;
    return out;
  }
  if (parts[0].width == 4 && parts[1].width <= 2 && parts[2].width <= 2) {
    year = parts[0].value;
    month = parts[1].value;
    day = parts[2].value;
  } else if (parts[0].width <= 2 && parts[1].width <= 2 && (parts[2].width == 4 || parts[2].width == 2)) {
    day = parts[0].value;
    month = parts[1].value;
    if (parts[2].width == 2) {
      if (!rules.twoDigitYears) return out;
      year = fullYearOf(parts[2].value, rules.notFuture, todayOrNow());
    } else {
      year = parts[2].value;
    }
  } else {
    return out;
  }
  out.year = year;
  out.month = month;
  out.dayOfMonth = day;
  const QDate date(year, month, day);
  if (!date.isValid() || year < 1000) {
    out.status = TypedDate::Status::impossible;
    return out;
  }
  if (rules.notFuture && date > todayOrNow()) {
    out.status = TypedDate::Status::future;
    return out;
  }
  out.status = TypedDate::Status::ok;
  out.day = date;
  return out;
}

QString TypedDate::message() const {
  switch (status) {
    case Status::empty:
    case Status::ok: return {};
    case Status::unreadable:
      return QCoreApplication::translate("TypedDate", "Nieprawidłowa data: wpisz dzień, miesiąc i rok (dd.mm.rrrr)");
    case Status::impossible:
      return QCoreApplication::translate("TypedDate", "Taka data nie istnieje");
    case Status::partial:
      return QCoreApplication::translate("TypedDate", "Podaj pełną datę: dzień, miesiąc i rok");
    case Status::future:
      return QCoreApplication::translate("TypedDate", "Data nie może być z przyszłości");
  }
  return {};
}

QString TypedDate::polishMessage() const {
  switch (status) {
    case Status::empty:
    case Status::ok: return {};
    case Status::unreadable: return QStringLiteral("nieprawidłowa data (oczekiwano dd.mm.rrrr lub rrrr-mm-dd)");
    case Status::impossible: return QStringLiteral("taka data nie istnieje");
    case Status::partial: return QStringLiteral("niepełna data (brak dnia lub miesiąca)");
    case Status::future: return QStringLiteral("data z przyszłości");
  }
  return {};
}

}  // namespace sarvel
