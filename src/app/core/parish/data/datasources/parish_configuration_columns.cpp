/*
 * Writes a configuration into a JSON object under its column names. A missing optional text
 * becomes an explicit null through jsonTextOrNull, so its key is still present and a reader can
 * tell "no value" from "column not sent".
 */
#include "core/parish/data/datasources/parish_configuration_columns.h"

namespace sarvel {

// Only a missing text becomes null; a present but empty one stays an empty string.
Json jsonTextOrNull(const std::optional<QString> &value) { return value ? Json(*value) : Json(); }

Json parishConfigurationSharedColumns(const ParishConfiguration &c) {
  // Starts as an object because a default Json is null; missing modules and an empty map therefore
  // both come out as {}.
  Json modules = Json::object();
  if (c.modulesEnabled())
    for (auto it = c.modulesEnabled()->cbegin(); it != c.modulesEnabled()->cend(); ++it)
      modules[it.key().toStdString()] = it.value();
  Json r = Json::object();
  r["id"] = c.id();
  r["user_id"] = jsonTextOrNull(c.userId());
  r["name"] = c.name();
  r["diocese"] = jsonTextOrNull(c.diocese());
  r["deanery"] = jsonTextOrNull(c.deanery());
  r["address_street"] = jsonTextOrNull(c.addressStreet());
  r["address_city"] = jsonTextOrNull(c.addressCity());
  r["address_postal_code"] = jsonTextOrNull(c.addressPostalCode());
  r["address_country"] = jsonTextOrNull(c.addressCountry());
  r["phone_number"] = jsonTextOrNull(c.phoneNumber());
  r["email"] = jsonTextOrNull(c.email());
  r["website"] = jsonTextOrNull(c.website());
  r["account_number"] = jsonTextOrNull(c.accountNumber());
  r["modules_enabled_json"] = std::move(modules);
  r["pdf_style_preference"] = jsonTextOrNull(c.pdfStylePreference());
  r["parish_code"] = jsonTextOrNull(c.parishCode());
  r["logo_path"] = jsonTextOrNull(c.logoPath());
  r["signature_path"] = jsonTextOrNull(c.signaturePath());
  return r;
}

}  // namespace sarvel
