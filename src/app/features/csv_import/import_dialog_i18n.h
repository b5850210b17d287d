#pragma once

// Every text of the CSV import screens and of the import run, in the
// catalogue of the locale's language code; Polish for a code without one.

#include <QLocale>
#include <QString>

#include "core/domain/import_record.h"

namespace sarvel {

class ImportDialogI18n {
 public:
  // The lower-case language code of a locale ("pl", "en", ...).
  static QString langOf(const QLocale &locale);

  // The register name passed to the import run, in the language.
  static QString localizeEntityLang(const QString &lang, const QString &entity);

  static QString summaryTitle(const QString &lang);
  static QString registerLabel(const QString &lang, const QString &entity);
  static QString importedLabel(const QString &lang);
  static QString duplicatesLabel(const QString &lang);
  static QString errorsLabel(const QString &lang);
  static QString skippedLabel(const QString &lang);
  // Why a record of the file was not stored; none for a record that was.
  static QString skippedReason(const QString &lang, const ImportedRecord &record);
  static QString errorRowsTitle(const QString &lang);
  static QString moreErrorRows(const QString &lang, int count);
  static QString duplicatesDetected(const QString &lang, int duplicates);
  static QString duplicatesDesc1(const QString &lang, int inserted, int duplicates);
  static QString duplicatesDesc2(const QString &lang);
  static QString keepExistingButton(const QString &lang);
  static QString overwriteButton(const QString &lang);
  static QString successAll(const QString &lang, int inserted);
  // Said instead when some of the file's rows were not read.
  static QString notAllImported(const QString &l);
  static QString closeButton(const QString &lang);
  static QString importProgressTitle(const QString &lang, const QString &entity);
  static QString readingFile(const QString &lang);
  static QString analyzing(const QString &lang);
  static QString inserting(const QString &lang);
  static QString finalizing(const QString &lang);
  static QString recordCounter(const QString &lang, int processed, int total);
  static QString doNotClose(const QString &lang);
  static QString savingProgress(const QString &lang, int saved, int total, int percent);
  static QString processingComplete(const QString &lang, int percent);
  static QString updatedDuplicatesSuccess(const QString &lang, int updated);
  static QString duplicatesUpdateError(const QString &lang, const QString &error);
};

}  // namespace sarvel
