#pragma once

// The picture behind a logo or signature reference, with the failure text
// of each source it cannot be read from.

#include <QLabel>
#include <memory>
#include <optional>

namespace sarvel {

class ParishImagePreview : public QLabel {
 public:
  enum class Kind { summary, logo, signature };
  ParishImagePreview(Kind kind, std::optional<QString> path, QWidget *parent = nullptr);
  ~ParishImagePreview() override;

  bool resolving() const { return resolving_; }
  bool showsImage() const { return !pixmap().isNull() && !failed_; }
  bool failed() const { return failed_; }

 private:
  void showBytes(const QByteArray &bytes, const QString &undisplayable);
  void fail(const QString &text);
  void resolve();

  Kind kind_;
  QString path_;
  bool resolving_ = false;
  bool failed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
