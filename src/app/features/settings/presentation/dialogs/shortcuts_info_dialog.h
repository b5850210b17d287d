#pragma once

// The keyboard shortcuts and gestures of the application: a dialog in the
// interface language and a one-page A4 sheet in Polish for the office wall.

#include <QByteArray>
#include <QDateTime>
#include <QFrame>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

class ModalRoute;

class ShortcutsInfoDialog : public QFrame {
  Q_OBJECT
 public:
  ShortcutsInfoDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent = nullptr);
  static QCoro::Task<> present(QWidget *context, platform::state::ProviderContainer &container);

 private:
  platform::state::ProviderContainer &container_;
};

class ShortcutsPdfGenerator {
 public:
  static inline const QString kDocumentName = QStringLiteral("Sarvel_Sciagawka_Skrotow.pdf");
  // The sheet; `printedAt` is stamped into the footer.
  static QByteArray generatePdf(const QString &parishName, const QDateTime &printedAt);
  // The sheet handed to the system print dialog.
  static void printShortcutsSheet(QWidget *context, const QString &parishName);
  static QString formatDate(const QDateTime &time);
};

}  // namespace sarvel
