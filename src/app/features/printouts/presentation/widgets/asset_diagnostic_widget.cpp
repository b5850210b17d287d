/*
 * Shows whether the logo and signature references are set and, on demand, whether they load. The
 * widget keeps no copy of the configuration: refresh() watches it through ref_, whose callback is
 * refresh() itself, while diagnoseAssets() reads it once per run. The rows therefore tell only
 * that a reference exists; the button's run tells whether an image came out of it, in the log and
 * in a toast. That run is a coroutine that can outlast the widget, so it holds a weak pointer to
 * alive_ and tests it after waiting.
 */
#include "features/printouts/presentation/widgets/asset_diagnostic_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/presentation/utils/printout_assets_loader.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

void snack(const QString &message) {
  // The hook may be unset; the message is then dropped and the caller is not told.
  if (const auto &toast = shellHooks().showToast) toast(ToastKind::info, message, 4000);
}

QString pathOrMissing(const std::optional<QString> &path) { return path ? *path : QStringLiteral("BRAK"); }

}  // namespace

// ref_ gets its callback before rows_ exists, so the first watch is left to the refresh() that
// ends the constructor, when the label has been made.
AssetDiagnosticWidget::AssetDiagnosticWidget(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("assetDiagnostic"));
  auto *column = new QVBoxLayout(this);
  auto *title = new QLabel(QCoreApplication::translate("AssetDiagnosticWidget", "🔍 Diagnostyka Assetów"));
  title->setFont(appFont(15, 700));
  column->addWidget(title);
  rows_ = new QLabel;
  rows_->setObjectName(QStringLiteral("assetDiagnosticRows"));
  rows_->setTextFormat(Qt::RichText);
  column->addWidget(rows_);
  auto *button = new QPushButton(QCoreApplication::translate("AssetDiagnosticWidget", "Diagnostyka"));
  button->setObjectName(QStringLiteral("assetDiagnose"));
  std::weak_ptr<bool> alive = alive_;
  // The slot captures the weak pointer, not alive_ itself: a shared copy would keep the flag in
  // being past the widget, and expired() would not turn true.
  connect(button, &QPushButton::clicked, this, [this, alive] {
    if (!alive.expired()) platform::state::detach(diagnoseAssets());
  });
  column->addWidget(button, 0, Qt::AlignLeft);
  refresh();
}

AssetDiagnosticWidget::~AssetDiagnosticWidget() { *alive_ = false; }

void AssetDiagnosticWidget::refresh() {
  const auto config = ref_.watch(parishConfigurationProvider);
  if (!config) {
    rows_->setText(QCoreApplication::translate("AssetDiagnosticWidget", "Brak konfiguracji parafii"));
    return;
  }
  auto row = [](const QString &label, const std::optional<QString> &path) {
    // The cut comes before the escaping, so no HTML entity is split. A path of 75 characters shows
    // its first 60 and an ellipsis; one of exactly 60 is shown whole.
    const QString shown = path ? path->left(60).toHtmlEscaped() + (path->size() > 60 ? QStringLiteral("…") : QString())
                               : QString();
    return QString(label).arg(path ? QStringLiteral("<span style='color:#16A34A'>") + shown + QStringLiteral("</span>")
                                   : QStringLiteral("<span style='color:#DC2626'>%1</span>")
                                         .arg(QCoreApplication::translate("AssetDiagnosticWidget", "BRAK")));
  };
  rows_->setText(row(QCoreApplication::translate("AssetDiagnosticWidget", "Ścieżka logo: %1"), config->logoPath()) + QStringLiteral("<br>") +
                 row(QCoreApplication::translate("AssetDiagnosticWidget", "Ścieżka podpisu: %1"), config->signaturePath()));
}

// After the co_await it uses locals and free functions, no member, so the log lines are finished
// even when the widget has gone in the meantime.
QCoro::Task<> AssetDiagnosticWidget::diagnoseAssets() {
  std::weak_ptr<bool> alive = alive_;
  const auto config = container_.read(parishConfigurationProvider);
  if (!config) {
    snack(QCoreApplication::translate("AssetDiagnosticWidget", "❌ Brak konfiguracji parafii"));
    co_return;
  }
  const auto logoPath = config->logoPath();
  const auto signaturePath = config->signaturePath();
  platform::system::printLine(QStringLiteral("🔍 DIAGNOSTYKA ASSETÓW:"));
  platform::system::printLine(QStringLiteral("   Logo path: ") + pathOrMissing(logoPath));
  platform::system::printLine(QStringLiteral("   Signature path: ") + pathOrMissing(signaturePath));
  try {
    auto loading = PrintoutAssetsLoader::load(logoPath, signaturePath);
    const PrintoutAssets assets = co_await loading;
    // A null image counts as not loaded, even when its path was set.
    const bool logo = !assets.logo.isNull();
    const bool signature = !assets.signature.isNull();
    const bool watermark = !assets.watermark.isNull();
    auto flag = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    platform::system::printLine(QStringLiteral("✅ WYNIKI ŁADOWANIA:"));
    platform::system::printLine(QStringLiteral("   Logo załadowane: ") + flag(logo));
    platform::system::printLine(QStringLiteral("   Podpis załadowany: ") + flag(signature));
    platform::system::printLine(QStringLiteral("   Znak wodny: ") + flag(watermark));
    // Only the toast depends on the widget still being there; the results are already in the log.
    if (alive.expired()) co_return;
    snack(QCoreApplication::translate("AssetDiagnosticWidget", "Logo: %1").arg((logo ? QStringLiteral("✅") : QStringLiteral("❌"))) + QCoreApplication::translate("AssetDiagnosticWidget", ", Podpis: %1").arg((signature ? QStringLiteral("✅") : QStringLiteral("❌"))));
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("❌ BŁĄD ŁADOWANIA ASSETÓW: ") + QString::fromUtf8(e.what()));
    if (!alive.expired()) snack(QCoreApplication::translate("AssetDiagnosticWidget", "❌ Błąd: %1").arg(QString::fromUtf8(e.what())));
  }
}

}  // namespace sarvel
