#include "features/sacraments/funerals/presentation/widgets/funeral_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"
#include "core/widgets/app_icons.h"

namespace sarvel {

FuneralFilterParams FuneralFilterDialog::paramsOf(const std::optional<QDate> &from, const std::optional<QDate> &to,
                                                  const std::optional<QString> &priest) {
  FuneralFilterParams out;
  if (from) out.dateFrom = QDateTime(*from, QTime(0, 0), Qt::LocalTime);
  // A funeral at noon of the end day is inside the range.
  if (to) out.dateTo = QDateTime(*to, QTime(23, 59, 59, 999), Qt::LocalTime);
  if (priest && !priest->trimmed().isEmpty()) out.priest = priest->trimmed();
  return out;
}

QCoro::Task<std::optional<FuneralFilterParams>> FuneralFilterDialog::show(QWidget *context,
                                                                          std::optional<FuneralFilterParams> current) {
  RegisterFilterDialog::Texts texts{QStringLiteral("Filtruj wpisy Pogrzebów|Filter funeral entries|Filtrer les actes de funérailles|Filtra gli atti di funerale"),
                                    QStringLiteral("Kryteria wyszukiwania księgi zmarłych|Search criteria of the register of the dead|Critères de recherche du registre des défunts|Criteri di ricerca del registro dei defunti"),
                                    QStringLiteral("Zakres dat pogrzebu:|Funeral date range:|Période des funérailles :|Intervallo di date del funerale:"), QStringLiteral("Szafarz / Kapłan|Minister / priest|Ministre / prêtre|Ministro / sacerdote"),
                                    QStringLiteral("np. ks. Jan Kowalski|e.g. Fr. Jan Kowalski|p. ex. abbé Jan Kowalski|ad es. don Jan Kowalski")};
  texts.icon = AppIcon::church;
  RegisterFilterDialog::Criteria initial;
  if (current) {
    if (current->dateFrom) initial.from = current->dateFrom->date();
    if (current->dateTo) initial.to = current->dateTo->date();
    initial.text = current->priest;
  }
  auto showing = RegisterFilterDialog::show(context, texts, initial);
  const std::optional<RegisterFilterDialog::Criteria> chosen = co_await showing;
  if (!chosen) co_return std::nullopt;
  co_return paramsOf(chosen->from, chosen->to, chosen->text);
}

}  // namespace sarvel
