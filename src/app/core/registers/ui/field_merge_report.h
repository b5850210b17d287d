#pragma once

// What one merge of dictated or scanned fields did to a form: fields filled
// that were empty, fields whose text was replaced on request, and fields
// that kept what the user had typed.

#include <QString>

namespace sarvel {

struct FieldMergeReport {
  int populated = 0;
  int corrected = 0;
  int retained = 0;

  bool changedAnything() const { return populated + corrected > 0; }
  // The summary in the catalogue of the language code (Polish for a code without one).
  QString generateUserMessage(const QString &languageCode) const;
  bool operator==(const FieldMergeReport &) const = default;
};

}  // namespace sarvel
