/*
 * Ties the printouts feature to the application: it adds the page to the registry and fills the
 * two hooks of the shared preview dialog, which thus needs no knowledge of the register books.
 */
#include "features/printouts/printouts_feature.h"

#include "core/composition/feature_registry.h"
#include "core/printouts/pdf_preview_dialog.h"
#include "features/printouts/presentation/notifiers/register_book_previews.h"
#include "features/printouts/presentation/pages/printouts_page.h"

namespace sarvel {

void registerPrintoutsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution printouts;
  printouts.feature = QStringLiteral("printoutsPage");
  printouts.pages.emplace_back(QStringLiteral("PrintoutsPage"),
                               [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                                 // The page is made without a parent, so whoever calls the factory
                                 // has to take ownership of it.
                                 return new PrintoutsPage(c);
                               });
  registry.add(std::move(printouts));
  // The preview dialog's "Styl" lays the register books out again.
  pdfBookRestyler().offers = &RegisterBookPreviews::isBookTitle;
  // The book is found again by its title alone, the same text that `offers` tests.
  pdfBookRestyler().restyle = [](platform::state::ProviderContainer &c, const QString &title) {
    RegisterBookPreviews::previewByTitle(&c, title);
  };
}

}  // namespace sarvel
