/*
 * Shows the shared register filter dialog with confirmation wording and turns its whole-day
 * criteria into the list's time-based filter. The current filter is narrowed to plain dates on the
 * way in, and the choice is widened back to local date-times on the way out.
 */
#include "features/sacraments/confirmations/presentation/widgets/confirmation_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"
#include <QtGlobal>

namespace sarvel {

QCoro::Task<std::optional<ConfirmationFilterParams>> ConfirmationFilterDialog::show(
    QWidget *context, std::optional<ConfirmationFilterParams> current) {
  RegisterFilterDialog::Texts texts{QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Filtruj wpisy Bierzmowania")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Kryteria wyszukiwania księgi bierzmowanych")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Zakres dat bierzmowania:")), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Biskup / Szafarz")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "np. bp Jan Kowalski"))};
  texts.icon = AppIcon::church;
  RegisterFilterDialog::Criteria initial;
  // Absent parts stay absent, so with no current filter the dialog opens on default criteria.
  if (current) {
    if (current->dateFrom) initial.from = current->dateFrom->date();
    if (current->dateTo) initial.to = current->dateTo->date();
    initial.text = current->bishop;
  }
  auto showing = RegisterFilterDialog::show(context, texts, initial);
  const std::optional<RegisterFilterDialog::Criteria> chosen = co_await showing;
  // None means dismissed; a cleared filter still comes back as params, with no field set.
  if (!chosen) co_return std::nullopt;
  ConfirmationFilterParams out;
  // Whole days: from midnight of the first to the last instant of the last.
  if (chosen->from) out.dateFrom = QDateTime(*chosen->from, QTime(0, 0), Qt::LocalTime);
  // Choosing 3 May to 5 May gives 3 May 00:00:00.000 to 5 May 23:59:59.999, local time.
  if (chosen->to) out.dateTo = QDateTime(*chosen->to, QTime(23, 59, 59, 999), Qt::LocalTime);
  out.bishop = chosen->text;
  co_return out;
}

}  // namespace sarvel
