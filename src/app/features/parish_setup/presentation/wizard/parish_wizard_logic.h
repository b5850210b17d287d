#pragma once

// What the setup wizard and its steps decide before any screen is drawn:
// where the wizard starts, how the details step keeps its fields, the parish
// code and the directory suggestions in step with the setup state, the
// checks of the details form, and the small rules of the other steps.

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/domain/entities/polish_parish_directory_entry.h"

namespace sarvel {

// A configuration that names a real parish (not blank, not the placeholder).
bool isNamedParishConfiguration(const std::optional<ParishConfiguration> &configuration);
// True when a wizard showing `currentStep` should jump to the details step.
bool wizardStartsAtDetails(const std::optional<ParishConfiguration> &configuration, int currentStep);

// The form checks; none means the text passes.
std::optional<QString> validateParishName(const QString &text, bool claimBlocks);
std::optional<QString> validateParishEmail(const QString &text);
std::optional<QString> validateAccountNumber(const QString &text);

// The postal code field's input rule: digits only, at most five, a dash
// after the second when more follow. The caret goes to the end.
QString formatPostalCodeInput(const QString &typed);

// The weekdays of a mass schedule's days text ("[0,2,6]") as "Pn, Śr, Nd";
// a text that is not a JSON list comes back as it is.
QString formatMassDays(const QString &daysText);

// The priests step refills its fields only for another main priest.
bool priestFieldsNeedRefill(const std::optional<QString> &mainPriestId, const std::optional<QString> &lastFilledFrom);

// Passes a chosen image path on to the setup state: every change to another
// present value, and the present non-empty value at start.
class ImagePathRelay {
 public:
  explicit ImagePathRelay(std::function<void(const QString &)> pass) : pass_(std::move(pass)) {}
  void start(const std::optional<QString> &present);
  void changed(const std::optional<QString> &previous, const std::optional<QString> &next);

 private:
  std::function<void(const QString &)> pass_;
};

class ParishDetailsForm {
 public:
  enum Field {
    Name,
    ShortName,
    Diocese,
    Deanery,
    Street,
    City,
    PostalCode,
    Country,
    Phone,
    Email,
    Website,
    AccountNumber,
  };
  static constexpr int kFieldCount = 12;
  static inline const QString kDefaultCountry = QStringLiteral("Polska");

  struct Hooks {
    // The setup state's configuration, else the current parish.
    std::function<std::optional<ParishConfiguration>()> configuration;
    // The setup notifier's in-memory update; nothing is saved.
    std::function<void(const ParishConfiguration &)> update;
    // The directory's advanced search (at most five entries).
    std::function<std::vector<PolishParishDirectoryEntry>(const QString &)> search;
  };

  explicit ParishDetailsForm(Hooks hooks);

  const QString &text(Field field) const { return texts_[field]; }
  // A user edit: the field's listener runs when the text changed.
  void setText(Field field, const QString &text);
  // Brings the fields in line with a configuration without searching or
  // updating; a field the user typed into (or filled from the directory)
  // keeps its text while the same parish is set up: a saved copy arriving
  // while they type is older than what they typed.
  void syncWithConfiguration(const ParishConfiguration &configuration);
  void triggerSearch(const QString &query);
  void updateNotifier(const std::optional<QString> &explicitParishCode = std::nullopt);
  // Writes a chosen directory entry into the fields and pushes them with its code.
  void applyEntry(const PolishParishDirectoryEntry &entry);

  bool syncing() const { return syncing_; }
  const std::vector<PolishParishDirectoryEntry> &suggestions() const { return suggestions_; }
  bool suggestionsShown() const { return suggestionsShown_; }
  void hideSuggestions() { suggestionsShown_ = false; }

 private:
  void fieldChanged(Field field);
  void write(Field field, const QString &text);

  Hooks hooks_;
  std::array<QString, kFieldCount> texts_;
  std::array<bool, kFieldCount> ownText_{};
  QString syncedParishId_;
  bool syncing_ = false;
  std::vector<PolishParishDirectoryEntry> suggestions_;
  bool suggestionsShown_ = false;
};

}  // namespace sarvel
