#pragma once

// What the settings dialogs' tests share: a shown window to open dialogs
// over, the newest dialog of a type, a mailing server that records its
// notices, and renders kept under the build folder.

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/presentation/widgets/motion.h"
#include "core/services/mailing/listmonk_service.h"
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
    window.resize(1200, 900);
    window.show();
  }
  ~DialogWindow() {
    for (auto *w : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete w;
    motion::setReduceMotion(std::nullopt);
  }
  template <typename T>
  T *find(const QString &name = QString()) {
    const auto all = window.findChildren<T *>(name);
    return all.isEmpty() ? nullptr : all.last();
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
  widget->grab().save(path);
  return path;
}

}  // namespace sarvel::test
