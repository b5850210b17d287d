#pragma once

// One act recognised on a scanned register page, as every recogniser gives
// it: optional texts (dates as "YYYY-MM-DD" texts), the godparents or
// witnesses, the recogniser's confidence and its doubts.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>
#include <vector>

namespace sarvel {

struct ParishRecordDto {
  QString sacramentType = QStringLiteral("chrzest");
  std::optional<QString> parishId;
  std::optional<QString> parishCode;
  std::optional<QString> actNumber;
  std::optional<QString> dateOfSacrament;
  std::optional<QString> dateOfBirth;
  std::optional<QString> firstName;
  std::optional<QString> lastName;
  std::optional<QString> fatherName;
  std::optional<QString> motherName;
  std::optional<QString> motherMaidenName;
  QStringList godparentsOrWitnesses;
  std::optional<QString> placeOrParish;
  std::optional<QString> notes;
  std::optional<QString> priestOrBishop;
  std::optional<QString> confirmationName;
  std::optional<QString> dateOfDeath;
  std::optional<QString> causeOfDeath;
  std::optional<QString> witnessOriginParish;
  std::optional<QString> bookNumber;
  std::optional<QString> pageNumber;
  std::optional<QString> entryNumberInBook;
  std::optional<QString> schoolName;
  std::optional<QString> className;
  std::optional<QString> husbandBirthDate;
  std::optional<QString> wifeBirthDate;
  double confidence = 0.9;
  QStringList validationWarnings;

  // Defined once, in the .cpp: thirty optional texts' copies and destructors
  // were compiled again in every unit that passes a record around.
  ParishRecordDto();
  ParishRecordDto(const ParishRecordDto &);
  ParishRecordDto(ParishRecordDto &&) noexcept;
  ParishRecordDto &operator=(const ParishRecordDto &);
  ParishRecordDto &operator=(ParishRecordDto &&) noexcept;
  ~ParishRecordDto();

  bool operator==(const ParishRecordDto &) const = default;

  // The record as a dictation field map: every value under every key a
  // register form may read for it.
  QVariantMap toDictationFields() const;

  // The record's one-line texts by their member names, in the review
  // editor's order.
  using TextMember = std::optional<QString> ParishRecordDto::*;
  static const std::vector<std::pair<const char *, TextMember>> &textFields();
  // The text of that name, or the notes, as a record kind's field names the
  // one it takes (scan=); none for a name the record does not have.
  static std::optional<TextMember> textField(QStringView name);
};

}  // namespace sarvel
