#pragma once

// The text of a field, held apart from the field so that a dialog owns it,
// reads it on save and may set it; fields bound to it follow its changes.

#include <QObject>
#include <QString>

namespace sarvel {

class TextEditingController : public QObject {
  Q_OBJECT
 public:
  explicit TextEditingController(QString text = QString(), QObject *parent = nullptr)
      : QObject(parent), text_(std::move(text)) {}
  const QString &text() const { return text_; }
  void setText(const QString &text) {
    if (text == text_) return;
    text_ = text;
    emit textChanged(text_);
  }
  void clear() { setText(QString()); }

 signals:
  void textChanged(const QString &text);

 private:
  QString text_;
};

}  // namespace sarvel
