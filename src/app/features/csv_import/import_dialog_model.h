#pragma once

// What the import dialogs show, apart from how they draw it.

#include <QString>
#include <algorithm>
#include <cmath>

#include "core/domain/import_record.h"
#include "core/error/database_error_handler.h"

namespace sarvel {

struct ImportProgressView {
  enum class Phase { reading, inserting, done };

  // processed ÷ total, or 0 while the total is below 1.
  static double progressOf(int processed, int total) { return total < 1 ? 0.0 : double(processed) / total; }
  static Phase phase(int processed, int total) {
    if (total == 0) return Phase::reading;
    if (total >= 1 && processed >= total) return Phase::done;
    return Phase::inserting;
  }
  static int percent(double progress) { return static_cast<int>(std::lround(std::clamp(progress * 100.0, 0.0, 100.0))); }
  static double barValue(double progress) { return std::clamp(progress, 0.0, 1.0); }
};

struct ImportSummaryView {
  enum class Head { duplicates, errors, success };
  static Head head(const ImportStats &s) {
    if (s.duplicates >= 1) return Head::duplicates;
    if (s.errors >= 1) return Head::errors;
    return Head::success;
  }
  // A tap outside closes the summary only without duplicates.
  static bool dismissibleOutside(const ImportStats &s) { return s.duplicates == 0; }
};

// The five lines the error dialog copies for the technical support.
inline QString importDiagnosticLog(const QString &registerName, const UserFriendlyDatabaseError &e) {
  return QStringLiteral("Sarvel Import Assistant Diagnostic Log\nRejestr: ") + registerName +
         QStringLiteral("\nBłąd: ") + e.title + QStringLiteral("\nKomunikat: ") + e.message +
         QStringLiteral("\nSzczegóły: ") + e.technicalDetails;
}

}  // namespace sarvel
