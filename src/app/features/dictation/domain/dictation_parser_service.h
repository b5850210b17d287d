#pragma once

// Turns one dictated text into a form's field map in two phases. The instant
// phase cleans the text, finds dates and spoken corrections and reads the
// register's fields by rules of the dictated language; the final phase asks
// a language model (Gemini, then OpenRouter, 8 s each) for the same fields
// and lays its answer over the rules' map. Without a model key, or when the
// models fail or are late, the final map is the rules' map.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/registers/ui/dictation_form_binder.h"

namespace sarvel {

class DictationModelClient;

// The sentence reader of the intention register (given, today's date, time,
// orderer, amount, paid and deceased flags), installed by that register.
struct DictationIntentionSentence {
  QString description;
  std::optional<QDate> date;
  std::optional<QString> time;
  std::optional<QString> orderedBy;
  std::optional<double> amount;
  bool isPaid = false;
  bool isDeceased = false;
};
using DictationIntentionSentenceParser = std::function<DictationIntentionSentence(const QString &text)>;

// Completes a parse; carries nothing (the maps travel through the callbacks).
struct DictationParseResult {};

class DictationParserService {
 public:
  using FieldsCallback = std::function<void(const DictationFields &)>;
  using Name = std::pair<QString, QString>;  // given names, family name

  // Calls `onInstant` once with the rules' map and then `onFinal` once with
  // the refined map; `onDone` (may be empty) follows. `formSnapshot` is the
  // form's current values or empty. Every map of a non-empty text carries
  // "_explicit_corrections".
  static void parseDictationTwoPhase(const QString &text, const QString &formType, const QString &languageCode,
                                     const QVariantMap &formSnapshot, FieldsCallback onInstant,
                                     FieldsCallback onFinal, std::function<void(DictationParseResult)> onDone = {});

  // Steps of the instant phase alone: the rules' map with its corrections,
  // empty for a text that cleans to nothing.
  static DictationFields parseInstant(const QString &text, const QString &formType, const QString &languageCode);

  // The model client of the final phase; none installed means no final phase.
  static void setModelClient(std::shared_ptr<DictationModelClient> client);
  static std::shared_ptr<DictationModelClient> modelClient();
  static void setIntentionSentenceParser(DictationIntentionSentenceParser parser);

  // ---- rule phase --------------------------------------------------------
  static DictationFields _clientSideParse(const QString &text, const QString &formType, const QString &languageCode);
  static DictationFields _mergeFields(const DictationFields &rules, const DictationFields &model);
  static QStringList detectExplicitCorrections(const QString &text);
  static QStringList _extractAllDates(const QString &text);
  static QString _formatDateStr(const QString &text);
  static QString _cleanPriestName(const QString &name, const QString &language);
  static void _normalizeParsedAliases(DictationFields &fields);
  // The funeral's own aliases (its burial place and cemetery, ceremonies and priest), within the above.
  static void _normalizeFuneralAliases(DictationFields &fields);

  // ---- names -------------------------------------------------------------
  static QString _toNominative(const QString &word, const QString &language = QStringLiteral("pl"));
  static QString _toTitleCase(const QString &text);
  static Name _splitExtractedPersonName(const QStringList &words, const QString &language);
  static QString _toNominativeFullName(const QString &name, const QString &language);
  static bool _isReservedName(const QString &word);
  static std::optional<Name> _extractLeadingFullName(const QString &text, const QString &language);
  static std::optional<std::pair<Name, Name>> _extractLeadingCouple(const QString &text, const QString &language);
  // The currency of a text: "PLN", "EUR", "USD", "GBP" or "CHF".
  static QString currencyOf(const QString &text, const QString &language);

  // ---- register rules ----------------------------------------------------
  using Place = std::optional<QString>;
  static void _parseBaptism(const QString &text, DictationFields &f, const QStringList &dates, const Place &place,
                            const QString &language);
  static void _parseMarriage(const QString &text, DictationFields &f, const QStringList &dates, const Place &place,
                             const QString &language);
  static void _parseFirstCommunion(const QString &text, DictationFields &f, const QStringList &dates,
                                   const Place &place, const QString &language);
  static void _parseConfirmation(const QString &text, DictationFields &f, const QStringList &dates,
                                 const Place &place, const QString &language);
  static void _parseFuneral(const QString &text, DictationFields &f, const QStringList &dates, const Place &place,
                            const QString &language);
  // The funeral's keys the general rules name: those a correction of the
  // funeral or of its cemetery asks for, its date's and its death place's;
  // and the model's prompt on the funeral (its main subject, its keys).
  struct FuneralKeys {
    QStringList corrected;
    QStringList cemetery;
    QString dateKey;
    QString deathPlaceKey;
    QString subject;
    QString prompt;
  };
  static const FuneralKeys &_funeralKeys();
  static void _parseMassIntention(const QString &text, DictationFields &f, const QStringList &dates,
                                  const QString &language);
  static void _parseOffering(const QString &text, DictationFields &f, const QStringList &dates,
                             const QString &language);
  static void _parsePerson(const QString &text, DictationFields &f, const QStringList &dates, const Place &place,
                           const QString &language);
  static void _parseFamily(const QString &text, DictationFields &f, const Place &place, const QString &language);

  // ---- model phase -------------------------------------------------------
  static QString _buildSystemPrompt(const QString &language, const QVariantMap &formSnapshot);
  static std::optional<QVariantMap> _extractJson(const QString &reply);
  static QStringList geminiCandidates(const QString &preferred);
  static QStringList openRouterCandidates(const QString &preferred);
};

// Field-map helpers shared by the rules.
namespace dictation {
bool present(const DictationFields &f, const QString &key);
QString text(const DictationFields &f, const QString &key);
void put(DictationFields &f, std::initializer_list<const char *> keys, const QVariant &value);
void putIfAbsent(DictationFields &f, std::initializer_list<const char *> keys, const QVariant &value);
// "d.m.yyyy"-like text as a calendar date, out-of-range parts carried over.
std::optional<QDate> parseDateCandidate(const QString &text);
}  // namespace dictation

}  // namespace sarvel
