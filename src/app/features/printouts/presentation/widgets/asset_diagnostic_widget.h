#pragma once

// The asset diagnostic of the diagnostics page: the stored logo and
// signature references, and their loading through the documents' loader.

#include <QWidget>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLabel;

namespace sarvel {

class AssetDiagnosticWidget : public QWidget {
  Q_OBJECT
 public:
  explicit AssetDiagnosticWidget(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~AssetDiagnosticWidget() override;
  QCoro::Task<> diagnoseAssets();

 private:
  void refresh();
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QLabel *rows_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
