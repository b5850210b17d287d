/*
 * Joins fixed snippet text with a campaign or parish identifier and, for two of the codes, a host
 * name. Each value passed in is checked against a regular expression and HTML-escaped before it is
 * joined in. One that fails makes the whole function return nullopt, so a caller must be ready to
 * have no code to show.
 */
#include "features/fundraising/domain/services/embed_codes.h"

#include <QRegularExpression>

namespace sarvel {

namespace {

// Three outcomes: no parish gives the placeholder without a check, a parish of the wrong form
// gives nullopt, and a valid one gives its escaped text. A present but empty identifier counts as
// the wrong form, not as no parish.
std::optional<QString> safeParishId(const std::optional<QString> &parishId) {
  if (!parishId) return QStringLiteral("parish_id");
  if (!isEmbeddableIdentifier(*parishId)) return std::nullopt;
  return parishId->toHtmlEscaped();
}

// A bare host name with an optional port: nothing that could leave the attribute or the path.
std::optional<QString> safeHost(const QString &host) {
  // The name part starts and ends with a letter or digit: "a" and "example.org:8080" match, while
  // "-a.org", "a/b" and the empty string do not.
  static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]{1,5})?$"));
  if (!form.match(host).hasMatch()) return std::nullopt;
  return host.toHtmlEscaped();
}

}  // namespace

bool isEmbeddableIdentifier(const QString &id) {
  static const QRegularExpression form(QStringLiteral(
      "^([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}|camp-[0-9]+)$"));
  return form.match(id).hasMatch();
}

std::optional<QString> parishOfferingShortCode(const std::optional<QString> &parishId) {
  const auto id = safeParishId(parishId);
  if (!id) return std::nullopt;
  return QStringLiteral("[sarvel_ofiary parish_id=\"") + *id + QStringLiteral("\" tytul=\"Ofiara na parafię\"]");
}

std::optional<QString> universalDonationComponent(const std::optional<QString> &parishId, const QString &webHost) {
  const auto id = safeParishId(parishId);
  const auto host = safeHost(webHost);
  if (!id || !host) return std::nullopt;
  return QStringLiteral("<SarvelDonationWidget parishId=\"") + *id + QStringLiteral("\" endpoint=\"https://") + *host +
         QStringLiteral("/api/v1/offerings\" />");
}

std::optional<QString> campaignShortCode(const QString &campaignId) {
  if (!isEmbeddableIdentifier(campaignId)) return std::nullopt;
  return QStringLiteral("[sarvel_zbiorka id=\"") + campaignId.toHtmlEscaped() + QStringLiteral("\"]");
}

std::optional<QString> campaignHtmlComponent(const QString &campaignId, const QString &dashboardHost) {
  const auto host = safeHost(dashboardHost);
  if (!isEmbeddableIdentifier(campaignId) || !host) return std::nullopt;
  return QStringLiteral("<!-- Sarvel Fundraising Widget Embed -->\n"
                        "<div id=\"sarvel-fundraising-widget\" data-campaign-id=\"") +
         campaignId.toHtmlEscaped() + QStringLiteral("\"></div>\n<script src=\"https://") + *host +
         QStringLiteral("/plugins/sarvel-fundraising-widget.js\" async></script>\n");
}

}  // namespace sarvel
