#include "features/sacraments/baptisms/presentation/widgets/baptism_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"

namespace sarvel {

QCoro::Task<std::optional<BaptismFilterParams>> BaptismFilterDialog::show(QWidget *context,
                                                                          std::optional<BaptismFilterParams> current) {
  RegisterFilterDialog::Texts texts{QStringLiteral("Filtruj wpisy Chrztu|Filter baptism entries|Filtrer les actes de baptême|Filtra gli atti di battesimo"),
                                    QStringLiteral("Kryteria wyszukiwania księgi ochrzczonych|Search criteria of the baptism register|Critères de recherche du registre des baptêmes|Criteri di ricerca del registro dei battesimi"),
                                    QStringLiteral("Zakres dat chrztu:|Baptism date range:|Période des baptêmes :|Intervallo di date del battesimo:"), QStringLiteral("Szafarz|Minister|Ministre|Ministro"),
                                    QStringLiteral("np. ks. Jan Kowalski|e.g. Fr. Jan Kowalski|p. ex. abbé Jan Kowalski|ad es. don Jan Kowalski")};
  RegisterFilterDialog::Criteria initial;
  if (current) {
    if (current->dateFrom) initial.from = current->dateFrom->date();
    if (current->dateTo) initial.to = current->dateTo->date();
    initial.text = current->officiant;
  }
  auto showing = RegisterFilterDialog::show(context, texts, initial);
  const std::optional<RegisterFilterDialog::Criteria> chosen = co_await showing;
  if (!chosen) co_return std::nullopt;
  BaptismFilterParams out;
  // The picked days are whole days: from midnight of the first to the last instant of the last.
  if (chosen->from) out.dateFrom = QDateTime(*chosen->from, QTime(0, 0), Qt::LocalTime);
  if (chosen->to) out.dateTo = QDateTime(*chosen->to, QTime(23, 59, 59, 999), Qt::LocalTime);
  out.officiant = chosen->text;
  co_return out;
}

}  // namespace sarvel
