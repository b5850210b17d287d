#pragma once

// The one reader of a date a person typed or a file gives as text: the day,
// month and year as a Polish office writes them ("15.3.1980", "15/03/80",
// "15-03-1980", "1980-03-15"), never carried into another day. A day that
// does not exist, a date without its day or month, and a birth or death in
// the future are refused with the reason, so that nothing is stored but
// what was meant.

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace sarvel {

struct TypedDateRules {
  // "15.3.80": a two-digit year is of this century unless that puts it more
  // than 20 years ahead of today (any time ahead for a birth or a death),
  // else of the last one.
  bool twoDigitYears = true;
  // A birth, a death: no day after today.
  bool notFuture = false;
};

struct TypedDate {
  enum class Status {
    empty,
    ok,
    // Not a date at all ("abc", "15.03").
    unreadable,
    // Day, month and year, but no such day ("31.02.2026", "15.13.2026").
    impossible,
    // A year, or a month and a year, without the day ("1980", "03.1980").
    partial,
    // A birth or death after today.
    future,
  };
  Status status = Status::empty;
  std::optional<QDate> day;
  // What was read as the year, month and day, as typed (partial: 0 where missing).
  int year = 0, month = 0, dayOfMonth = 0;

  bool ok() const { return status == Status::ok; }
  // The field's message in the interface language; empty for empty and ok.
  QString message() const;
  // The same in Polish, for an import's row list.
  QString polishMessage() const;
};

// `today` is the local date of the time source when not given.
TypedDate readTypedDate(QStringView text, TypedDateRules rules = {}, QDate today = {});

// The year a two-digit year stands for on `today`.
int fullYearOf(int twoDigits, bool notFuture, QDate today);

}  // namespace sarvel
