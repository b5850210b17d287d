#pragma once

// What the cards of the printouts page run: each handler checks the parish
// configuration, gathers its record or register (read at the moment it
// runs), asks its generator for the PDF, hands the bytes to the PDF state
// and opens the preview. A failure is shown as a message and leaves the
// previous document in the PDF state; after every wait a handler stops
// silently when its page is gone.

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/intentions/domain/entities/intention.h"
#include "features/printouts/presentation/services/memorials_booklet_generator.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"
#include "features/reports/domain/services/curia_annual_report_service.h"

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class ParishConfiguration;

class PrintoutsHandlers {
 public:
  using Container = platform::state::ProviderContainer;

  // A document of one record through the register's print definition of that id.
  static QCoro::Task<> baptismDocument(QWidget *page, Container *container, QString definitionId);
  static QCoro::Task<> confirmationDocument(QWidget *page, Container *container, QString definitionId);
  static QCoro::Task<> marriageDocument(QWidget *page, Container *container, QString definitionId);
  static QCoro::Task<> funeralDocument(QWidget *page, Container *container, QString definitionId);
  // The first communion documents ask their data in a form of their own.
  static QCoro::Task<> firstCommunionDocument(QWidget *page, Container *container, QString definitionId);

  static QCoro::Task<> baptismBook(QWidget *page, Container *container);
  static QCoro::Task<> marriageBook(QWidget *page, Container *container);
  static QCoro::Task<> funeralBook(QWidget *page, Container *container);
  static QCoro::Task<> confirmationBook(QWidget *page, Container *container);
  static QCoro::Task<> firstCommunionBook(QWidget *page, Container *container);

  static QCoro::Task<> memorialsBooklet(QWidget *page, Container *container);
  static QCoro::Task<> marriageAnnouncementsBooklet(QWidget *page, Container *container);
  static QCoro::Task<> gregorianSchedule(QWidget *page, Container *container);

  static QCoro::Task<> diocesanAnnualReport(QWidget *page, Container *container);
  static QCoro::Task<> pastoralSynthesis(QWidget *page, Container *container);

  // The memorials among the coming intentions of the parish (all of them, in
  // their order), or the one fixed entry when none is.
  static std::vector<MemorialEntry> memorialEntries(const std::vector<Intention> &coming, const QString &parishId);
  // The last day of the banns' period: the end of the month after the next
  // (a wedding that far ahead has its banns read from the coming Sundays).
  static QDate bannsPeriodEnd(const QDate &today);
  // "Śluby od 15.05.2024 do 31.07.2024".
  static QString bannsPeriodLabel(const QDate &today);
  // The couples whose banns belong to the period: a wedding from today to
  // the period's end; a wedding already held is no longer announced. In the
  // order of their weddings.
  static std::vector<Marriage> bannsOfPeriod(const std::vector<Marriage> &marriages, const QDate &today);
  // The year, the one before and the one before that.
  static std::vector<int> reportYears(const QDate &today);
  // What "Kopiuj tekst" puts on the clipboard.
  static QString synthesisClipboardText(const CuriaReportSummary &summary);
  // The balance tile: "+4", "0", "-3".
  static QString balanceTileText(qint64 balance);

  static QString missingConfigurationText() { return QStringLiteral("Brak konfiguracji parafii"); }
  static QString emptyRegisterText() {
    return QCoreApplication::translate("PrintoutsPageHandlers", "Brak rekordów do wygenerowania księgi");
  }
};

}  // namespace sarvel
