#include "features/sacraments/marriages/presentation/widgets/marriage_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"

namespace sarvel {

QCoro::Task<std::optional<MarriageFilterParams>> MarriageFilterDialog::show(QWidget *context,
                                                                            std::optional<MarriageFilterParams> current) {
  RegisterFilterDialog::Texts texts{QStringLiteral("Filtruj wpisy Małżeństw|Filter marriage entries|Filtrer les actes de mariage|Filtra gli atti di matrimonio"),
                                    QStringLiteral("Kryteria wyszukiwania księgi zaślubionych|Search criteria of the marriage register|Critères de recherche du registre des mariages|Criteri di ricerca del registro dei matrimoni"),
                                    QStringLiteral("Zakres dat ślubu:|Wedding date range:|Période des mariages :|Intervallo di date del matrimonio:"),
                                    QStringLiteral("Nazwisko małżonka|Spouse's surname|Nom du conjoint|Cognome del coniuge"),
                                    QStringLiteral("np. Kowalski|e.g. Kowalski|p. ex. Kowalski|ad es. Kowalski"),
                                    {{QStringLiteral("Numer aktu|Act number|Numéro d'acte|Numero dell'atto"), QStringLiteral("np. 12/2026|e.g. 12/2026|p. ex. 12/2026|ad es. 12/2026")}}};
  texts.icon = AppIcon::favoriteBorder;
  RegisterFilterDialog::Criteria initial;
  if (current) {
    if (current->dateFrom) initial.from = current->dateFrom->date();
    if (current->dateTo) initial.to = current->dateTo->date();
    initial.text = current->surname;
    initial.moreTexts = {current->actNumber};
  }
  auto showing = RegisterFilterDialog::show(context, texts, initial);
  const std::optional<RegisterFilterDialog::Criteria> chosen = co_await showing;
  if (!chosen) co_return std::nullopt;
  MarriageFilterParams out;
  // Both bounds are midnight of the picked day, compared as moments.
  if (chosen->from) out.dateFrom = QDateTime(*chosen->from, QTime(0, 0), Qt::LocalTime);
  if (chosen->to) out.dateTo = QDateTime(*chosen->to, QTime(0, 0), Qt::LocalTime);
  out.surname = chosen->text;
  if (!chosen->moreTexts.empty()) out.actNumber = chosen->moreTexts[0];
  co_return out;
}

}  // namespace sarvel
