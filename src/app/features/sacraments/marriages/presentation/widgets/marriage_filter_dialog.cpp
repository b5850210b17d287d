/*
 * Converts between the register's filter parameters and the criteria of the shared register filter
 * dialog, in both directions. The current filter, if there is one, prefills the dialog; the
 * criteria picked there are turned back into a new parameter object. A dismissed dialog gives no
 * value at all, which the caller can tell apart from a filter whose fields are all empty.
 */
#include "features/sacraments/marriages/presentation/widgets/marriage_filter_dialog.h"

#include "core/registers/ui/register_filter_dialog.h"
#include <QtGlobal>

namespace sarvel {

QCoro::Task<std::optional<MarriageFilterParams>> MarriageFilterDialog::show(QWidget *context,
                                                                            std::optional<MarriageFilterParams> current) {
  // The texts are filled by position. QT_TRANSLATE_NOOP only marks them for extraction and leaves
  // them untranslated here. The last entry, a label with its hint, describes the extra text field
  // whose value travels as moreTexts[0].
  RegisterFilterDialog::Texts texts{QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Filtruj wpisy Małżeństw")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Kryteria wyszukiwania księgi zaślubionych")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Zakres dat ślubu:")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko małżonka")),
                                    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "np. Kowalski")),
                                    {{QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Numer aktu")), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "np. 12/2026"))}}};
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
  // The list may come back empty, so index 0 is checked before the act number is taken.
  if (!chosen->moreTexts.empty()) out.actNumber = chosen->moreTexts[0];
  co_return out;
}

}  // namespace sarvel
