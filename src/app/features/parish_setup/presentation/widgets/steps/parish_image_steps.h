#pragma once

// The logo and signature steps of the setup wizard: the image chosen for
// the parish, its preview, and changing or removing it.

#include <QWidget>
#include <optional>

#include "features/parish_setup/presentation/wizard/parish_wizard_logic.h"
#include "platform/state/widget_ref.h"

class QVBoxLayout;

namespace sarvel {

class ParishImageStep : public QWidget {
 public:
  enum class Kind { logo, signature };
  ParishImageStep(Kind kind, platform::state::ProviderContainer &container, QWidget *parent);
  ~ParishImageStep() override;

  // The notifier's path, else the setup state's, else none.
  std::optional<QString> displayedPath();
  void pick();
  void askRemove();

 private:
  struct ImageView {
    std::optional<QString> path;
    bool isLoading = false;
    std::optional<QString> error;
  };
  ImageView view();
  void rebuild();

  Kind kind_;
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QVBoxLayout *body_ = nullptr;
  ImagePathRelay relay_;
  std::optional<QString> shownPath_;
  bool built_ = false;
};

class LogoStep : public ParishImageStep {
 public:
  explicit LogoStep(platform::state::ProviderContainer &container, QWidget *parent = nullptr)
      : ParishImageStep(Kind::logo, container, parent) {}
};

class SignatureStep : public ParishImageStep {
 public:
  explicit SignatureStep(platform::state::ProviderContainer &container, QWidget *parent = nullptr)
      : ParishImageStep(Kind::signature, container, parent) {}
};

}  // namespace sarvel
