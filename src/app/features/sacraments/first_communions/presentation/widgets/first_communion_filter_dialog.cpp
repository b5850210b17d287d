#include "features/sacraments/first_communions/presentation/widgets/first_communion_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"

namespace sarvel {

QCoro::Task<std::optional<FirstCommunionFilterParams>> FirstCommunionFilterDialog::show(
    QWidget *context, std::optional<FirstCommunionFilterParams> current) {
  RegisterFilterDialog::Texts texts{QStringLiteral("Filtruj wpisy I Komunii|Filter First Communion entries|Filtrer les actes de première communion|Filtra gli atti di prima comunione"),
                                    QStringLiteral("Kryteria wyszukiwania księgi pierwszokomunijnej|Search criteria of the First Communion register|Critères de recherche du registre des premières communions|Criteri di ricerca del registro delle prime comunioni"),
                                    QStringLiteral("Zakres dat I Komunii:|First Communion date range:|Période des premières communions :|Intervallo di date della prima comunione:"), QStringLiteral("Szkoła|School|École|Scuola"),
                                    QStringLiteral("np. Szkoła Podstawowa nr 1|e.g. Primary School No. 1|p. ex. École primaire n° 1|ad es. Scuola primaria n. 1"),
                                    {{QStringLiteral("Klasa|Class|Classe|Classe"), QStringLiteral("np. 3A|e.g. 3A|p. ex. 3A|ad es. 3A")},
                                     {QStringLiteral("Szafarz / Celebrans|Minister / celebrant|Ministre / célébrant|Ministro / celebrante"), QStringLiteral("np. ks. Jan Kowalski|e.g. Fr. Jan Kowalski|p. ex. abbé Jan Kowalski|ad es. don Jan Kowalski")}}};
  texts.icon = AppIcon::ihs;
  RegisterFilterDialog::Criteria initial;
  if (current) {
    if (current->dateFrom) initial.from = current->dateFrom->date();
    if (current->dateTo) initial.to = current->dateTo->date();
    initial.text = current->school;
    initial.moreTexts = {current->schoolClass, current->celebrant};
  }
  auto showing = RegisterFilterDialog::show(context, texts, initial);
  const std::optional<RegisterFilterDialog::Criteria> chosen = co_await showing;
  if (!chosen) co_return std::nullopt;
  FirstCommunionFilterParams out;
  if (chosen->from) out.dateFrom = QDateTime(*chosen->from, QTime(0, 0), Qt::LocalTime);
  if (chosen->to) out.dateTo = QDateTime(*chosen->to, QTime(23, 59, 59, 999), Qt::LocalTime);
  out.school = chosen->text;
  if (chosen->moreTexts.size() > 0) out.schoolClass = chosen->moreTexts[0];
  if (chosen->moreTexts.size() > 1) out.celebrant = chosen->moreTexts[1];
  co_return out;
}

}  // namespace sarvel
