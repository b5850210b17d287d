#pragma once

// The matching key of one imported record, and the counts of one import.

#include <QString>
#include <QStringList>
#include <vector>

namespace sarvel {

struct ImportRecord {
  QString id;
  QString parishId;
  // The register's business key (act, certificate or entry number); may be empty.
  QString actNumber;
  bool isDeleted = false;

  friend bool operator==(const ImportRecord &, const ImportRecord &) = default;
};

// What became of one record of a file.
struct ImportedRecord {
  enum class Outcome {
    inserted,
    updated,
    // Kept as stored: a duplicate the import did not overwrite.
    duplicate,
    // Not stored: it meets a deleted record, by id or by act number.
    skippedDeletedId,
    skippedDeletedNumber,
    // Not stored: the file marks it deleted.
    skippedMarkedDeleted,
    failed,
  };
  Outcome outcome = Outcome::failed;
  // The id it is stored under (inserted, updated), or of the record it met.
  QString id;
  QString actNumber;

  friend bool operator==(const ImportedRecord &, const ImportedRecord &) = default;
};

struct ImportStats {
  int inserted = 0;
  int updated = 0;
  int errors = 0;
  int duplicates = 0;
  // Records left out because they meet a deleted record.
  int skipped = 0;
  // Where the store tells it: each given record's outcome, in the order given.
  std::vector<ImportedRecord> records;

  ImportStats &operator+=(const ImportStats &o) {
    inserted += o.inserted;
    updated += o.updated;
    errors += o.errors;
    duplicates += o.duplicates;
    skipped += o.skipped;
    records.insert(records.end(), o.records.begin(), o.records.end());
    return *this;
  }
  ImportStats operator+(const ImportStats &o) const {
    ImportStats sum = *this;
    sum += o;
    return sum;
  }
  // The counts alone, as a summary shows them.
  ImportStats counts() const { return {inserted, updated, errors, duplicates, skipped, {}}; }
  // The ids stored with this outcome, in the order given.
  QStringList idsOf(ImportedRecord::Outcome outcome) const {
    QStringList out;
    for (const auto &r : records)
      if (r.outcome == outcome) out << r.id;
    return out;
  }
  friend bool operator==(const ImportStats &, const ImportStats &) = default;
};

}  // namespace sarvel
