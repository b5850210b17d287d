/*
 * Shows the shared register filter dialog with the baptism texts and converts between its whole
 * days and the date-time bounds of BaptismFilterParams. The bounds it returns suit the inclusive
 * comparison in BaptismListTraits::filterPredicate.
 */
#include "features/sacraments/baptisms/presentation/widgets/baptism_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"
#include <QtGlobal>

namespace sarvel {

QCoro::Task<std::optional<BaptismFilterParams>> BaptismFilterDialog::show(QWidget *context,
                                                                          std::optional<BaptismFilterParams> current) {
  RegisterFilterDialog::Texts texts{QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Filtruj wpisy Chrztu")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Kryteria wyszukiwania księgi ochrzczonych")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Zakres dat chrztu:")), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Szafarz")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "np. ks. Jan Kowalski"))};
  RegisterFilterDialog::Criteria initial;
  if (current) {
    // Only the day is handed over; the time of day is put back when the choice returns.
    if (current->dateFrom) initial.from = current->dateFrom->date();
    if (current->dateTo) initial.to = current->dateTo->date();
    initial.text = current->officiant;
  }
  auto showing = RegisterFilterDialog::show(context, texts, initial);
  const std::optional<RegisterFilterDialog::Criteria> chosen = co_await showing;
  // A dismissed dialog gives no value, which differs from a filter with three absent fields: the
  // caller can keep the old filter in the first case and clear it in the second.
  if (!chosen) co_return std::nullopt;
  BaptismFilterParams out;
  // The picked days are whole days: from midnight of the first to the last instant of the last.
  if (chosen->from) out.dateFrom = QDateTime(*chosen->from, QTime(0, 0), Qt::LocalTime);
  if (chosen->to) out.dateTo = QDateTime(*chosen->to, QTime(23, 59, 59, 999), Qt::LocalTime);
  out.officiant = chosen->text;
  co_return out;
}

}  // namespace sarvel
