/*
 * Drives the parish logo dialog and the signature image widget through their refusals and
 * failures. The fixture replaces the file picker with one that returns a prepared path, so an
 * upload click runs on to the size check without a system dialog. What the user sees is read from
 * the content's panel name, the error banner and the widget's shown state, and changes are awaited
 * by running events. Time for the banner is moved by hand.
 */
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "app/parish_logic/parish_logic_fixture.h"
#include "core/parish/providers/logo_notifier.h"
#include "core/parish/providers/parish_image_store.h"
#include "core/parish/providers/signature_notifier.h"
#include "features/settings/presentation/widgets/parish_logo_management_tile.h"
#include "platform/state/tasks.h"
#include "settings_test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct ParishImageDialogsTest : ParishLogicFixture {
  std::unique_ptr<DialogWindow> w;
  std::optional<QString> picked;
  int picks = 0;

  // The picker is set for the whole process and captures this, so TearDown has to clear it. With
  // picked left empty it acts as a cancelled choice, and picks tells that it was asked.
  void SetUp() override {
    ParishLogicFixture::SetUp();
    setParishImagePicker([this](ParishImageKind) {
      ++picks;
      return picked;
    });
    start(std::nullopt);
    w = std::make_unique<DialogWindow>();
  }
  void TearDown() override {
    // The window goes first, while the container its dialogs were opened with still exists.
    w.reset();
    setParishImagePicker({});
    ParishLogicFixture::TearDown();
  }
  ParishImageManagementContent *openLogo() {
    // Loads the logo before the dialog opens, so the first panel seen is the settled one and not a
    // loading state.
    container->read(logoNotifierProvider);
    until([&] { return !container->read(logoNotifierProvider).isLoading; });
    platform::state::detach(showParishLogoDialog(&w->window, *container));
    return w->waitFor<ParishImageManagementContent>("parishLogoManagement");
  }
  bool bannerShown() { return w->find<QWidget>("parishImageErrorBanner") != nullptr; }
};

}  // namespace

TEST_F(ParishImageDialogsTest, ARefusedLogoShowsItsReasonAboveTheEmptyPanelUntilItClears) {
  auto *content = openLogo();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->panel(), "empty");
  ASSERT_NE(w->find<QWidget>("parishLogoUpload"), nullptr);

  // A cancelled choice changes nothing.
  static_cast<QAbstractButton *>(w->find<QWidget>("parishLogoUpload"))->click();
  processEventsUntil([&] { return picks == 1; });
  // The condition is never true, so this runs events up to the limit and gives a wrong change the
  // chance to appear.
  processEventsUntil([] { return false; }, 30);
  EXPECT_EQ(content->panel(), "empty");
  EXPECT_FALSE(bannerShown());

  TempDir dir;
  // Only the width breaks the 800×800 limit; the height of 600 alone would pass.
  QImage wide(900, 600, QImage::Format_RGB32);
  wide.fill(Qt::white);
  wide.save(dir.file("herb.png"));
  picked = dir.file("herb.png");
  // Created before the refused upload, so that the banner's countdown begins under the controlled
  // clock.
  VirtualTime time;
  static_cast<QAbstractButton *>(w->find<QWidget>("parishLogoUpload"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return bannerShown(); }));
  EXPECT_EQ(w->find<QLabel>("parishImageErrorText")->text(), "Logo jest zbyt duże (900×600). Maksymalnie 800×800 px.");
  EXPECT_EQ(content->panel(), "empty");
  renderSettings(w->find<QWidget>("parishLogoDialog"), "parish_logo_refused");
  // The banner must still stand at 4900 and be gone at 4900 + 200 = 5100, so its time runs out
  // between the two.
  time.advance(4900);
  processEventsUntil([] { return false; }, 30);
  EXPECT_TRUE(bannerShown());
  time.advance(200);
  EXPECT_TRUE(processEventsUntil([&] { return !bannerShown(); }));

  // "Ukryj błąd" hides it at once.
  static_cast<QAbstractButton *>(w->find<QWidget>("parishLogoUpload"))->click();
  ASSERT_TRUE(processEventsUntil([&] { return bannerShown(); }));
  static_cast<QAbstractButton *>(w->find<QWidget>("parishImageHideError"))->click();
  EXPECT_TRUE(processEventsUntil([&] { return !bannerShown(); }));
}

TEST_F(ParishImageDialogsTest, ASignatureStoredInlineShowsWithoutDiskOrNetwork) {
  QImage ink(240, 80, QImage::Format_ARGB32);
  ink.fill(Qt::transparent);
  QByteArray png;
  {
    // The inner scope closes and destroys the buffer before its bytes are encoded.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ink.save(&buffer, "PNG");
  }
  const QString reference = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
  auto *widget = new SignatureImageWidget(*container, reference, &w->window);
  EXPECT_TRUE(processEventsUntil([&] { return widget->shown() == SignatureImageWidget::Shown::image; }));

  // The reference stops before the comma and has no data part, which must count as undecodable,
  // not as a failed fetch.
  auto *broken = new SignatureImageWidget(*container, QStringLiteral("data:image/png;base64"), &w->window);
  EXPECT_TRUE(processEventsUntil([&] { return broken->shown() == SignatureImageWidget::Shown::undecodable; }));

  // A storage path that nothing can fetch ends in the error state with its retry.
  auto *missing = new SignatureImageWidget(*container, QStringLiteral("signatures/p1/brak.png"), &w->window);
  // Waits longer than the other checks, since a fetch has to give up first.
  EXPECT_TRUE(processEventsUntil([&] { return missing->shown() == SignatureImageWidget::Shown::failed; }, 8000));
  EXPECT_NE(missing->findChild<QPushButton *>("signatureRetry"), nullptr);
}
