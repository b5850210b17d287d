#pragma once

// Records, a parish and readers shared by the certificate tests: every one
// of the fourteen documents made from one record of its register.

#include <QBuffer>
#include <QPdfDocument>
#include <QRegularExpression>
#include <functional>
#include <vector>

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/domain/first_communion_print_data.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel::test {

inline ParishConfiguration certificateParish() {
  return ParishConfiguration({.id = QStringLiteral("p1"),
                              .name = QStringLiteral("Parafia św. Józefa"),
                              .addressStreet = QStringLiteral("ul. Długa 1"),
                              .addressCity = QStringLiteral("Kraków"),
                              .addressPostalCode = QStringLiteral("30-001"),
                              .phoneNumber = QStringLiteral("12 345 67 89"),
                              .email = QStringLiteral("parafia@example.org")});
}

inline QDateTime certificateDay(int y, int m, int d, int h = 0, int min = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min));
}

// Every text of the record is `text(name)`, so that a test can make them long.
inline Baptism certificateBaptism(const std::function<QString(const QString &)> &text = {}) {
  const auto t = [&text](const char *v) { return text ? text(QString::fromUtf8(v)) : QString::fromUtf8(v); };
  BaptismFields f;
  f.id = QStringLiteral("b1");
  f.parishId = QStringLiteral("p1");
  f.baptismNumber = QStringLiteral("12/2024");
  f.baptizedFirstName = t("Zofia Łucja");
  f.baptizedLastName = t("Wróblewska");
  f.baptismDate = certificateDay(2024, 5, 12, 11, 30);
  f.birthDate = certificateDay(2024, 2, 3);
  f.birthPlace = t("Kościół Mariacki");
  f.priestEntries = t("Bierzmowana w parafii Ducha Świętego");
  // The office's own remark, which no certificate prints.
  f.notes = t("Zadzwonić w sobotę po godzinie 10");
  f.father = Parent(t("Tomasz"), t("Wróblewski"), std::nullopt, 35, t("rzymskokatolickie"), t("ul. Lipowa 4, Kraków"));
  f.mother = Parent(t("Ewa"), t("Wróblewska"), t("Nowak"), 33, t("rzymskokatolickie"), t("ul. Polna 9, Kraków"));
  f.godfather = Godparent(t("Piotr"), t("Zięba"), 40, t("rzymskokatolickie"), t("ul. Krótka 2, Wieliczka"));
  f.godmother = Godparent(t("Anna"), t("Żak"), 29, t("rzymskokatolickie"), t("os. Zielone 7, Kraków"));
  return Baptism(f);
}

inline Marriage certificateMarriage(const std::function<QString(const QString &)> &text = {}) {
  const auto t = [&text](const char *v) { return text ? text(QString::fromUtf8(v)) : QString::fromUtf8(v); };
  Marriage m;
  m.id = QStringLiteral("m1");
  m.certificateNumber = QStringLiteral("MRG-014/2024");
  m.husbandFirstName = t("Marek");
  m.husbandLastName = t("Dąbrowski");
  m.husbandBirthDate = certificateDay(1994, 7, 1);
  m.husbandBirthPlace = t("Tarnów");
  m.wifeFirstName = t("Joanna");
  m.wifeLastName = t("Kołodziej");
  m.wifeReligion = t("rzymskokatolickie");
  m.wifeBirthPlace = t("Nowy Sącz");
  m.marriageDate = certificateDay(2024, 6, 15);
  m.priestPerforming = t("ks. Jan Wiśniewski");
  m.husbandWitnessName = t("Adam Król");
  m.wifeWitnessName = t("Ewa Sowa");
  m.notes = t("Dyspensa od zapowiedzi");
  return m;
}

inline Confirmation certificateConfirmation(const std::function<QString(const QString &)> &text = {}) {
  const auto t = [&text](const char *v) { return text ? text(QString::fromUtf8(v)) : QString::fromUtf8(v); };
  Confirmation c;
  c.id = QStringLiteral("c1");
  // A number without its year, and the book, page and entry the register keeps.
  c.certificateNumber = QStringLiteral("31");
  c.bookNumber = QStringLiteral("III");
  c.pageNumber = QStringLiteral("45");
  c.entryNumberInBook = QStringLiteral("12");
  c.firstName = t("Kacper");
  c.lastName = t("Gąsior");
  c.confirmationName = t("Franciszek");
  c.dateOfConfirmation = certificateDay(2024, 4, 20);
  c.givenBy = t("bp Damian Muskus");
  c.witness = t("Łukasz Gąsior");
  c.witnessOriginParish = t("Parafia św. Floriana");
  c.notes = t("Świadek z innej parafii");
  return c;
}

inline Funeral certificateFuneral(const std::function<QString(const QString &)> &text = {}) {
  const auto t = [&text](const char *v) { return text ? text(QString::fromUtf8(v)) : QString::fromUtf8(v); };
  Funeral f;
  f.id = QStringLiteral("f1");
  f.funeralActNumber = QStringLiteral("F-9/2024");
  f.deceasedFirstName = t("Stanisław");
  f.deceasedLastName = t("Żuraw");
  f.birthDate = certificateDay(1940, 1, 9);
  f.birthPlace = t("Bochnia");
  f.deathDate = certificateDay(2024, 3, 2);
  f.deathPlace = t("Kraków");
  f.funeralDate = certificateDay(2024, 3, 6, 12);
  f.burialPlace = t("Cmentarz Rakowicki");
  f.priestPerforming = t("ks. Paweł Nowicki");
  f.notes = t("Opatrzony sakramentami");
  return f;
}

inline FirstCommunionData certificateCommunion(const std::function<QString(const QString &)> &text = {}) {
  const auto t = [&text](const char *v) { return text ? text(QString::fromUtf8(v)) : QString::fromUtf8(v); };
  return {t("Maja Szczęsna"), certificateDay(2024, 5, 12), t("Parafia św. Józefa"), t("ks. Jan Wiśniewski"),
          t("Parafia Bożego Ciała"), QDate(2016, 9, 4)};
}

inline FirstCommunionConsentData certificateCommunionConsent(const std::function<QString(const QString &)> &text = {}) {
  const auto t = [&text](const char *v) { return text ? text(QString::fromUtf8(v)) : QString::fromUtf8(v); };
  return {t("Maja Szczęsna"),         QDate(2016, 8, 1),   t("Kraków"),  t("Jerzy Szczęsny"),
          t("Alicja Szczęsna"),       t("ul. Wesoła 5, Kraków"),  QDate(2016, 9, 4),
          t("Parafia Bożego Ciała"), t("45/2016"),                 t("Parafia św. Anny w Gdańsku")};
}

// One document of the fourteen: its name, what it must show, and how it is made.
struct CertificateCase {
  QString name;
  QString latinTitle;
  QString polishTitle;
  // A text of the record the document prints.
  QString recordText;
  // How the document names the act (empty: it names none, being no copy of an act).
  QString act;
  // The page size the catalogue names, in points.
  QSizeF pageSize;
  int pages = 1;
  std::function<GeneratedDocument(const DocumentContext &, const std::function<QString(const QString &)> &)> make;
  // The languages the document's own texts are written in (empty: all five);
  // in the others only its header, signature and footer follow the language.
  QStringList ownLanguages = {};
};

std::vector<CertificateCase> certificateCases(const ParishConfiguration &parish = certificateParish());

inline DocumentContext certificateContext(const QString &language) {
  DocumentContext c;
  c.language = language;
  c.issued = QDate(2024, 7, 1);
  return c;
}

struct CertificateReader {
  QByteArray bytes;
  QBuffer buffer;
  QPdfDocument document;
  explicit CertificateReader(QByteArray b) : bytes(std::move(b)) {
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    document.load(&buffer);
  }
  QString text() {
    QString all;
    for (int i = 0; i < document.pageCount(); ++i) all += document.getAllText(i).text() + QLatin1Char('\n');
    return all;
  }
};

// Without any white space, so that letter-spaced titles and wrapped lines compare.
inline QString certificateSqueezed(QString s) {
  // The reader marks a word broken after its hyphen with U+FFFE.
  s.remove(QRegularExpression(QStringLiteral("[\\s\\-\\x{FFFE}]+")));
  return s;
}

}  // namespace sarvel::test
