// The CSV file every register writes from its description: the template is
// made of the fields' samples, and what a file gives back writes the same
// file again.

#include <gtest/gtest.h>

#include "core/utils/csv_codec.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_csv_datasource.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/marriages/data/datasources/marriage_csv_datasource.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"

using namespace sarvel;

namespace {

struct ConfirmationFile {
  using Source = ConfirmationCsvDataSource;
  using Kind = ConfirmationKind;
  static QString text(const std::vector<Confirmation> &r) { return Source::buildCsv(r); }
};
struct FirstCommunionFile {
  using Source = FirstCommunionCsvDataSource;
  using Kind = FirstCommunionKind;
  static QString text(const std::vector<FirstCommunion> &r) { return Source::buildCsv(r); }
};
struct MarriageFile {
  using Source = MarriageCsvDataSource;
  using Kind = MarriageKind;
  static QString text(const std::vector<Marriage> &r) { return Source::buildCsvString(r); }
};

template <typename F>
class RegisterCsvFileTest : public ::testing::Test {};
using CsvKinds = ::testing::Types<ConfirmationFile, FirstCommunionFile, MarriageFile>;
TYPED_TEST_SUITE(RegisterCsvFileTest, CsvKinds);

// Each header's cells in the template are its field's samples, in order.
TYPED_TEST(RegisterCsvFileTest, TheTemplateRowsAreTheFieldsSamples) {
  using Source = typename TypeParam::Source;
  const CsvRows rows = CsvCodec::parse(Source::generateEmptyTemplate());
  ASSERT_EQ(rows.size(), 3) << "the header row and two sample rows";
  EXPECT_EQ(rows[0], Source::headers());
  int sampled = 0;
  for (const auto &field : TypeParam::Kind::fields().fields) {
    const qsizetype column = rows[0].indexOf(field.presentation.csvHeader);
    if (field.presentation.csvSamples.isEmpty() || column < 0) continue;
    ++sampled;
    for (int row = 1; row <= 2; ++row)
      EXPECT_EQ(rows[row][column], field.presentation.csvSamples.value(row - 1)) << field.name << " in row " << row;
  }
  EXPECT_EQ(sampled, Source::headers().size() - 2) << "every column but the identity has samples";
}

// What the template gives back, written out and read again, writes the same
// file: every column is written in a form its reader takes.
TYPED_TEST(RegisterCsvFileTest, AFileReadBackWritesTheSameFileAgain) {
  using Source = typename TypeParam::Source;
  const auto first = Source::parseCsvString(Source::generateEmptyTemplate(), QStringLiteral("p1"));
  ASSERT_EQ(first.size(), 2u);
  const QString written = TypeParam::text(first);
  const auto second = Source::parseCsvString(written, QStringLiteral("p1"));
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(TypeParam::text(second), written);
  for (const auto &r : second) {
    EXPECT_EQ(r.parishId, QStringLiteral("p1"));
    EXPECT_FALSE(r.isDeleted);
    EXPECT_EQ(r.createdAt, r.updatedAt) << "a new record";
  }
}

}  // namespace
