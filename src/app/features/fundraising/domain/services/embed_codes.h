#pragma once

// The codes a parish pastes into its web site: short codes for content
// management systems and HTML components. An identifier goes into a code
// only when it has the form the application gives identifiers (a UUID, or
// "camp-" and digits), HTML-escaped; otherwise there is no code, so that no
// stored text can put markup or script on the parish's site. A code that
// names a host has none while the host setting is empty.

#include <QString>
#include <optional>

namespace sarvel {

// A UUID (any case, without braces) or "camp-" and digits.
bool isEmbeddableIdentifier(const QString &id);

// The parish codes; with no current parish (nullopt) the literal "parish_id" stands in.
std::optional<QString> parishOfferingShortCode(const std::optional<QString> &parishId);
std::optional<QString> universalDonationComponent(const std::optional<QString> &parishId, const QString &webHost);

std::optional<QString> campaignShortCode(const QString &campaignId);
// Three lines, each ended by a line feed.
std::optional<QString> campaignHtmlComponent(const QString &campaignId, const QString &dashboardHost);

}  // namespace sarvel
