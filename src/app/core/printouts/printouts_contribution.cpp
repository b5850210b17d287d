/*
 * Adds the printouts to the feature registry: the preview page, built on demand under its name,
 * and the generator's provider, listed as bound to the user.
 */
#include "core/printouts/printouts_contribution.h"

#include "core/composition/feature_registry.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"

namespace sarvel {

void registerPrintouts(FeatureRegistry &registry) {
  FeatureRegistry::Contribution printouts;
  printouts.feature = QStringLiteral("printouts");
  printouts.pages.emplace_back(QStringLiteral("PdfPreviewPage"),
                               [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                                 // Created without a parent, so ownership passes to whoever calls
                                 // the factory.
                                 return new PdfPreviewPage(c);
                               });
  // Another user's documents are not shown after a sign-out.
  printouts.userBoundProviders = {&pdfGeneratorNotifierProvider};
  // The contribution is moved away here, so it must be complete by this point.
  registry.add(std::move(printouts));
}

}  // namespace sarvel
