#pragma once

// The intention form's two writing helpers: the sentence assistant, which
// reads a whole intention from one sentence, and the liturgical formula
// assistant, which puts a short text into the customary wording.

#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/ui/dictation_form_binder.h"

class QWidget;

namespace sarvel {

struct LiturgicalKind {
  QString value;
  QString label;
};

// The four wordings, in the order they are offered.
const std::vector<LiturgicalKind> &liturgicalKinds();

// The customary wording of `text` for the kind ("za_zmarlego", "dziekczynna",
// "zdrowie", "jubileusz"); an empty text gives the kind's template.
QString generateLiturgicalForm(const QString &text, const QString &kind);

// The liturgical formula assistant over `text`; `onResult` gets the chosen
// wording when the user keeps a non-empty one.
QCoro::Task<> showAiIntentionAssistant(QWidget *context, QString text, std::function<void(const QString &)> onResult);

// The sentence dialog: the typed sentence, trimmed and never empty, or none when cancelled.
QCoro::Task<std::optional<QString>> showAiParserSentenceDialog(QWidget *context);


}  // namespace sarvel
