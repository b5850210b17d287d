#include "l10n/language_texts.h"

#include <QHash>
#include <QTranslator>
#include <memory>

#include "l10n/catalogues.h"

namespace sarvel {
namespace {

const QTranslator *localeCatalogue(const QString &code) {
  static QHash<QString, std::shared_ptr<QTranslator>> loaded;
  if (const auto it = loaded.constFind(code); it != loaded.cend()) return it->get();
  auto translator = std::make_shared<QTranslator>();
  if (!translator->load(QStringLiteral("locale_texts_") + code, QStringLiteral(":/i18n"))) translator.reset();
  loaded.insert(code, translator);
  return translator.get();
}

}  // namespace

QString textInLanguage(const QString &code, const char *context, const char *source, int n) {
  return textInLanguage(code, context, source, nullptr, n);
}

QString textInLanguage(const QString &code, const char *context, const char *source, const char *disambiguation,
                       int n) {
  if (!hasInterfaceCatalogue(code))
    if (const QTranslator *own = localeCatalogue(code)) {
      QString found = own->translate(context, source, disambiguation, n);
      if (!found.isNull()) {
        if (n >= 0) found.replace(QLatin1String("%n"), QString::number(n));
        return found;
      }
    }
  // Polish through its catalogue, for its plural forms.
  return catalogueOf(hasInterfaceCatalogue(code) ? code : QStringLiteral("pl")).translate(context, source, disambiguation, n);
}

}  // namespace sarvel
