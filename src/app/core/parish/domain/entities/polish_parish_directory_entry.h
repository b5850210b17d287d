#pragma once

// One parish of the directory of Polish parishes (the bundled file or a row
// of the back end's directory table).

#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

struct PolishParishDirectoryEntry {
  QString id;
  QString name;
  QString shortName;
  QString diocese;
  QString deanery;
  QString city;
  QString postalCode;
  QString street;
  std::optional<QString> phone;
  std::optional<QString> email;
  std::optional<QString> website;
  bool isSarvelActive = false;
  std::optional<QString> registeredParishId;
  std::optional<QString> registeredUserEmail;
  std::optional<QString> parishCode;

  // Accepts the snake_case and camelCase keys of both sources.
  static PolishParishDirectoryEntry fromJson(const Json &object);
  Json toJson() const;
  // Its own code, else the directory index's, else one resolved from its data.
  QString effectiveCode() const;

  bool operator==(const PolishParishDirectoryEntry &) const = default;
};

}  // namespace sarvel
