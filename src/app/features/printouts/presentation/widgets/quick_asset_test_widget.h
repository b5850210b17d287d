#pragma once

// The quick logo and signature test of the diagnostics page: whether the
// parish configuration has a logo and a signature, and the storing of a
// drawn test image through the settings' save path. It says first that the
// image replaces the parish's own, keeps the previous reference and offers
// to restore it.

#include <QByteArray>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QPushButton;

namespace sarvel {

enum class ParishImageKind;

class QuickAssetTestWidget : public QWidget {
  Q_OBJECT
 public:
  explicit QuickAssetTestWidget(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~QuickAssetTestWidget() override;
  // The drawn test images, PNG.
  static QByteArray testLogoPng();
  static QByteArray testSignaturePng();
  static QString dataUrl(const QByteArray &png);
  QCoro::Task<> addTestImage(ParishImageKind kind, bool askFirst = true);
  // Puts back the references the tests replaced.
  void restorePrevious();
  bool canRestore() const { return previousLogo_.has_value() || previousSignature_.has_value(); }

 private:
  void refresh();
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QLabel *status_ = nullptr;
  QLabel *logo_ = nullptr;
  QLabel *signature_ = nullptr;
  QPushButton *restore_ = nullptr;
  // The reference before the first test of each kind (itself optional: none stored).
  std::optional<std::optional<QString>> previousLogo_;
  std::optional<std::optional<QString>> previousSignature_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
