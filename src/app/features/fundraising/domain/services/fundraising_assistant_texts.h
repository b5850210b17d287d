#pragma once

// The appeal assistant's texts: fixed templates around the purpose of a
// collection, in the language of the interface language code (German too: l10n/language_texts.h).

#include <QString>
#include <optional>
#include <vector>

namespace sarvel {

enum class AssistantLanguage { en, it, fr, de, pl };

// "en", "it", "fr" and "de" (any case, any region); everything else is Polish.
AssistantLanguage assistantLanguageFor(const QString &localeName);
// The language of the default locale.
AssistantLanguage currentAssistantLanguage();

enum class AssistantText {
  title,
  subtitle,
  heading1,
  purposeLabel,
  purposeHint,
  titleLabel,
  goalLabel,
  toneLabel,
  composeIdle,
  composeBusy,
  heading2,
  announcementHeading,
  copyTooltip,
  copied,
  descriptionHeading,
  cancel,
  apply,
  emptyPurpose,
  titlePrefix,
};
QString assistantText(AssistantText text, AssistantLanguage lang);

// The tone keys in the order of the drop-down.
const std::vector<QString> &assistantToneKeys();
QString assistantToneLabel(const QString &key, AssistantLanguage lang);

struct SuggestedMilestone {
  double targetAmount = 0;
  QString title;
  QString rewardChallenge;
};

// What the assistant proposes, in the order the dialog hands it over.
struct FundraisingProposal {
  QString titleSuggestion;
  QString description;
  QString announcementScript;
  QString socialMediaPost;
  std::vector<SuggestedMilestone> suggestedMilestones;
};

// A plain decimal number ("20000", "12500.5"); none for anything else
// (a comma, spaces inside, an exponent, no digits).
std::optional<double> plainDecimal(const QString &text);

// The proposal for a purpose (used trimmed), the title field (taken trimmed
// when not empty), the goal field and a tone key; `webHost` is the product's
// web host that some templates name.
FundraisingProposal composeFundraisingProposal(AssistantLanguage lang, const QString &purpose, const QString &title,
                                               const QString &goal, const QString &tone, const QString &webHost);

}  // namespace sarvel
