// The dictation's rule phase over texts of 100, 500 and 3,000 characters and
// over adversarial texts built to make the patterns backtrack: p50 and p95
// of the instant map per form type. Run build/bench/dictation_bench.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "features/dictation/domain/dictation_parser_service.h"

using namespace sarvel;

namespace {

QString repeatTo(const QString &unit, int size) {
  QString out;
  while (out.size() < size) out += unit;
  return out.left(size);
}

void measure(const char *name, const QString &text, const QString &type) {
  constexpr int runs = 200;
  std::vector<double> ms;
  ms.reserve(runs);
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    const DictationFields f = DictationParserService::parseInstant(text, type, QStringLiteral("pl"));
    ms.push_back(double(t.nsecsElapsed()) / 1e6);
    if (f.isEmpty() && !text.trimmed().isEmpty() && i == 0) std::printf("  (empty map)\n");
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-44s %-16s %5lld chars  p50 %7.3f ms  p95 %7.3f ms\n", name, qPrintable(type), qlonglong(text.size()),
              ms[runs / 2], ms[runs * 95 / 100]);
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString sentence = QStringLiteral(
      "Chrzest małego Kacpra Nowaka, syna Marka i Ewy z domu Wrona, chrzestni Kamil Nowak i Ewa Zielińska, "
      "urodzony 5.3.2024 w Krakowie, ochrzczony 12.5.2024, szafarz ks. Marek Lis, akt nr 15/2024. ");
  const QStringList types = {"baptism", "marriage", "funeral", "confirmation", "first_communion", "intention",
                             "offering", "parishioner", "family"};
  for (const int size : {100, 500, 3000})
    for (const QString &type : types)
      measure(qPrintable(QStringLiteral("dictation of %1 characters").arg(size)), repeatTo(sentence, size), type);
  // Long runs of capitalised words with no terminator, of letters without a
  // space, of spaces and of digits and separators: the shapes that make
  // nested quantifiers try every split.
  const std::vector<std::pair<const char *, QString>> adversarial = {
      {"3,000 characters of capitalised words", repeatTo(QStringLiteral("Ab "), 3000)},
      {"3,000 letters without a space", repeatTo(QStringLiteral("a"), 3000)},
      {"cue then 3,000 name words", QStringLiteral("pogrzeb ") + repeatTo(QStringLiteral("Ab "), 2992)},
      {"3,000 characters of spaces and cue words", repeatTo(QStringLiteral("urodzony   w   "), 3000)},
      {"3,000 characters of digits and dots", repeatTo(QStringLiteral("1.2."), 3000)},
      {"3,000 characters of 'od ' and commas", repeatTo(QStringLiteral("od a, "), 3000)},
  };
  for (const auto &[name, text] : adversarial)
    for (const QString &type : types) measure(name, text, type);
  return 0;
}
