#pragma once

// The one-page dialog in which the office sets up a new collection: title,
// goal, description, pulpit announcement, the web site's progress bar and
// the online payments switch, with three ready purposes and the assistant.

#include <QDateTime>
#include <QFrame>
#include <functional>
#include <optional>
#include <vector>

#include "features/fundraising/domain/entities/fundraising_campaign.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace sarvel {

class ModalRoute;

struct FundraisingPreset {
  QString title, goal, desc, announcement;
};
std::vector<FundraisingPreset> fundraisingPresets();
// The first four words of the title and "...".
QString fundraisingPresetChipLabel(const QString &title);

// The progress-bar styles: the stored value and its label.
const std::vector<std::pair<QString, QString>> &fundraisingBarStyles();

// The field messages, or none when the field passes.
std::optional<QString> fundraisingTitleError(const QString &title);
std::optional<QString> fundraisingGoalError(const QString &goal);
// The goal with every space removed, read with a dot; none when unreadable.
std::optional<double> fundraisingGoalValue(const QString &goal);

class FundraisingWizardDialog : public QFrame {
  Q_OBJECT
 public:
  using OnCreated = std::function<void(const FundraisingCampaign &)>;

  FundraisingWizardDialog(QString parishId, OnCreated onCreated, ModalRoute *route, QWidget *parent = nullptr);

  static ModalRoute *open(QWidget *context, const QString &parishId, OnCreated onCreated);

  void applyPreset(const FundraisingPreset &preset);
  // Validates, builds the campaign, hands it over and closes.
  void submit();
  void openAssistant();

 private:
  bool validate();

  QString parishId_;
  OnCreated onCreated_;
  ModalRoute *route_;
  QLineEdit *title_;
  QLineEdit *goal_;
  QPlainTextEdit *description_;
  QPlainTextEdit *announcement_;
  QComboBox *style_;
  QCheckBox *blik_;
  QLabel *titleError_;
  QLabel *goalError_;
  QScrollArea *scroll_ = nullptr;
  bool submitted_ = false;
};

}  // namespace sarvel
