#pragma once

// The first step of the setup wizard: what the wizard is about to do.

#include <QWidget>

namespace sarvel {

class WelcomeStep : public QWidget {
 public:
  explicit WelcomeStep(QWidget *parent = nullptr);
};

}  // namespace sarvel
