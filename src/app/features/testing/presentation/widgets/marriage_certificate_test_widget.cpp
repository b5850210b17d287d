/*
 * Runs an operator-started save test: after a confirmation it builds a marriage with fixed names
 * and the typed certificate number, adds it through the marriage repository, and reads it back a
 * little later. testMarriageSave carries the first half and hands the new id to verifySavedData as
 * a detached task, so the two halves meet only through result_, error_ and the widgets. Every
 * change to those members is followed by redraw, which copies them to the screen. Both coroutines
 * can outlive the widget, so after each await they test a weak pointer to alive_ before touching a
 * member.
 */
#include "features/testing/presentation/widgets/marriage_certificate_test_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/providers/repository_providers.h"
#include "features/sacraments/marriages/marriage_providers.h"
#include "core/theme/app_theme.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The read-back waits this long after the save.
constexpr qint64 kMarriageVerifyDelayMs = 2000;

void line(const QString &text) { platform::system::printLine(QStringLiteral("[MarriageTest] ") + text); }

// The quotes make an empty number or stray spaces visible in the log and in the result box.
QString quoted(const QString &text) { return u'"' + text + u'"'; }

}  // namespace

// The container is kept by reference and read again in both coroutines, so it has to outlive this
// widget. The labels and fields are created without a parent; adding them to the column layout
// gives them to this widget, which then deletes them.
MarriageCertificateTestWidget::MarriageCertificateTestWidget(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("marriageCertificateTest"));
  auto *column = new QVBoxLayout(this);
  auto *title = new QLabel(QCoreApplication::translate("MarriageCertificateTestWidget", "Test numeru świadectwa małżeństwa"));
  title->setFont(appFont(17, 700));
  title->setStyleSheet(QStringLiteral("color: %1;").arg(currentTheme().scheme.primary.name()));
  column->addWidget(title);
  auto *intro = new QLabel(QCoreApplication::translate("MarriageCertificateTestWidget", "Wprowadź testowe dane i sprawdź czy numer świadectwa jest poprawnie zapisywany w bazie danych."));
  intro->setWordWrap(true);
  column->addWidget(intro);
  column->addWidget(new QLabel(QCoreApplication::translate("MarriageCertificateTestWidget", "Numer świadectwa")));
  field_ = new QLineEdit(QStringLiteral("TEST-12345"));
  field_->setObjectName(QStringLiteral("marriageTestNumber"));
  column->addWidget(field_);
  auto *hint = new QLabel(QCoreApplication::translate("MarriageCertificateTestWidget", "Wprowadź numer świadectwa do testu"));
  hint->setStyleSheet(QStringLiteral("color: #64748B;"));
  column->addWidget(hint);
  run_ = new QPushButton;
  run_->setObjectName(QStringLiteral("marriageTestRun"));
  run_->setProperty("role", QStringLiteral("filled"));
  // The handler holds a weak pointer, since a shared copy of alive_ would keep the flag in
  // existence and expired() would never become true after the widget is gone.
  std::weak_ptr<bool> alive = alive_;
  connect(run_, &QPushButton::clicked, this, [this, alive] {
    if (!alive.expired()) platform::state::detach(testMarriageSave(true));
  });
  column->addWidget(run_);
  resultBox_ = new QLabel;
  resultBox_->setObjectName(QStringLiteral("marriageTestResult"));
  resultBox_->setWordWrap(true);
  resultBox_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  resultBox_->setStyleSheet(QStringLiteral("color: #15803D; background: #F0FDF4; border-radius: 8px; padding: 8px;"
                                           " font-family: monospace; font-size: 12px;"));
  column->addWidget(resultBox_);
  errorBox_ = new QLabel;
  errorBox_->setObjectName(QStringLiteral("marriageTestError"));
  errorBox_->setWordWrap(true);
  errorBox_->setStyleSheet(QStringLiteral("color: #991B1B; background: #FEF2F2; border-radius: 8px; padding: 8px; font-weight: 700;"));
  column->addWidget(errorBox_);
  // The button has no caption yet and both boxes are still visible, so this first call sets the
  // idle look. It uses run_, resultBox_ and errorBox_ and must therefore come after all three
  // exist.
  redraw();
}

// The member alive_ is released right after this body, and as its sole owner it makes every weak
// copy held by a suspended coroutine expire.
MarriageCertificateTestWidget::~MarriageCertificateTestWidget() { *alive_ = false; }

// Derives the whole visible state from testing_, result_ and error_. An unset optional hides its
// box, while a set but empty text would still show it, so callers use reset() to clear a message.
void MarriageCertificateTestWidget::redraw() {
  run_->setEnabled(!testing_);
  run_->setText(testing_ ? QCoreApplication::translate("MarriageCertificateTestWidget", "Testowanie...") : QCoreApplication::translate("MarriageCertificateTestWidget", "Uruchom test"));
  resultBox_->setVisible(result_.has_value());
  resultBox_->setText(result_.value_or(QString()));
  errorBox_->setVisible(error_.has_value());
  errorBox_->setText(error_.value_or(QString()));
}

// Asks, saves and reports, then starts the read-back. A call made while testing_ is on returns at
// once. Each way out after testing_ is switched on turns it off again, unless the widget has gone,
// because otherwise the button would stay disabled.
QCoro::Task<> MarriageCertificateTestWidget::testMarriageSave(bool askFirst) {
  std::weak_ptr<bool> alive = alive_;
  if (testing_) co_return;
  if (askFirst) {
    // The test writes a real marriage that stays in the register.
    ConfirmDialogOptions options;
    options.message = QCoreApplication::translate("MarriageCertificateTestWidget", "Test zapisze w księdze małżeństw prawdziwy wpis testowy (Test Husband i Test Wife), "
                                     "który pozostanie w rejestrze do ręcznego usunięcia.");
    options.confirmText = QCoreApplication::translate("MarriageCertificateTestWidget", "Uruchom test");
    options.isDestructive = false;
    auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("MarriageCertificateTestWidget", "Zapis testowego małżeństwa"), options);
    const auto answer = co_await asking;
    // A dialog closed without an answer and a refusal both end here, before the previous result is
    // cleared.
    if (alive.expired() || !answer || !*answer) co_return;
  }
  testing_ = true;
  result_.reset();
  error_.reset();
  redraw();
  // Read once, so the log, the saved record and the report carry the same number even if the field
  // is edited during the save.
  const QString number = field_->text();
  line(QStringLiteral("🧪 STARTING MARRIAGE CERTIFICATE TEST"));
  line(QStringLiteral("📋 Certificate Number: ") + quoted(number));
  try {
    QString parishId;
    const auto setup = container_.read(parishSetupNotifierProvider);
    // The id is taken only when the setup has a value and that value has a parish configuration;
    // in the other cases it stays empty and the next check stops the test before anything is
    // written.
    if (setup.valueOrNull() && setup.valueOrNull()->parishConfiguration)
      parishId = setup.valueOrNull()->parishConfiguration->id();
    // Thrown to the handler at the end of this method, which shows the text in the error box and
    // enables the button again.
    if (parishId.isEmpty()) throw std::runtime_error("Exception: Brak ID parafii! Ukończ konfigurację parafii przed testem.");
    line(QStringLiteral("🏠 Parish ID: ") + quoted(parishId));
    // One reading serves the marriage date and both timestamps, so createdAt and updatedAt are
    // equal in the new record.
    const QDateTime now = platform::system::nowUtc().toLocalTime();
    Marriage marriage;
    marriage.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    marriage.parishId = parishId;
    marriage.husbandFirstName = QStringLiteral("Test");
    marriage.husbandLastName = QStringLiteral("Husband");
    marriage.wifeFirstName = QStringLiteral("Test");
    marriage.wifeLastName = QStringLiteral("Wife");
    marriage.marriageDate = now;
    marriage.marriagePlace = QStringLiteral("Test Location");
    marriage.certificateNumber = number;
    marriage.createdAt = now;
    marriage.updatedAt = now;
    marriage.isSynced = false;
    marriage.isDeleted = false;
    line(QStringLiteral("💍 Test marriage created with ID: ") + marriage.id);
    auto repository = container_.read(marriageRepositoryProvider);
    auto adding = repository->addMarriage(marriage);
    const auto added = co_await adding;
    if (alive.expired()) co_return;
    if (added.isFailure()) {
      // A refused save is reported as refused, not as saved.
      line(QStringLiteral("❌ SAVE REFUSED: ") + added.failure().message());
      error_ = QCoreApplication::translate("MarriageCertificateTestWidget", "Zapis odrzucony: %1").arg(added.failure().message());
      testing_ = false;
      redraw();
      co_return;
    }
    line(QStringLiteral("✅ SAVE SUCCESSFUL"));
    // Both values go into one arg() call, which fills the places in a single pass; a typed number
    // that itself contains %1 or %2 is then shown as typed.
    result_ = QCoreApplication::translate("MarriageCertificateTestWidget", "✅ Małżeństwo zapisane pomyślnie!\nID: %1\nNumer świadectwa: %2").arg(marriage.id, quoted(number)) +
              u'\n';
    // Switched off before the read-back starts, so the button is usable again during the delay.
    testing_ = false;
    redraw();
    platform::state::detach(verifySavedData(marriage.id));
  } catch (const std::exception &e) {
    // The exception may have surfaced from the awaited save, when the widget is already gone.
    if (alive.expired()) co_return;
    line(QStringLiteral("💥 UNEXPECTED ERROR: ") + QString::fromUtf8(e.what()));
    line(QStringLiteral("📄 Stack trace: "));
    error_ = QCoreApplication::translate("MarriageCertificateTestWidget", "Nieoczekiwany błąd: %1").arg(QString::fromUtf8(e.what()));
    testing_ = false;
    redraw();
  }
}

// Takes the id by value, so the coroutine frame owns a copy after the caller's marriage has been
// destroyed. A failed read sets error_ and leaves result_ alone, so the report of the successful
// save stays visible beside the error.
QCoro::Task<> MarriageCertificateTestWidget::verifySavedData(QString id) {
  std::weak_ptr<bool> alive = alive_;
  line(QStringLiteral("🔍 VERIFYING SAVED DATA FOR ID: ") + id);
  co_await platform::system::delay(kMarriageVerifyDelayMs);
  if (alive.expired()) co_return;
  try {
    auto repository = container_.read(marriageRepositoryProvider);
    auto reading = repository->getMarriage(id);
    const auto result = co_await reading;
    if (alive.expired()) co_return;
    if (result.isFailure()) {
      line(QStringLiteral("❌ VERIFICATION FAILED: ") + result.failure().message());
      error_ = QCoreApplication::translate("MarriageCertificateTestWidget", "Błąd weryfikacji: %1").arg(result.failure().message());
      redraw();
      co_return;
    }
    const QString stored = result.value().certificateNumber;
    line(QStringLiteral("🔍 VERIFICATION COMPLETED"));
    line(QStringLiteral("📋 Saved Certificate Number: ") + quoted(stored));
    // Compared with what the field holds at this moment, after the delay, not with the number that
    // was sent.
    const bool same = stored == field_->text();
    // Appends to the save report. That text ends in one line break and two more are added here,
    // which leaves two blank lines between the parts. A new run started during the delay may have
    // reset result_, and then the text starts from empty.
    result_ = result_.value_or(QString()) + QStringLiteral("\n\n") +
              (same ? QCoreApplication::translate("MarriageCertificateTestWidget", "🔍 WERYFIKACJA ZAKOŃCZONA: ✅ WSZYSTKO SIĘ ZGADZA\nNumer świadectwa: ✅ %1")
                    : QCoreApplication::translate("MarriageCertificateTestWidget", "🔍 WERYFIKACJA ZAKOŃCZONA: ❌ NIEZGODNOŚCI\nNumer świadectwa: ❌ %1"))
                  .arg(quoted(stored));
    redraw();
  } catch (const std::exception &e) {
    if (alive.expired()) co_return;
    line(QStringLiteral("💥 VERIFICATION ERROR: ") + QString::fromUtf8(e.what()));
    error_ = QCoreApplication::translate("MarriageCertificateTestWidget", "Błąd podczas weryfikacji: %1").arg(QString::fromUtf8(e.what()));
    redraw();
  }
}

}  // namespace sarvel
