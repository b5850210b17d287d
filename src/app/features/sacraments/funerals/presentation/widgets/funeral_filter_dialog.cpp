/*
 * Asks for a funeral filter through the shared RegisterFilterDialog and turns the answer into
 * FuneralFilterParams. The dialog works in whole days and the filter in date-times, so show
 * reduces the current bounds to their days before opening, and paramsOf widens the chosen days
 * again afterwards. Reopening therefore shows the days picked before.
 */
#include "features/sacraments/funerals/presentation/widgets/funeral_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"
#include "core/widgets/visuals/app_icons.h"
#include <QtGlobal>

namespace sarvel {

FuneralFilterParams FuneralFilterDialog::paramsOf(const std::optional<QDate> &from, const std::optional<QDate> &to,
                                                  const std::optional<QString> &priest) {
  FuneralFilterParams out;
  // The bounds are local times: choosing 3 May for both ends covers that day from 00:00 to
  // 23:59:59.999.
  if (from) out.dateFrom = QDateTime(*from, QTime(0, 0), Qt::LocalTime);
  // A funeral at noon of the end day is inside the range.
  if (to) out.dateTo = QDateTime(*to, QTime(23, 59, 59, 999), Qt::LocalTime);
  if (priest && !priest->trimmed().isEmpty()) out.priest = priest->trimmed();
  return out;
}

QCoro::Task<std::optional<FuneralFilterParams>> FuneralFilterDialog::show(QWidget *context,
                                                                          std::optional<FuneralFilterParams> current) {
  RegisterFilterDialog::Texts texts{QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Filtruj wpisy Pogrzebów")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Kryteria wyszukiwania księgi zmarłych")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Zakres dat pogrzebu:")), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Szafarz / Kapłan")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "np. ks. Jan Kowalski"))};
  texts.icon = AppIcon::church;
  RegisterFilterDialog::Criteria initial;
  if (current) {
    if (current->dateFrom) initial.from = current->dateFrom->date();
    if (current->dateTo) initial.to = current->dateTo->date();
    initial.text = current->priest;
  }
  auto showing = RegisterFilterDialog::show(context, texts, initial);
  const std::optional<RegisterFilterDialog::Criteria> chosen = co_await showing;
  // No value means the dialog gave no answer. That differs from an answer with all fields blank,
  // which returns a filter that narrows nothing.
  if (!chosen) co_return std::nullopt;
  co_return paramsOf(chosen->from, chosen->to, chosen->text);
}

}  // namespace sarvel
