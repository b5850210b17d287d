#pragma once

// The matching key of one imported record, and the counts of one import.

#include <QString>

namespace sarvel {

struct ImportRecord {
  QString id;
  QString parishId;
  // The register's business key (act, certificate or entry number); may be empty.
  QString actNumber;
  bool isDeleted = false;

  friend bool operator==(const ImportRecord &, const ImportRecord &) = default;
};

struct ImportStats {
  int inserted = 0;
  int updated = 0;
  int errors = 0;
  int duplicates = 0;

  ImportStats operator+(const ImportStats &o) const {
    return {inserted + o.inserted, updated + o.updated, errors + o.errors, duplicates + o.duplicates};
  }
  friend bool operator==(const ImportStats &, const ImportStats &) = default;
};

}  // namespace sarvel
