#pragma once

// The parish setup wizard: seven steps over the one setup state, with a
// chip bar, the step's screen and the back, close, save and next buttons.
// A parish not yet named cannot simply be closed.

#include <QColor>
#include <QDialog>
#include <array>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/entities/parish_configuration.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QPixmap;
class QProgressBar;
class QVariantAnimation;
class QPushButton;
class QVBoxLayout;

namespace sarvel {

class LiquidHoverExpandButton;
class ParishDetailsStep;

class ParishSetupWizardDialog : public QDialog {
 public:
  static constexpr int kStepCount = 7;
  static constexpr int kChipAnimationMs = 200;
  static constexpr int kStepTransitionMs = 300;

  explicit ParishSetupWizardDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~ParishSetupWizardDialog() override;

  static QString headerTitle(int step);
  static QString chipLabel(int step);
  // Whether a chip shows as completed for the frame's configuration and priests.
  static bool chipCompleted(int step, const std::optional<ParishConfiguration> &configuration, bool hasPriests);

  bool closable() const;
  int currentStep() const { return shownStep_; }
  QWidget *stepWidget() const { return content_; }
  // The chip's colour change and the step's slide, while they run.
  QVariantAnimation *chipAnimation(int step) const { return chipAnimations_[step]; }
  QVariantAnimation *stepTransition() const { return transition_; }

  // Opens the wizard over the window and resolves when it closes.
  static QCoro::Task<> present(platform::state::ProviderContainer &container, QWidget *window);

  // Escape and the window's close ask first while the parish is unnamed.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  std::optional<ParishConfiguration> frameConfiguration();
  void rebuild();
  void showStep(int step);
  void animateChip(int index, const QColor &background);
  void slideIn(const QPixmap &leaving);
  void save(bool finish);
  void closeDirectly();
  // A name typed in the wizard that the stored configuration does not have yet.
  bool namesAnUnstoredParish();
  void jumpToDetailsWhenNamed();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QLabel *title_ = nullptr;
  QLabel *pill_ = nullptr;
  QPushButton *closeIcon_ = nullptr;
  QProgressBar *progress_ = nullptr;
  std::array<QPushButton *, kStepCount> chips_{};
  std::array<QVariantAnimation *, kStepCount> chipAnimations_{};
  std::array<QColor, kStepCount> chipColours_{};
  QVariantAnimation *transition_ = nullptr;
  QWidget *cover_ = nullptr;
  QLabel *leaving_ = nullptr;
  QLabel *entering_ = nullptr;
  QWidget *stage_ = nullptr;
  QVBoxLayout *contentHost_ = nullptr;
  QWidget *content_ = nullptr;
  ParishDetailsStep *details_ = nullptr;
  QLabel *error_ = nullptr;
  LiquidHoverExpandButton *back_ = nullptr;
  LiquidHoverExpandButton *close_ = nullptr;
  LiquidHoverExpandButton *saveButton_ = nullptr;
  LiquidHoverExpandButton *next_ = nullptr;
  LiquidHoverExpandButton *finish_ = nullptr;
  int shownStep_ = -1;
  bool asking_ = false;
  bool closing_ = false;
};

}  // namespace sarvel
