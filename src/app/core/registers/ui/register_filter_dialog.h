#pragma once

// The filter dialog of a register: a range of dates and a text looked for in
// one name field (for baptisms the minister). It filters nothing itself; it
// gives the chosen criteria back to the page.

#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>
#include <qcoro/qcorotask.h>

#include "core/widgets/visuals/ui_icon.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace sarvel {

class ModalRoute;

class RegisterFilterDialog : public QWidget {
  Q_OBJECT
 public:
  // Each text a source of DescribedTexts (shown in the interface language), or as it stands.
  struct Texts {
    QString title;
    QString subtitle;
    QString heading;    // "Zakres dat chrztu:"
    QString textLabel;  // "Szafarz"
    QString textHint;   // "np. ks. Jan Kowalski"
    // Further text criteria after the first (label, hint), in this order.
    std::vector<std::pair<QString, QString>> moreFields;
    UiIcon icon = AppIcon::waterDrop;
  };
  struct Criteria {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> text;
    // One per further field: its trimmed text, none when blank.
    std::vector<std::optional<QString>> moreTexts;
    friend bool operator==(const Criteria &, const Criteria &) = default;
  };

  RegisterFilterDialog(Texts texts, Criteria initial, ModalRoute *route, QWidget *parent = nullptr);

  // The chosen criteria, or none when the dialog was dismissed ("Wyczyść" gives the empty ones).
  static QCoro::Task<std::optional<Criteria>> show(QWidget *context, Texts texts, Criteria initial);

  static QString fromLabel(const std::optional<QDate> &d);
  static QString toLabel(const std::optional<QDate> &d);
  void apply();
  void clearAll();

 private:
  QCoro::Task<> pickFrom();
  QCoro::Task<> pickTo();
  void refresh();
  ModalRoute *route_;
  std::optional<QDate> from_;
  std::optional<QDate> to_;
  QPushButton *fromButton_;
  QPushButton *toButton_;
  QToolButton *clearFrom_;
  QToolButton *clearTo_;
  QLineEdit *text_;
  std::vector<QLineEdit *> moreTexts_;
};

}  // namespace sarvel
