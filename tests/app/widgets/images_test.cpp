/*
 * These tests check where a parish logo is taken from and what is shown when that source fails:
 * inline data, a cache folder, a local file, a web address or the current parish. The outcome is
 * read from shown(); for sources that load in the background the test first runs the event loop
 * until isLoading() turns false. The fixture clears the byte cache and redirects the application
 * folders around each of its tests, because both are shared by the whole process. The
 * BrandImagesTest cases need neither and check the emblem, the IHS icon and the placeholder page
 * directly.
 */
#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "core/widgets/visuals/ihs_icon.h"
#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "core/widgets/visuals/parish_logo_widget.h"
#include "core/widgets/pages/parish_placeholder.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/parish/current_parish_provider.h"
#include "core/parish/parish_asset_service.h"
#include "core/parish/providers/logo_notifier.h"
#include "platform/storage/app_folders.h"
#include "widgets_test_util.h"

namespace sarvel {
namespace {

using Shown = ParishLogoWidget::Shown;

// The pixels vary so that PNG compression cannot shrink the image to almost nothing, which the
// length check on the bare base64 relies on. The remainders keep each channel within 0 to 255:
// pixel (1, 1) becomes red 200, green 31, blue 0, fully opaque.
QByteArray pngBytes(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) image.setPixel(x, y, qRgba((x * 7919 + y * 104729) % 251, (x * y * 31) % 241, (x ^ y) * 9 % 256, 255));
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a memory buffer has no file extension to derive it from.
  image.save(&buffer, "PNG");
  return out;
}

const QByteArray kLogoSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='red'/></svg>";

class ParishImagesTest : public ::testing::Test {
 protected:
  // Cached bytes are found by reference, so an entry left by an earlier test could answer for a
  // file this test never wrote.
  void SetUp() override {
    ParishAssetService::clearMemoryCache();
    platform::storage::AppFolders::setOverride(dir_.path());
  }
  // This runs before the members are destroyed, so the folder override is replaced while dir_
  // still exists.
  void TearDown() override {
    platform::storage::AppFolders::setOverride(QString());
    ParishAssetService::clearMemoryCache();
  }
  test::TempDir dir_;
  test::LogCapture log_;
};

// nullopt and an optional holding a null string are separate cases, and both give "P". Real names
// give one upper-case letter, including beyond ASCII: "święty Jan" becomes "Ś".
TEST_F(ParishImagesTest, InitialsFallBackToPForMissingOrStatusNames) {
  const std::pair<std::optional<QString>, QString> cases[] = {
      {std::nullopt, "P"}, {QString(), "P"}, {QStringLiteral("Ładowanie..."), "P"}, {QStringLiteral("Błąd"), "P"},
      {QStringLiteral("święty Jan"), QStringLiteral("Ś")}, {QStringLiteral("ad Fontes"), "A"}};
  for (const auto &[name, expected] : cases) EXPECT_EQ(ParishLogoWidget::getInitials(name), expected);
}

TEST_F(ParishImagesTest, NoReferenceShowsInitialOrEmptyBox) {
  ParishLogoWidget withPlaceholder(56, 56, QStringLiteral("Fara"), std::nullopt, true);
  EXPECT_EQ(withPlaceholder.shown(), Shown::placeholder);
  EXPECT_EQ(withPlaceholder.size(), QSize(56, 56));
  EXPECT_EQ(withPlaceholder.initial(), "F");
  // A reference made only of spaces counts as none. With the last argument false the widget
  // shrinks to 0 by 0 instead of keeping its 56 by 56 box.
  ParishLogoWidget without(56, 56, QStringLiteral("Fara"), QStringLiteral("   "), false);
  EXPECT_EQ(without.shown(), Shown::empty);
  EXPECT_EQ(without.size(), QSize(0, 0));
}

TEST_F(ParishImagesTest, BareBase64IsDrawnAsPngAndCached) {
  const QString base64 = QString::fromLatin1(pngBytes(24).toBase64());
  ASSERT_GT(base64.size(), 500);
  ParishLogoWidget logo(56, 56, std::nullopt, base64);
  EXPECT_TRUE(logo.effectiveReference().startsWith("data:image/png;base64,"));
  EXPECT_EQ(logo.shown(), Shown::raster);
  // The cache is asked with the completed data address, prefix included, not with the bare base64
  // the caller passed.
  EXPECT_TRUE(ParishAssetService::getCachedBytes(logo.effectiveReference()).has_value());
}

TEST_F(ParishImagesTest, InlineSvgAndBrokenDataAddresses) {
  ParishLogoWidget svg(40, 40, std::nullopt, QStringLiteral("data:image/svg+xml;base64,") + kLogoSvg.toBase64());
  EXPECT_EQ(svg.shown(), Shown::svg);
  // The character @ is outside the base64 alphabet, so decoding fails; the widget keeps its 40 by
  // 40 size and logs the error.
  ParishLogoWidget broken(40, 40, QStringLiteral("Fara"), QStringLiteral("data:image/png;base64,@@not-base64@@"));
  EXPECT_EQ(broken.shown(), Shown::placeholder);
  EXPECT_EQ(broken.size(), QSize(40, 40));
  EXPECT_TRUE(log_.contains("Logo decode error (data URI): "));
}

TEST_F(ParishImagesTest, StoragePathFallsBackToTheScopeCacheFolder) {
  const QString folder = ParishAssetService::cacheFolder("logos", QStringLiteral("guest"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile f(folder + "/fara.png");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(pngBytes(8));
  // QFile buffers its writes, so the file is closed before the widget tries to read it.
  f.close();
  ParishLogoWidget logo(56, 56, QStringLiteral("Fara"), QStringLiteral("logos/fara.png"));
  ASSERT_TRUE(test::processEventsUntil([&] { return !logo.isLoading(); }));
  EXPECT_EQ(logo.shown(), Shown::raster);
}

// a.png lies in both folders with different contents, so "scoped" proves which one is searched
// first. b.png exists only in the shared folder and shows the fallback.
TEST_F(ParishImagesTest, AssetBytesComeFromTheScopeFolderThenTheShared) {
  auto put = [](const QString &folder, const QString &name, const QByteArray &bytes) {
    QDir().mkpath(folder);
    QFile f(folder + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  };
  put(ParishAssetService::cacheFolder("logos", QStringLiteral("guest")), "a.png", "scoped");
  put(ParishAssetService::cacheFolder("logos", std::nullopt), "a.png", "shared");
  put(ParishAssetService::cacheFolder("signatures", std::nullopt), "b.png", "signature");
  EXPECT_EQ(test::await(ParishAssetService::resolveAssetBytes("logos/a.png")), QByteArray("scoped"));
  EXPECT_EQ(test::await(ParishAssetService::resolveAssetBytes("parish-assets/signatures/b.png")), QByteArray("signature"));
  // The leading "parish-assets/" is ignored when looking for the file, yet the cached bytes are
  // found under the reference exactly as it was given.
  EXPECT_EQ(ParishAssetService::getCachedBytes("parish-assets/signatures/b.png"), QByteArray("signature"));
  EXPECT_FALSE(test::await(ParishAssetService::resolveAssetBytes("logos/none.png")).has_value());
  // A data address needs no earlier resolve call: its bytes are decoded from the text itself, here
  // "aGVq" to "hej".
  EXPECT_EQ(ParishAssetService::getCachedBytes(QStringLiteral("data:text/plain;base64,") + QByteArray("hej").toBase64()),
            QByteArray("hej"));
}

TEST_F(ParishImagesTest, MissingLocalFileKeepsThePlaceholderAtSize) {
  ParishLogoWidget logo(48, 30, QStringLiteral("Fara"), dir_.file("nowhere.png"));
  ASSERT_TRUE(test::processEventsUntil([&] { return !logo.isLoading(); }));
  EXPECT_EQ(logo.shown(), Shown::placeholder);
  EXPECT_EQ(logo.size(), QSize(48, 30));
}

TEST_F(ParishImagesTest, LocalSvgFileIsDrawnAsSvg) {
  const QString own = platform::storage::AppFolders::supportPath() + "/herb.SVG";
  QDir().mkpath(platform::storage::AppFolders::supportPath());
  // The same content goes to both places, so the refusal of the second file can only come from its
  // location. The upper-case extension also checks that case does not matter.
  for (const QString &path : {own, dir_.file("herb.SVG")}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kLogoSvg);
  }
  ParishLogoWidget logo(40, 40, std::nullopt, own);
  EXPECT_EQ(logo.shown(), Shown::svg);
  ParishLogoWidget outside(40, 40, QStringLiteral("Fara"), dir_.file("herb.SVG"));
  ASSERT_TRUE(test::processEventsUntil([&] { return !outside.isLoading(); }));
  EXPECT_EQ(outside.shown(), Shown::placeholder) << "a file outside the application's folders is not read";
}

TEST_F(ParishImagesTest, WebAddressesLoadByTheirExtensionAndFailSoft) {
  QHttpServer server;
  server.route("/herb.SVG", [] { return QHttpServerResponse("image/svg+xml", kLogoSvg); });
  server.route("/herb.png", [] { return QHttpServerResponse("image/png", pngBytes(8)); });
  // Port 0 lets the system pick a free port. The server answers on this same thread, so the waits
  // below must keep the event loop running; a blocking wait would never get a reply.
  const quint16 port = server.listen(QHostAddress::LocalHost, 0);
  ASSERT_NE(port, 0);
  const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
  // Addresses are followed only on the configured back end.
  setSupabaseClient(std::make_shared<platform::backend::SupabaseClient>(base, "anon"));
  // "localhost" reaches the same server and an existing image, but the host differs from the
  // configured 127.0.0.1. The placeholder therefore shows a refusal, not a missing file.
  ParishLogoWidget foreign(40, 40, QStringLiteral("Fara"), QStringLiteral("http://localhost:%1/herb.png").arg(port));
  ASSERT_TRUE(test::processEventsUntil([&] { return !foreign.isLoading(); }));
  EXPECT_EQ(foreign.shown(), Shown::placeholder);
  EXPECT_TRUE(log_.contains("Logo reference not followed"));

  ParishLogoWidget svg(40, 40, std::nullopt, base + "/herb.SVG");
  ASSERT_TRUE(test::processEventsUntil([&] { return !svg.isLoading(); }));
  EXPECT_EQ(svg.shown(), Shown::svg);
  ParishLogoWidget png(40, 40, std::nullopt, base + "/herb.png");
  ASSERT_TRUE(test::processEventsUntil([&] { return !png.isLoading(); }));
  EXPECT_EQ(png.shown(), Shown::raster);
  ParishLogoWidget missing(40, 40, QStringLiteral("Fara"), base + "/none.png");
  ASSERT_TRUE(test::processEventsUntil([&] { return !missing.isLoading(); }));
  EXPECT_EQ(missing.shown(), Shown::placeholder);
  EXPECT_TRUE(log_.contains("Logo load error (network): "));
  setSupabaseClient(nullptr);
}

// The overridden parish provider watches this value, so setting it changes the parish's logo while
// a widget is already on display.
const platform::state::StateProvider<std::optional<QString>> storedLogo("storedLogo", std::optional<QString>());

TEST_F(ParishImagesTest, ReferenceComesFromTheCurrentParishAndFollowsIt) {
  const QString svgRef = QStringLiteral("data:image/svg+xml;base64,") + kLogoSvg.toBase64();
  platform::state::ProviderContainer container({currentParishProvider.overrideWith(
      [](const platform::state::Ref &ref) -> std::optional<CurrentParishInfo> {
        return CurrentParishInfo{"p1", "Fara", std::nullopt, ref.watch(storedLogo)};
      })});
  platform::state::ProviderContainer::setGlobal(&container);
  {
    // The inner block destroys the widgets before the global container is cleared and the local
    // one goes out of scope.
    ParishLogoWidget logo(56, 56, QStringLiteral("Fara"), std::nullopt);
    EXPECT_EQ(logo.shown(), Shown::placeholder);
    container.notifier(storedLogo).set(svgRef);
    // Setting the provider does not update the widget by itself here; the deferred notices and
    // then the Qt events are run before the new reference is checked.
    container.drainDeferred();
    QCoreApplication::processEvents();
    EXPECT_EQ(logo.effectiveReference(), svgRef);
    EXPECT_EQ(logo.shown(), Shown::svg);
    // A reference given by the caller wins over the parish's.
    ParishLogoWidget given(56, 56, QStringLiteral("Fara"), QString::fromLatin1(pngBytes(40).toBase64()));
    EXPECT_EQ(given.shown(), Shown::raster);
  }
  platform::state::ProviderContainer::setGlobal(nullptr);
}

TEST(BrandImagesTest, EmblemBorderDefaultsToGoldAt65Percent) {
  SarvelCircleLogo plain(34);
  EXPECT_EQ(plain.effectiveBorderColor(), withOpacity(QColor(0xC5, 0xA0, 0x59), 0.65));
  // A colour given by the caller is used as it is, without the 65 percent opacity of the default.
  SarvelCircleLogo red(34, QColor(Qt::red), 1.5);
  EXPECT_EQ(red.effectiveBorderColor(), QColor(Qt::red));
  EXPECT_EQ(SarvelCircleLogo::emblemAsset(), ":/images/sarvel_clean.png");
}

TEST(BrandImagesTest, IhsColourComesFromArgumentAmbientThenTheme) {
  QWidget themed;
  // The property sits on the parent, and the icon picks it up from there because it was given no
  // colour of its own.
  themed.setProperty(IhsIcon::kIconColorProperty, QColor(Qt::darkGreen));
  auto *ambient = new IhsIcon(24, std::nullopt, &themed);
  EXPECT_EQ(ambient->effectiveColor(), QColor(Qt::darkGreen));
  IhsIcon given(24, QColor(Qt::blue));
  EXPECT_EQ(given.effectiveColor(), QColor(Qt::blue));
  IhsIcon bare(24);
  EXPECT_EQ(bare.effectiveColor(), currentTheme().iconColor);
  EXPECT_EQ(bare.accessibleName(), QStringLiteral("I Komunia Święta (IHS)"));
}

TEST(BrandImagesTest, PlaceholderShrinksOnNarrowWindows) {
  QWidget window;
  auto *placeholder = ParishPlaceholder::waitingForParish(&window);
  window.resize(1000, 700);
  window.show();
  QApplication::processEvents();
  auto *title = test::child<QLabel>(placeholder, "parishPlaceholderTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("Oczekiwanie na parafię"));
  EXPECT_EQ(title->font().pixelSize(), 20);
  window.resize(500, 700);
  // The window has no layout, so resizing it does not resize its child. The placeholder gets the
  // narrow width explicitly, and its title drops from 20 to 15 pixels.
  placeholder->resize(500, 700);
  QApplication::processEvents();
  EXPECT_EQ(title->font().pixelSize(), 15);
}

}  // namespace
}  // namespace sarvel
