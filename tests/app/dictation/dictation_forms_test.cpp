// Dictation into a form the register kit does not build: the offering form
// takes a dictated offering, keeps what was typed, replaces its proposed
// date, lights what it filled and one undo restores it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include "support/widget_input.h"

#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/offerings/presentation/widgets/offering_form_dialog.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"
#include "support/render_file.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

TEST(OfferingDictation, FillsTheFormFromADictatedOfferingAndUndoes) {
  // Declared before the form, so it is destroyed after it.
  platform::state::ProviderContainer container;
  OfferingFormDialog form(container, std::nullopt, {});
  form.resize(560, 520);
  form.show();
  // The object names are the contract with the dialog: findChild gives null when a name or widget
  // type does not match, and the checks below would then read through a null pointer.
  auto *amount = form.findChild<QLineEdit *>("offeringAmount");
  auto *donor = form.findChild<QLineEdit *>("offeringDonor");
  auto *description = form.findChild<QLineEdit *>("offeringDescription");
  auto *method = form.findChild<QComboBox *>("offeringMethod");
  auto *date = form.findChild<QLineEdit *>("offeringDate");
  // Typed before the snapshot is taken, so the undo at the end must bring back "Anna Lis" and not
  // an empty field.
  TestInput::keyClicks(donor, QStringLiteral("Anna Lis"));
  const QVariantMap before = form.formSnapshot();
  // Today comes from the application's own time source. Three days earlier differs from a date
  // proposed for today, so the check on the date field shows that it was really replaced.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  const QString day = today.addDays(-3).toString(QStringLiteral("dd.MM.yyyy"));
  const DictationFields f = DictationParserService::parseInstant(
      QStringLiteral("Ofiara 50 zł na remont dachu od Jana Kowalskiego, przelew, ") + day, "offering", "pl");
  form.applyDictatedFields(f);
  EXPECT_EQ(amount->text(), "50.00");
  EXPECT_EQ(description->text(), "remont dachu");
  EXPECT_EQ(donor->text(), "Anna Lis") << "typed text stays without a correction";
  // The spoken "przelew" selects the entry by its stored data, not by its visible, translated
  // text.
  EXPECT_EQ(method->currentData().toString(), "transfer");
  EXPECT_EQ(date->text(), day) << "the dictated day replaces the proposed one";
  // Exactly what the dictation wrote is lit; the donor kept its typed value and therefore stays
  // dark.
  for (const char *lit : {"amount", "description", "payment_method", "offering_date"})
    EXPECT_TRUE(form.highlight(lit)->isLit()) << lit;
  EXPECT_FALSE(form.highlight("donor_name")->isLit());
  const QString png = QCoreApplication::applicationDirPath() + QStringLiteral("/png/dictation");
  QDir().mkpath(png);
  EXPECT_TRUE(sarvel::test::saveWidgetRender(&form, png + QStringLiteral("/offering_dictated.png")));
  // A spoken correction replaces the typed donor.
  form.applyDictatedFields(DictationParserService::parseInstant(
      QStringLiteral("popraw imię i nazwisko: darczyńca Marek Nowak"), "offering", "pl"));
  EXPECT_EQ(donor->text(), "Marek Nowak");
  // Two dictations were applied by now. A single undo goes back to the state before the first,
  // including the donor that the correction replaced, and forgets the dictated fields.
  form.dictationControl()->undo();
  EXPECT_EQ(form.formSnapshot(), before);
  EXPECT_TRUE(form.dictatedFields().isEmpty());
  SarvelToast::dismiss();
}
