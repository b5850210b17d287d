#pragma once

// The frame of the in-app security pages: an app bar with a back button and
// the title, over a scrolling column of content.

#include <QWidget>

class QVBoxLayout;

namespace sarvel {
namespace platform::state {
class ProviderContainer;
}

class SecurityPageFrame : public QWidget {
  Q_OBJECT
 public:
  // prefix names the controls: prefix + "Back", prefix + "Title".
  SecurityPageFrame(platform::state::ProviderContainer &container, const QString &title, const QString &prefix,
                    QWidget *parent = nullptr);
  QVBoxLayout *body() const { return body_; }

 private:
  QVBoxLayout *body_;
};

}  // namespace sarvel
