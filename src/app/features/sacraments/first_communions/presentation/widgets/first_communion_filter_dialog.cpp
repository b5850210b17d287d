/*
 * Translates the list's filter parameters into the criteria of the shared register filter dialog
 * and back again. The class travels in the first extra text and the celebrant in the second; the
 * labels, the initial values and the result must keep that order.
 */
#include "features/sacraments/first_communions/presentation/widgets/first_communion_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"
#include <QtGlobal>

namespace sarvel {

QCoro::Task<std::optional<FirstCommunionFilterParams>> FirstCommunionFilterDialog::show(
    QWidget *context, std::optional<FirstCommunionFilterParams> current) {
  // QT_TRANSLATE_NOOP only marks these texts for translation under the DescribedTexts context; the
  // strings handed over here are still the Polish source.
  RegisterFilterDialog::Texts texts{QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Filtruj wpisy I Komunii")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Kryteria wyszukiwania księgi pierwszokomunijnej")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Zakres dat I Komunii:")), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Szkoła")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "np. Szkoła Podstawowa nr 1")),
                                    {{QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Klasa")), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "np. 3A"))},
                                     {QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Szafarz / Celebrans")), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "np. ks. Jan Kowalski"))}}};
  texts.icon = AppIcon::ihs;
  RegisterFilterDialog::Criteria initial;
  if (current) {
    // Only the day is passed on; the time of day is set anew when the result is built.
    if (current->dateFrom) initial.from = current->dateFrom->date();
    if (current->dateTo) initial.to = current->dateTo->date();
    initial.text = current->school;
    initial.moreTexts = {current->schoolClass, current->celebrant};
  }
  auto showing = RegisterFilterDialog::show(context, texts, initial);
  const std::optional<RegisterFilterDialog::Criteria> chosen = co_await showing;
  // With no criteria returned the result is nullopt, which differs from parameters with every
  // field unset: those are a filter that lets everything through.
  if (!chosen) co_return std::nullopt;
  FirstCommunionFilterParams out;
  // The range runs from midnight to the last millisecond in local time, because filterPredicate
  // compares full timestamps. Choosing 10 May for both ends gives 00:00:00.000 to 23:59:59.999 and
  // so covers that whole day.
  if (chosen->from) out.dateFrom = QDateTime(*chosen->from, QTime(0, 0), Qt::LocalTime);
  if (chosen->to) out.dateTo = QDateTime(*chosen->to, QTime(23, 59, 59, 999), Qt::LocalTime);
  out.school = chosen->text;
  // The extra texts are read only as far as the list reaches, leaving a missing one unset.
  if (chosen->moreTexts.size() > 0) out.schoolClass = chosen->moreTexts[0];
  if (chosen->moreTexts.size() > 1) out.celebrant = chosen->moreTexts[1];
  co_return out;
}

}  // namespace sarvel
