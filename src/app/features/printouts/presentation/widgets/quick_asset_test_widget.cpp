/*
 * Draws two plain PNG images and puts them in the place of the parish's logo or signature, so that
 * printed documents can be tried out. A test runs from the button through the confirmation, the
 * saving of the old reference and the storing of the image to the update of the parish setup. The
 * old references live in this widget's memory alone, so the way back ends when the widget is
 * destroyed. refresh() redraws the rows from the watched configuration, but the restore button
 * from those saved references.
 */
#include "features/printouts/presentation/widgets/quick_asset_test_widget.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/parish_image_store.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Returns the encoded bytes of an opaque or tinted rectangle with one bold text; `at` is the
// text's top-left corner, so the text area shrinks by the same offset in height.
QByteArray drawPng(QSize size, QColor background, const QString &text, int points, QPoint at) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(background);
  QPainter p(&image);
  // Points become pixels at 96 to the inch: 40 points give about 53.3, 30 points give 40.
  QFont font = appFont(points * 96.0 / 72.0, 700);
  p.setFont(font);
  p.setPen(Qt::black);
  // A paragraph of the image's width, its top-left corner at `at`.
  p.drawText(QRect(at.x(), at.y(), size.width(), size.height() - at.y()), Qt::AlignLeft | Qt::AlignTop, text);
  // The painter must let go of the image before it is saved.
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

void assetTestSnack(const QString &message) {
  if (const auto &toast = shellHooks().showToast) toast(ToastKind::info, message, 4000);
}

}  // namespace

QByteArray QuickAssetTestWidget::testLogoPng() {
  return drawPng(QSize(200, 200), QColor(0xF4, 0x43, 0x36), QStringLiteral("LOGO"), 40, QPoint(50, 80));
}

QByteArray QuickAssetTestWidget::testSignaturePng() {
  return drawPng(QSize(300, 100), QColor(0x21, 0x96, 0xF3), QStringLiteral("PODPIS"), 30, QPoint(100, 35));
}

// The Latin-1 conversion loses nothing, as Base64 is plain ASCII.
QString QuickAssetTestWidget::dataUrl(const QByteArray &png) {
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QuickAssetTestWidget::QuickAssetTestWidget(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("quickAssetTest"));
  auto *column = new QVBoxLayout(this);
  auto *title = new QLabel(QCoreApplication::translate("QuickAssetTestWidget", "🧪 Szybkie testowanie assetów"));
  title->setFont(appFont(15, 700));
  column->addWidget(title);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("assetStatus"));
  column->addWidget(status_);
  logo_ = new QLabel;
  logo_->setObjectName(QStringLiteral("assetLogoRow"));
  column->addWidget(logo_);
  signature_ = new QLabel;
  signature_->setObjectName(QStringLiteral("assetSignatureRow"));
  column->addWidget(signature_);
  auto *buttons = new QHBoxLayout;
  // Both slots capture this weak pointer; a shared copy in them would hold the flag past the
  // widget's life and defeat the expired() tests.
  std::weak_ptr<bool> alive = alive_;
  auto *addLogo = new QPushButton(QCoreApplication::translate("QuickAssetTestWidget", "Dodaj testowe logo"));
  addLogo->setObjectName(QStringLiteral("assetAddLogo"));
  connect(addLogo, &QPushButton::clicked, this, [this, alive] {
    if (!alive.expired()) platform::state::detach(addTestImage(ParishImageKind::logo));
  });
  auto *addSignature = new QPushButton(QCoreApplication::translate("QuickAssetTestWidget", "Dodaj testowy podpis"));
  addSignature->setObjectName(QStringLiteral("assetAddSignature"));
  connect(addSignature, &QPushButton::clicked, this, [this, alive] {
    if (!alive.expired()) platform::state::detach(addTestImage(ParishImageKind::signature));
  });
  restore_ = new QPushButton(QCoreApplication::translate("QuickAssetTestWidget", "Przywróć poprzednie"));
  restore_->setObjectName(QStringLiteral("assetRestore"));
  // restorePrevious() is synchronous, so it is connected directly and needs no lifetime test of
  // its own.
  connect(restore_, &QPushButton::clicked, this, &QuickAssetTestWidget::restorePrevious);
  buttons->addWidget(addLogo);
  buttons->addWidget(addSignature);
  buttons->addWidget(restore_);
  buttons->addStretch(1);
  column->addLayout(buttons);
  auto *note = new QLabel(QCoreApplication::translate("QuickAssetTestWidget", "Po dodaniu assetów, wygeneruj dokument aby zobaczyć czy logo i podpis się pojawiają."));
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: #64748B;"));
  column->addWidget(note);
  // Last, because refresh() writes to the labels and the restore button made above.
  refresh();
}

QuickAssetTestWidget::~QuickAssetTestWidget() { *alive_ = false; }

void QuickAssetTestWidget::refresh() {
  const auto config = ref_.watch(parishConfigurationProvider);
  status_->setText(QCoreApplication::translate("QuickAssetTestWidget", "Status konfiguracji: %1")
                        .arg(config ? config->name() : QCoreApplication::translate("QuickAssetTestWidget", "Brak")));
  // The name is a template with %1, which takes either the green mark or the red one with its
  // translated word.
  auto row = [](QLabel *label, const QString &name, bool present) {
    label->setText(QString(name).arg(present ? QStringLiteral("<span style='color:#16A34A'>✅ OK</span>")
                                             : QStringLiteral("<span style='color:#DC2626'>❌ %1</span>")
                                                   .arg(QCoreApplication::translate("QuickAssetTestWidget", "Brak"))));
  };
  // Without a configuration both rows read as missing. With one, a set reference is enough: the
  // image behind it is not loaded here.
  row(logo_, QCoreApplication::translate("QuickAssetTestWidget", "Logo: %1"), config && config->logoPath().has_value());
  row(signature_, QCoreApplication::translate("QuickAssetTestWidget", "Podpis: %1"), config && config->signaturePath().has_value());
  restore_->setVisible(canRestore());
}

// Runs one test for one kind of image. With askFirst false it goes straight to the storing,
// without the dialog. Both waits, for the answer and for the storing, can outlast the widget, so
// each is followed by a test of `alive` before a member is touched.
QCoro::Task<> QuickAssetTestWidget::addTestImage(ParishImageKind kind, bool askFirst) {
  std::weak_ptr<bool> alive = alive_;
  const bool logo = kind == ParishImageKind::logo;
  if (askFirst) {
    ConfirmDialogOptions options;
    options.message = logo ? QCoreApplication::translate("QuickAssetTestWidget", "Testowe logo zastąpi logo parafii na wszystkich dokumentach. Poprzednie logo "
                                            "będzie można przywrócić przyciskiem „Przywróć poprzednie”.")
                           : QCoreApplication::translate("QuickAssetTestWidget", "Testowy podpis zastąpi podpis proboszcza na wszystkich dokumentach. Poprzedni "
                                            "podpis będzie można przywrócić przyciskiem „Przywróć poprzednie”.");
    options.confirmText = QCoreApplication::translate("QuickAssetTestWidget", "Zapisz test");
    options.isDestructive = false;
    auto asking = showCustomConfirmDialog(this, logo ? QCoreApplication::translate("QuickAssetTestWidget", "Testowe logo") : QCoreApplication::translate("QuickAssetTestWidget", "Testowy podpis"), options);
    const auto answer = co_await asking;
    // A dialog closed without an answer counts as a refusal. Nothing has been changed by then, so
    // leaving here needs no undoing.
    if (alive.expired() || !answer || !*answer) co_return;
  }
  platform::state::ProviderContainer *c = &container_;
  // Read after the dialog, so that the reference saved below is the one in force when the user
  // agreed.
  const auto config = c->read(parishConfigurationProvider);
  auto &previous = logo ? previousLogo_ : previousSignature_;
  // Saved on the first test only. If the parish had a.png, the first test saves a.png; a second
  // test finds the value set and leaves it, or it would save the test image as the one to go back
  // to. With no reference stored, the outer optional is still filled, holding an empty inner one,
  // so that restoring can return to having none.
  if (!previous) previous = config ? (logo ? config->logoPath() : config->signaturePath()) : std::optional<QString>{};
  try {
    const QByteArray png = logo ? testLogoPng() : testSignaturePng();
    PickedParishImage image{logo ? QStringLiteral("test_logo.png") : QStringLiteral("test_signature.png"), png};
    auto storing = storeParishImage(c, kind, image);
    // The setup is updated only with the reference that the storing returns; if it throws, the old
    // reference stays in the setup.
    const QString stored = co_await storing;
    if (alive.expired()) co_return;
    if (logo) c->notifier(parishSetupNotifierProvider).updateLogoPath(stored);
    else c->notifier(parishSetupNotifierProvider).updateSignaturePath(stored);
    assetTestSnack(logo ? QCoreApplication::translate("QuickAssetTestWidget", "✅ Testowe logo dodane!") : QCoreApplication::translate("QuickAssetTestWidget", "✅ Testowy podpis dodany!"));
    // The restore button follows previousLogo_ and previousSignature_, which no provider watches,
    // so it needs this call to appear.
    refresh();
  } catch (const std::exception &e) {
    if (alive.expired()) co_return;
    assetTestSnack(QCoreApplication::translate("QuickAssetTestWidget", "❌ Błąd: %1").arg(QString::fromUtf8(e.what())));
  }
}

// Handles both kinds in one go and skips a kind that was not tested. A saved empty reference is
// passed on as empty, not skipped.
void QuickAssetTestWidget::restorePrevious() {
  auto &setup = container_.notifier(parishSetupNotifierProvider);
  if (previousLogo_) setup.updateLogoPath(*previousLogo_);
  if (previousSignature_) setup.updateSignaturePath(*previousSignature_);
  // Cleared before refresh(), which would otherwise keep the restore button visible. The next test
  // then saves a fresh reference.
  previousLogo_.reset();
  previousSignature_.reset();
  assetTestSnack(QCoreApplication::translate("QuickAssetTestWidget", "Przywrócono poprzednie logo i podpis."));
  refresh();
}

}  // namespace sarvel
