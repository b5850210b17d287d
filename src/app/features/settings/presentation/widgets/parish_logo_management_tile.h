#pragma once

// The parish logo and the pastor's signature dialogs: the state of the image
// notifier, with upload, change and removal. Every change is saved when it is
// made, so closing saves nothing.

#include <QFrame>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/widget_ref.h"

class QLabel;
class QVBoxLayout;

namespace sarvel {

class ModalRoute;
enum class ParishImageKind;

// The error banner above one of three panels (working, empty, loaded).
class ParishImageManagementContent : public QFrame {
  Q_OBJECT
 public:
  ParishImageManagementContent(platform::state::ProviderContainer &container, ParishImageKind kind,
                               QWidget *parent = nullptr);
  ~ParishImageManagementContent() override;
  // Which panel shows: "working", "empty" or "loaded".
  QString panel() const { return panel_; }

 private:
  void rebuild();
  QWidget *errorBanner(const QString &error);
  QWidget *workingPanel();
  QWidget *emptyPanel();
  QWidget *loadedPanel(const QString &reference);
  void pickAndSave();
  void remove();
  void reload();
  void dismissError();

  platform::state::ProviderContainer &container_;
  ParishImageKind kind_;
  platform::state::WidgetRef ref_;
  QVBoxLayout *layout_ = nullptr;
  QString panel_;
  bool rebuildPending_ = false;
};

class ParishLogoManagementContent : public ParishImageManagementContent {
  Q_OBJECT
 public:
  explicit ParishLogoManagementContent(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
};

class ParishSignatureManagementContent : public ParishImageManagementContent {
  Q_OBJECT
 public:
  explicit ParishSignatureManagementContent(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
};

// The signature drawn from its reference: cached bytes, the asset service, a
// file on disk, or a signed address of its storage path.
class SignatureImageWidget : public QFrame {
  Q_OBJECT
 public:
  enum class Shown { loading, image, failed, undecodable };
  SignatureImageWidget(platform::state::ProviderContainer &container, QString reference, QWidget *parent = nullptr);
  ~SignatureImageWidget() override;
  Shown shown() const { return shown_; }

 private:
  QCoro::Task<> load();
  void showBytes(const QByteArray &bytes);
  void showFailed();
  void setContent(QWidget *content);

  platform::state::ProviderContainer &container_;
  QString reference_;
  Shown shown_ = Shown::loading;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The frame of both dialogs: header, the panel, "Gotowe".
class ParishImageDialog : public QFrame {
  Q_OBJECT
 public:
  ParishImageDialog(platform::state::ProviderContainer &container, ParishImageKind kind, ModalRoute *route,
                    QWidget *parent = nullptr);
};

QCoro::Task<> showParishLogoDialog(QWidget *context, platform::state::ProviderContainer &container);
QCoro::Task<> showParishSignatureDialog(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
