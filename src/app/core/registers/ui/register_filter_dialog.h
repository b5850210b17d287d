#pragma once

// The filter dialog of a register: a range of dates and one or two texts
// (baptisms: the minister; marriages: a surname and the act number). It
// filters nothing itself; it gives the chosen criteria back to the page.

#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/presentation/widgets/ui_icon.h"
#include "core/ui/app_icons.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace sarvel {

class ModalRoute;

class RegisterFilterDialog : public QWidget {
  Q_OBJECT
 public:
  struct Texts {
    QString title;
    QString subtitle;
    QString heading;    // "Zakres dat chrztu:"
    QString textLabel;  // "Szafarz"
    QString textHint;   // "np. ks. Vod Vuzuvazu"
    // The register's own sign in the dialog's title row.
    UiIcon icon = AppIcon::waterDrop;
    // A second text criterion (marriages: the act number); none when its label is empty.
    QString secondLabel;
    QString secondHint;
  };
  struct Criteria {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> text;
    std::optional<QString> secondText;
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
  QLineEdit *second_ = nullptr;
};

}  // namespace sarvel
