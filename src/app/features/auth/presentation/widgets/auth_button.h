#pragma once

// The submit button of the auth pages: as wide as its parent; while loading
// it is disabled and shows a white progress ring in place of its label.

#include <QPushButton>

namespace sarvel {

class ProgressRing;

class AuthButton : public QPushButton {
  Q_OBJECT
 public:
  // The text shown when not loading.
  void setLabel(const QString &label) {
    label_ = label;
    if (!loading_) setText(label);
  }
  AuthButton(const QString &name, const QString &label, QWidget *parent = nullptr);
  void setLoading(bool loading);
  bool isLoading() const { return loading_; }
  QString label() const { return label_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  QString label_;
  bool loading_ = false;
  ProgressRing *ring_;
};

}  // namespace sarvel
