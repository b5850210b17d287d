#pragma once

// What the settings dialogs' tests share: a shown window to open dialogs
// over, the newest dialog of a type, a mailing server that records its
// notices, and renders kept under the build folder.

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/motion/motion.h"
#include "features/mailing/data/listmonk_service.h"
#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel::test {

// The notices a dialog sent, by template id and data.
class RecordingListmonk : public ListmonkService {
 public:
  struct Sent {
    int templateId;
    QString email;
    Json data;
  };
  RecordingListmonk() : ListmonkService(std::nullopt) {}
  std::vector<Sent> sent;
  bool healthy = false;
  QCoro::Task<Json> sendTransactionalEmail(Json data, QString email, int templateId) override {
    sent.push_back({templateId, email, data});
    co_return Json{{"success", true}};
  }
  QCoro::Task<bool> checkHealth() override { co_return healthy; }
};

// A window the dialogs open over, with the animations off.
struct DialogWindow {
  QWidget window;
  DialogWindow() {
    motion::setReduceMotion(true);
    // The dialogs' own texts are checked in Polish.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    window.resize(1200, 900);
    window.show();
  }
  ~DialogWindow() {
    for (auto *w : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
    motion::setReduceMotion(std::nullopt);
    QLocale::setDefault(QLocale::system());
  }
  // The newest one still shown: a dialog whose route is closing counts as gone.
  template <typename T>
  T *find(const QString &name = QString()) {
    const auto all = window.findChildren<T *>(name);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      const ModalRoute *route = qobject_cast<ModalRoute *>(static_cast<QObject *>(*it));
      if (!route) route = ModalRoute::of(*it);
      if (!route || !route->isClosing()) return *it;
    }
    return nullptr;
  }
  template <typename T>
  T *waitFor(const QString &name = QString(), int timeoutMs = 3000) {
    processEventsUntil([&] { return find<T>(name) != nullptr; }, timeoutMs);
    return find<T>(name);
  }
};

// Saves a look at the widget as build/settings_renders/<name>.png.
inline QString renderSettings(QWidget *widget, const QString &name) {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../settings_renders");
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  saveWidgetRender(widget, path);
  return path;
}

}  // namespace sarvel::test
