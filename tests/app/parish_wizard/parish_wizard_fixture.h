/*
 * Gives wizard tests a started account, a claim service with scripted answers and helpers that
 * find widgets, close windows and save renders. SetUp installs an offline client; a test then
 * calls startWizardAccount() and seeds its rows before building widgets. The client, image picker
 * and mass form opener are set through global or static setters, so TearDown resets them for the
 * next test.
 */
#pragma once

// A signed-in account of its own over a real local database, with the
// wizard's outside hooks (image picker, mass form, claim check) in the
// test's hand.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include "support/widget_input.h"

#include "app/parish_data/parish_data_fixture.h"
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/providers/supabase_provider.h"
#include "core/parish/parish_asset_service.h"
#include "features/parish_setup/data/services/parish_claim_service.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/widgets/steps/masses_step.h"
#include "core/parish/providers/parish_image_store.h"
#include "support/render_file.h"

namespace sarvel::test {

class WizardClaims : public ParishClaimService {
 public:
  WizardClaims() : ParishClaimService(nullptr) {}
  // Answers with whatever `next` holds when the call runs, so a test sets it beforehand. Only the
  // name is recorded; the other two arguments are ignored.
  QCoro::Task<ParishClaimStatus> checkClaimStatus(QString name, QString, QString) override {
    asked << name;
    co_return ParishClaimStatus(next);
  }
  ParishClaimStatus next;
  QStringList asked;
};

inline const User kWizardUser{"wizard-user", "kancelaria@parafia.example", ""};

struct ParishWizardFixture : ParishLogicFixture {
  std::shared_ptr<platform::backend::SupabaseClient> client;
  std::shared_ptr<WizardClaims> claims = std::make_shared<WizardClaims>();
  TempDir files;
  int massFormsOpened = 0;

  void SetUp() override {
    ParishLogicFixture::SetUp();
    client = offlineClient(kWizardUser.id);
    setSupabaseClient(client);
  }
  void TearDown() override {
    // The opener installed by massFormAdds() holds a raw pointer to this fixture and must not
    // outlive it. Windows are closed before the base is torn down, and the client is removed only
    // after that.
    setParishImagePicker(nullptr);
    MassesStep::setMassFormOpener(nullptr);
    ParishAssetService::clearMemoryCache();
    closeStrayWindows();
    ParishLogicFixture::TearDown();
    setSupabaseClient(nullptr);
  }
  void startWizardAccount() {
    // The provider receives the base type, while the fixture keeps the same object as WizardClaims
    // to script and inspect it.
    start(kWizardUser, {parishClaimServiceProvider.overrideWithValue(std::static_pointer_cast<ParishClaimService>(claims))});
  }

  // A PNG of the given size in the test's folder.
  QString imageFile(const QString &name, int w = 64, int h = 48, QColor colour = Qt::darkBlue) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = files.path() + u'/' + name;
    image.save(path, "PNG");
    return path;
  }

  // The mass form stands in as a row written by the masses subsystem's own dialog.
  void massFormAdds(const QString &id, const QString &time, const QString &days, bool enabled = true) {
    auto *self = this;
    // The parish is read when the form opens, so a configuration must be loaded by then. The
    // captures live in the lambda and not in the coroutine's frame; a co_await added before their
    // last use would depend on the opener staying installed.
    MassesStep::setMassFormOpener([self, id, time, days, enabled](QWidget *, std::optional<QString>) -> QCoro::Task<bool> {
      ++self->massFormsOpened;
      const QString parish = self->container->read(parishConfigurationProvider)->id();
      insertRow(*self->db(), "mass_schedules",
                {{"id", id}, {"parish_id", parish}, {"time", time}, {"days_of_week", days},
                 {"valid_from", qint64(1767225600)}, {"is_enabled", qint64(enabled ? 1 : 0)},
                 {"created_at", qint64(1767225600)}, {"updated_at", qint64(1767225600)}});
      co_return true;
    });
  }

  template <typename T = QWidget>
  static T *anyWidget(const QString &name) {
    // Searches every window, so dialogs outside the page are found too. dynamic_cast also works
    // for widget classes without a meta-object of their own.
    for (QWidget *w : QApplication::allWidgets())
      if (w->objectName() == name && w->isVisible())
        if (auto *t = dynamic_cast<T *>(w)) return t;
    return nullptr;
  }
  static QPushButton *buttonWithText(const QString &text) {
    // The text must match whole: "Zapisz" does not find "Zapisz zmiany".
    for (QWidget *w : QApplication::allWidgets())
      if (auto *b = qobject_cast<QPushButton *>(w); b && b->isVisible() && b->text() == text) return b;
    return nullptr;
  }
  static void closeStrayWindows() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    // The condition never holds, so events run for the full 50 ms and deletions deferred by the
    // closing can take place.
    processEventsUntil([] { return false; }, 50);
  }
  static void look(QWidget *w, const QString &name) {
    saveWidgetRender(w, QStringLiteral("/tmp/parish_wizard_") + name + QStringLiteral(".png"));
  }
  bool settle(int ms = 150) { return processEventsUntil([] { return false; }, ms); }
};

}  // namespace sarvel::test
