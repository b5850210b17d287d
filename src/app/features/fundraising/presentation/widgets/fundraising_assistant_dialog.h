#pragma once

// The appeal assistant: from a short purpose it drafts a title, a pulpit
// announcement, a web-site description, a social-media post and three
// milestones, in the interface language, 600 ms after it is asked.

#include <QFrame>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/fundraising/domain/services/fundraising_assistant_texts.h"
#include "platform/system/time_source.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace sarvel {

class LiquidHoverExpandButton;
class ModalRoute;

class FundraisingAssistantDialog : public QFrame {
  Q_OBJECT
 public:
  using OnApply = std::function<void(const FundraisingProposal &)>;
  static constexpr int kComposeDelayMs = 600;

  FundraisingAssistantDialog(std::optional<double> goal, const QString &purpose, const QString &title,
                             OnApply onApply, ModalRoute *route, QWidget *parent = nullptr);

  // Opens the dialog over the context's window.
  static ModalRoute *open(QWidget *context, std::optional<double> goal, const QString &purpose, const QString &title,
                          OnApply onApply);
  // The same, ending when the dialog has closed.
  static QCoro::Task<> show(QWidget *context, std::optional<double> goal, QString purpose, QString title,
                            OnApply onApply);

  void compose();
  bool busy() const { return busy_; }
  const std::optional<FundraisingProposal> &proposal() const { return proposal_; }

 private:
  void close();
  void showProposal();

  OnApply onApply_;
  ModalRoute *route_;
  QLineEdit *purpose_;
  QLineEdit *title_;
  QLineEdit *goal_;
  QComboBox *tone_;
  LiquidHoverExpandButton *compose_;
  QWidget *proposalArea_;
  QLabel *announcement_;
  QLabel *description_;
  QWidget *footer_;
  bool busy_ = false;
  std::optional<FundraisingProposal> proposal_;
  platform::system::Timer wait_;
};

}  // namespace sarvel
