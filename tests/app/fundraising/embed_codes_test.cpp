// The codes put on a parish web site, word for word, and no code for an
// identifier or host that is not of the application's own form.

#include <gtest/gtest.h>

#include "features/fundraising/domain/services/embed_codes.h"

using namespace sarvel;

namespace {
const QString kUuid = QStringLiteral("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0001");
}

// The expected texts are written out in full, because they are pasted into pages outside the
// application, where a changed attribute name would break them.
TEST(EmbedCodes, TheFourCodesWordForWord) {
  EXPECT_EQ(parishOfferingShortCode(kUuid),
            QStringLiteral("[sarvel_ofiary parish_id=\"%1\" tytul=\"Ofiara na parafię\"]").arg(kUuid));
  // The host is passed bare; the code itself adds the https scheme and the path.
  EXPECT_EQ(universalDonationComponent(kUuid, "www.example.org"),
            QStringLiteral("<SarvelDonationWidget parishId=\"%1\" endpoint=\"https://www.example.org/api/v1/offerings\" />")
                .arg(kUuid));
  EXPECT_EQ(campaignShortCode("camp-1767225600123"), QStringLiteral("[sarvel_zbiorka id=\"camp-1767225600123\"]"));
  EXPECT_EQ(campaignHtmlComponent(kUuid, "panel.example.org"),
            QStringLiteral("<!-- Sarvel Fundraising Widget Embed -->\n"
                           "<div id=\"sarvel-fundraising-widget\" data-campaign-id=\"%1\"></div>\n"
                           "<script src=\"https://panel.example.org/plugins/sarvel-fundraising-widget.js\" async></script>\n")
                .arg(kUuid));
}

// No parish at all is not an error: the code keeps the literal word parish_id for the user to
// replace. An empty text, as the next test shows, is an error and gives no code.
TEST(EmbedCodes, WithoutAParishTheCodesNameTheParishPlaceholder) {
  EXPECT_EQ(parishOfferingShortCode(std::nullopt),
            QStringLiteral("[sarvel_ofiary parish_id=\"parish_id\" tytul=\"Ofiara na parafię\"]"));
  EXPECT_TRUE(universalDonationComponent(std::nullopt, "www.example.org")->contains("parishId=\"parish_id\""));
}

TEST(EmbedCodes, AnIdentifierOrHostOfAnotherFormGivesNoCode) {
  // The whole text has to match: camp- needs digits and nothing but digits after it, and a valid
  // UUID with a quote, braces or a leading space around it is refused, not trimmed. A quote would
  // end the attribute the identifier is written into.
  const QStringList badIds = {"", "p1", "camp-", "camp-12a", "x\"><script>alert(1)</script>", kUuid + "\"",
                              "{" + kUuid + "}", " camp-1"};
  for (const auto &id : badIds) {
    EXPECT_FALSE(campaignShortCode(id)) << id.toStdString();
    EXPECT_FALSE(campaignHtmlComponent(id, "panel.example.org")) << id.toStdString();
    EXPECT_FALSE(parishOfferingShortCode(id)) << id.toStdString();
    EXPECT_FALSE(universalDonationComponent(id, "www.example.org")) << id.toStdString();
  }
  // A host is a name without a path, spaces or markup.
  for (const QString host : {"", "evil.org\"><script>", "a.org/x", "a b.org"}) {
    EXPECT_FALSE(campaignHtmlComponent(kUuid, host)) << host.toStdString();
    EXPECT_FALSE(universalDonationComponent(kUuid, host)) << host.toStdString();
  }
  // Upper-case UUID letters and a host with a port are accepted.
  EXPECT_TRUE(campaignHtmlComponent(kUuid.toUpper(), "localhost:8080"));
}
