/*
 * Builds a diagnostic page and fills it in the background. The constructor lays out the widgets
 * with placeholder texts and ends by starting load(), which gets the client and address from the
 * shared holder, pings the service and then asks for its description, writing each answer into the
 * page as it arrives. That work is a coroutine that can outlive the page, so the page pointer is
 * checked again before widgets are touched after a wait. A description that fails leaves a failure
 * name where the table would be. The trial button opens the upload sheet and does not depend on
 * these results.
 */
#include "features/ocr/presentation/pages/ocr_test_page.h"
#include "features/ocr/presentation/widgets/ocr_upload_sheet.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "features/ocr/data/record_scan_service.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/data/models/ocr_models.h"
#include "features/ocr/presentation/providers/ocr_providers.h"
#include "platform/backend/backend_error.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Hands back two things: the frame, which the caller places in its own layout, and through body
// the column under the heading, which the caller fills. Body must not be null, as it is written
// without a check.
QFrame *ocrSection(QWidget *parent, const QString &title, QVBoxLayout **body) {
  auto *frame = new QFrame(parent);
  frame->setObjectName(QStringLiteral("ocrSection"));
  // The selector names the object because QLabel is itself a QFrame; a plain QFrame rule would
  // draw the border around the heading and every label inside too.
  frame->setStyleSheet(QStringLiteral("QFrame#ocrSection { border: 1px solid #d8d2c4; border-radius: 12px; background: #fffdf8; }"));
  auto *column = new QVBoxLayout(frame);
  column->setContentsMargins(16, 12, 16, 14);
  auto *heading = new QLabel(title, frame);
  heading->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 15px; color: #1f2a44;"));
  column->addWidget(heading);
  *body = column;
  return frame;
}

}  // namespace

// Rethrows the stored exception so that the catch clauses can sort it by type. Whatever is neither
// a timeout nor an HTTP error counts as a network failure, including a reply whose fields could
// not be read. The pointer must hold an exception.
QString OcrTestPage::failureName(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::backend::TimeoutError &) {
    return QStringLiteral("OcrTimeoutFailure");
  } catch (const OcrHttpException &) {
    return QStringLiteral("OcrServerFailure");
  } catch (...) {
    return QStringLiteral("OcrNetworkFailure");
  }
}

OcrTestPage::OcrTestPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("ocrTestPage"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 20);
  column->setSpacing(14);
  auto *title = new QLabel(QCoreApplication::translate("OcrTestPage", "Sprawdź odczytywanie zdjęć"), this);
  title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700; color: #1f2a44;"));
  column->addWidget(title);

  QVBoxLayout *statusBody = nullptr;
  column->addWidget(ocrSection(this, QCoreApplication::translate("OcrTestPage", "Status serwisu"), &statusBody));
  status_ = new QLabel(QCoreApplication::translate("OcrTestPage", "Sprawdzanie..."), this);
  status_->setObjectName(QStringLiteral("ocrStatus"));
  statusBody->addWidget(status_);
  endpoint_ = new QLabel(this);
  endpoint_->setObjectName(QStringLiteral("ocrEndpoint"));
  endpoint_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  statusBody->addWidget(endpoint_);

  QVBoxLayout *configBody = nullptr;
  column->addWidget(ocrSection(this, QCoreApplication::translate("OcrTestPage", "Konfiguracja"), &configBody));
  // Kept as a member because load() adds the table to this column later, below the hidden error
  // label.
  config_ = configBody;
  configError_ = new QLabel(this);
  configError_->setObjectName(QStringLiteral("ocrConfigError"));
  configError_->setStyleSheet(QStringLiteral("color: #a4262c;"));
  configError_->hide();
  config_->addWidget(configError_);

  auto *pick = new QPushButton(QCoreApplication::translate("OcrTestPage", "Wybierz zdjęcie do odczytania"), this);
  pick->setObjectName(QStringLiteral("ocrTestPick"));
  connect(pick, &QPushButton::clicked, this, &OcrTestPage::tryPhoto);
  column->addWidget(pick, 0, Qt::AlignLeft);
  column->addStretch(1);
  // Stays last: a QCoro task runs at once up to its first real wait, so with a client already
  // resolved it can reach the labels before this constructor returns.
  load();
}

void OcrTestPage::load() {
  // The lambda captures nothing and takes the page and holder as parameters, since parameters are
  // copied into the coroutine frame while captures would die with the temporary lambda. The holder
  // and client therefore stay alive through the waits even when the page is closed.
  platform::state::detach([](QPointer<OcrTestPage> self, std::shared_ptr<OcrClientHolder> holder) -> QCoro::Task<> {
    auto loading = holder->client();
    const std::shared_ptr<OcrRemoteDataSource> client = co_await loading;
    auto resolving = holder->activeUrl();
    const QString url = co_await resolving;
    if (!self) co_return;
    // The cast gives null for another implementation of the data source, and the page then shows
    // the server text with the address.
    auto *impl = dynamic_cast<OcrRemoteDataSourceImpl *>(client.get());
    self->endpoint_->setText(impl && impl->isVisionMode()
                                 ? QCoreApplication::translate("OcrTestPage", "Odczyt: wbudowany silnik wizyjny (Gemini / OpenRouter)")
                                 : QCoreApplication::translate("OcrTestPage", "Odczyt: serwer OCR %1").arg(url));
    auto pinging = client->ping();
    const bool healthy = co_await pinging;
    if (!self) co_return;
    self->status_->setText(QStringLiteral("<span style='color:%1; font-size:16px'>●</span> %2")
                               .arg(healthy ? QStringLiteral("#2e7d32") : QStringLiteral("#a4262c"),
                                    healthy ? QCoreApplication::translate("OcrTestPage", "Online") : QCoreApplication::translate("OcrTestPage", "Offline")));
    // An offline ping does not stop here: the description is still requested, and its failure
    // decides the name shown under the configuration heading.
    std::optional<OcrServiceInfo> info;
    std::exception_ptr failure;
    try {
      auto describing = client->getServiceInfo();
      const Json body = co_await describing;
      info = OcrServiceInfo::fromJson(body);
    } catch (...) {
      // The exception is only stored, so that the check for a closed page below covers success and
      // failure alike before any label is touched.
      failure = std::current_exception();
    }
    if (!self) co_return;
    if (!info) {
      self->configError_->setText(failureName(failure));
      self->configError_->show();
      co_return;
    }
    // No wait follows from here on, so the page cannot vanish between creating this parentless
    // layout and handing it to the column, which takes ownership.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    // The labels are also the source of the object names below, so rewording one renames its value
    // widget. Sizes in bytes are shown in units of 1024 × 1024 with one decimal: 10485760 becomes
    // "10.0 MB".
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("Backend"), info->backend},
        {QStringLiteral("Model"), info->modelName},
        {QStringLiteral("Base size"), QString::number(info->baseSize)},
        {QStringLiteral("Image size"), QString::number(info->imageSize)},
        {QStringLiteral("Crop mode"), info->cropMode ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("Max length"), QString::number(info->maxLength)},
        {QStringLiteral("N-gram window"), QString::number(info->ngramWindow)},
        {QStringLiteral("Max upload"), QString::number(double(info->maxUploadBytes) / 1024.0 / 1024.0, 'f', 1) +
                                           QStringLiteral(" MB")},
        {QStringLiteral("Max concurrent"), QString::number(info->maxConcurrentJobs)},
    };
    int row = 0;
    for (const auto &[label, value] : rows) {
      auto *l = new QLabel(label, self);
      l->setFixedWidth(140);
      auto *v = new QLabel(value, self);
      // Only spaces are dropped: "Max length" gives ocrConfig_Maxlength, while "N-gram window"
      // keeps its hyphen and gives ocrConfig_N-gramwindow.
      v->setObjectName(QStringLiteral("ocrConfig_") + QString(label).remove(QLatin1Char(' ')));
      v->setStyleSheet(QStringLiteral("font-weight: 500;"));
      grid->addWidget(l, row, 0);
      grid->addWidget(v, row, 1);
      ++row;
    }
    self->config_->addLayout(grid);
  }(QPointer<OcrTestPage>(this), container_.read(ocrRemoteDataSourceProvider)));
}

void OcrTestPage::tryPhoto() {
  // The upload sheet recognises a photo for a chosen register and shows what was read.
  platform::state::detach(OcrUploadSheet::show(this, container_));
}

}  // namespace sarvel
