#pragma once

// The preview half of the drafting workspace: the hub's draft as the e-mail
// parishioners receive, in a desktop, phone or A4 width and a liturgical
// colour theme, with manual editing, the notice-board PDF, the pulpit copy,
// the web-site embed code, the donation form preview and the send.

#include <QDate>
#include <QWidget>

#include "features/marketing/domain/entities/marketing_campaign.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace sarvel {

class LiquidHoverExpandButton;

enum class CanvaViewMode { desktop, mobile, printA4 };

class MarketingCanvaPreview : public QWidget {
  Q_OBJECT
 public:
  explicit MarketingCanvaPreview(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  static int cardWidth(CanvaViewMode mode);
  static QString issueDate(const QDate &date);  // "Wydanie: 5.3.2025 r."
  static QString embedCodeText();
  // The A4 notice-board printout of the bulletin.
  static QByteArray noticeBoardPdf(const QString &parishName, const MarketingCampaign &draft, const QDate &date);
  // Raised over goal (0 and 10000 when absent), kept within 0..1; a goal of 0 gives 0.
  static double progressOf(const MarketingCampaign &draft);

  void setViewMode(CanvaViewMode mode);
  void setTheme(LiturgicalTheme theme);
  CanvaViewMode viewMode() const { return viewMode_; }
  LiturgicalTheme theme() const { return theme_; }
  bool isEditing() const { return isEditing_; }
  QWidget *previewCard() const { return card_; }

 private:
  void refresh();
  void toggleEditing();
  void handleSend();
  void copyForPulpit();
  void showPrintNoticeDialog();
  void showEmbedCodeModal();
  void showOfferingPreviewDialog(std::optional<int> amount);
  void rebuildCard(const struct MarketingHubState &state);

  platform::state::WidgetRef ref_;
  bool isEditing_ = false;
  QLineEdit *subjectField_ = nullptr;
  QPlainTextEdit *contentField_ = nullptr;
  LiturgicalTheme theme_ = LiturgicalTheme::classic;
  CanvaViewMode viewMode_ = CanvaViewMode::desktop;
  QWidget *card_ = nullptr;
  QVBoxLayout *cardLayout_ = nullptr;
  QList<QPushButton *> modeButtons_;
  QPushButton *themeChip_ = nullptr;
  QPushButton *editToggle_ = nullptr;
  LiquidHoverExpandButton *sendButton_ = nullptr;
  QLabel *eyeIcon_ = nullptr;
};

}  // namespace sarvel
