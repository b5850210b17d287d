#pragma once

// The texts the family screens share: dates as day.month.year, the age in
// years, and the reading of a typed or dictated date.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

namespace sarvel {

class TextEditingController;
struct FieldMergeReport;

// A controller the field follows, and that follows the field (the
// dictation merge writes the controllers).
TextEditingController *familyFieldController(QLineEdit *field);

// "dd.MM.yyyy" in local time, or `none` for no date.
QString familyDateText(const std::optional<QDateTime> &date, const QString &none = QStringLiteral("—"));
// A date typed as dd.MM.yyyy or given as yyyy-MM-dd (or an ISO 8601 text);
// none for anything else. Dates are held at local midnight.
std::optional<QDateTime> familyDateFromText(const QString &text);
// "(" + full years on `today` + " l.)", or empty for no date.
QString familyAgeText(const std::optional<QDateTime> &birth, const QDate &today);

// A member's stored function in the interface's language when it is one of
// the office's own words ("Dziecko", "Ojciec / Mąż", …); anything typed by the
// office is shown as it stands. The stored value itself stays Polish.
QString familyFunctionLabel(const QString &stored);
// The stored word for a shown label (the reverse of the above); other text as it stands.
QString familyFunctionStored(const QString &shown);

// The report of a dictation or scan merge in the form's language, shown as a
// toast while the form is on screen; empty when the merge changed nothing.
QString announceFamilyMerge(QWidget *form, const FieldMergeReport &report);

}  // namespace sarvel
