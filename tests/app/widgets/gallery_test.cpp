// Renders every shared widget and dialog, light and dark, to PNG files in
// the build folder ("widget_renders") for a look.

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/error/form_error_state.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/forms/app_dropdown.h"
#include "core/widgets/forms/form_error_display.h"
#include "core/widgets/forms/form_status_widgets.h"
#include "core/widgets/visuals/ihs_icon.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/lists/list_states.h"
#include "core/widgets/visuals/parish_logo_widget.h"
#include "core/widgets/pages/parish_placeholder.h"
#include "core/widgets/lists/records_selection_widgets.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/feedback/shimmer_loading.h"
#include "core/widgets/motion/tap_scale.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/forms/validated_dropdown_field.h"
#include "core/widgets/forms/validated_religion_select_field.h"
#include "core/widgets/forms/validated_text_field.h"
#include "widgets_test_util.h"
#include "support/render_file.h"

namespace sarvel {
namespace {

// Each test fills the widget made by page(), then render() shows it, moves the virtual clock on
// and saves the picture. The bool parameter picks both the theme and the suffix of the file name,
// so each test leaves a light and a dark image. No test compares pixels: a changed layout still
// passes and has to be noticed by eye. page() must run before render(), because both work on the
// fixture's single page_. Form state reaches the widgets through the fixture's container, which is
// the global one while the test runs.
const QByteArray kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><circle cx='20' cy='20' r='18' fill='#7B1E2B'/>"
    "<path d='M20 8v24M12 16h16' stroke='white' stroke-width='3'/></svg>";

class GalleryTest : public ::testing::TestWithParam<bool> {
 protected:
  // theme_ is built in the initialiser list, ahead of the body, so currentTheme() is read only
  // after the parameter has been applied. Palette and style sheet then come from that same theme.
  GalleryTest() : theme_(GetParam()) {
    const AppTheme &t = currentTheme();
    qApp->setPalette(paletteFor(t));
    qApp->setStyleSheet(styleSheetFor(t));
    platform::state::ProviderContainer::setGlobal(&container_);
  }
  // Palette, style sheet and global container outlive a single test, so they are reset here;
  // otherwise the next test in the process would start with this one's look and a pointer to a
  // destroyed container.
  ~GalleryTest() override {
    platform::state::ProviderContainer::setGlobal(nullptr);
    qApp->setStyleSheet(QString());
    qApp->setPalette(QPalette());
  }
  // The fixture keeps ownership of the returned widget. A second call deletes the previous page
  // along with its children, so pointers into it must not be kept.
  QWidget *page(int w, int h) {
    page_ = std::make_unique<QWidget>();
    page_->setObjectName("galleryPage");
    page_->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector limits the background to the page itself; a rule without a
    // selector would also be inherited by the widgets placed on it.
    page_->setStyleSheet(QStringLiteral("QWidget#galleryPage { background: %1; }").arg(cssColor(currentTheme().scaffoldBackground)));
    page_->resize(w, h);
    return page_.get();
  }
  // ASSERT_TRUE leaves only this helper when saving fails. The calling test carries on with its
  // next line, which lets Dialogs still close its route.
  void render(const QString &name) {
    page_->show();
    // The clock moves after show(), so animations started by showing are carried forward before
    // the picture is taken; processEvents() then handles the pending layout and paint work.
    time_.advance(1000);
    QApplication::processEvents();
    // For "gallery_form" and true the file is gallery_form_dark.png; without the suffix the second
    // run would overwrite the first.
    const QString file = test::renderFolder() + "/" + name + (GetParam() ? "_dark" : "_light") + ".png";
    ASSERT_TRUE(sarvel::test::saveWidgetRender(page_.get(), file));
  }

  // Members are destroyed in reverse order: page_ and its widgets go first, while the container,
  // clock and theme declared above them still exist.
  test::ThemeScope theme_;
  test::VirtualTime time_;
  platform::state::ProviderContainer container_;
  std::unique_ptr<QWidget> page_;
};

TEST_P(GalleryTest, Images) {
  QWidget *p = page(640, 420);
  auto *grid = new QGridLayout(p);
  grid->addWidget(new SarvelCircleLogo(56), 0, 0);
  // nullopt leaves the border colour to the widget, while the logo on the next line brings its
  // own.
  grid->addWidget(new SarvelCircleLogo(34, std::nullopt, 1.2), 0, 1);
  grid->addWidget(new SarvelCircleLogo(24, QColor(Qt::darkRed), 1.0), 0, 2);
  grid->addWidget(new IhsIcon(48), 0, 3);
  grid->addWidget(new ParishLogoWidget(56, 56, QStringLiteral("św. Anny"), std::nullopt), 1, 0);
  // This name is a loading status, which getInitials() turns into "P" instead of taking its first
  // letter.
  grid->addWidget(new ParishLogoWidget(56, 56, QStringLiteral("Ładowanie..."), std::nullopt), 1, 1);
  grid->addWidget(new ParishLogoWidget(56, 56, std::nullopt, QStringLiteral("data:image/svg+xml;base64,") + kSvg.toBase64()), 1, 2);
  grid->addWidget(new IhsIcon(28, QColor(Qt::darkGreen)), 1, 3);
  grid->addWidget(ParishPlaceholder::waitingForParish(), 2, 0, 1, 4);
  render("gallery_images");
}

TEST_P(GalleryTest, ListStatesAndButtons) {
  QWidget *p = page(900, 700);
  auto *grid = new QGridLayout(p);
  grid->addWidget(new EmptyStateView(WidgetIcon::search, "Brak wpisów", "Zmień kartotekę lub dodaj nowy wpis.",
                                     QString("Dodaj wpis"), [] {}),
                  0, 0);
  grid->addWidget(new ZizovoruzLoadingView(), 0, 1);
  auto *row = new QHBoxLayout();
  auto *collapsed = new LiquidSearchField({}, "Szukaj...");
  TextEditingController text("Kowalski");
  auto *expanded = new LiquidSearchField({}, "Szukaj...", &text);
  row->addWidget(collapsed);
  row->addWidget(expanded);
  row->addWidget(new LiquidHoverExpandButton(WidgetIcon::add, "Dodaj", [] {}, {.isPrimary = true}));
  row->addWidget(new LiquidHoverExpandButton(WidgetIcon::add, "Dodaj chrzest", [] {}, {.isPrimary = true, .alwaysExpanded = true}));
  row->addWidget(new LiquidHoverExpandButton(AppIcon::print, "Drukuj", [] {}, {.alwaysExpanded = true}));
  // Designated initialisers must follow the declaration order of the fields, so accentColor has to
  // stay before alwaysExpanded.
  row->addWidget(new LiquidHoverExpandButton(WidgetIcon::download, "Eksport", [] {}, {.accentColor = currentTheme().scheme.error, .alwaysExpanded = true}));
  row->addWidget(new ParishGuardedAddButton("", "Dodaj", [] {}));
  row->addStretch(1);
  // The row's widgets have no parent until this call; adding the layout to the grid hands them to
  // the page.
  grid->addLayout(row, 1, 0, 1, 2);
  auto *skeleton = new QWidget();
  auto *sk = new QVBoxLayout(skeleton);
  for (int i = 0; i < 3; ++i) {
    auto *bar = new QLabel();
    // The label has no text to give it a height, so the bar needs a fixed one to be visible.
    bar->setFixedHeight(18);
    bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;").arg(cssColor(withOpacity(currentTheme().scheme.onSurface, 0.12))));
    sk->addWidget(bar);
  }
  grid->addWidget(new ShimmerLoading(skeleton), 2, 0);
  grid->addWidget(new TapScale(new QLabel("TapScale"), [] {}), 2, 1);
  render("gallery_lists");
}

TEST_P(GalleryTest, Dialogs) {
  QWidget *p = page(1000, 700);
  auto *behind = new QVBoxLayout(p);
  behind->addWidget(new QLabel("Strona pod dialogiem"));
  p->show();
  QApplication::processEvents();
  auto task = showPremiumDialog<int>(p, [](ModalRoute *) -> QWidget * {
    AppDialog::Params params;
    params.title = "Nowy chrzest";
    params.subtitle = "Wpis do księgi chrztów";
    params.icon = AppIcon::waterDrop;
    auto *content = new QLabel("Treść dialogu z polami formularza.");
    content->setWordWrap(true);
    params.content = content;
    params.actions = std::vector<QWidget *>{new QPushButton("Anuluj"), new QPushButton("Zapisz")};
    params.width = 520;
    return new AppDialog(params);
  });
  render("gallery_app_dialog");
  // The builder ignores its ModalRoute argument, so the open route is looked up among the page's
  // children.
  if (auto *route = p->findChild<ModalRoute *>()) route->pop();
  time_.advance(500);
  // Objects released with deleteLater() are removed at this point. One still waiting could
  // otherwise be found by the next findChild() in place of the confirm dialog's route.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ConfirmDialogOptions options;
  options.message = "Tej operacji nie można cofnąć.";
  auto confirm = showCustomConfirmDialog(p, "Usunąć wpis?", options);
  render("gallery_confirm_dialog");
  if (auto *route = p->findChild<ModalRoute *>()) route->pop();
  time_.advance(500);
}

TEST_P(GalleryTest, FormFields) {
  QWidget *p = page(560, 900);
  auto *column = new QVBoxLayout(p);
  // Parenting the controllers to the page keeps them alive after the test body ends, while the
  // fields still exist, and frees them together with it.
  auto &name = *new TextEditingController("J", p), &number = *new TextEditingController("", p);
  auto &notes = *new TextEditingController("Uwagi", p), &religion = *new TextEditingController("Ewangelickie", p);
  auto &date = *new TextEditingController("05.03.2024", p), &age = *new TextEditingController("x", p);
  column->addWidget(new FormErrorDisplay());
  column->addWidget(new FormSuccessMessage("Zapisano pomyślnie!", [] {}));
  column->addWidget(new ValidatedNameField("firstName", "Imię", &name));
  column->addWidget(new ValidatedSacramentNumberField("baptismNumber", "chrztu", &number));
  column->addWidget(new ValidatedAgeField("age", "Wiek", &age));
  column->addWidget(new ValidatedNotesField("notes", "Notatki", &notes));
  column->addWidget(new ValidatedDateField("baptismDate", "Data chrztu", &date));
  column->addWidget(new ValidatedReligionSelectField("fatherReligion", "Wyznanie ojca", &religion));
  column->addWidget(new ValidatedDropdownField<QString>("parentsConnection", "Małżeństwo rodziców", QString("Małżeństwo katolickie"),
                                                       {"Małżeństwo katolickie", "Małżeństwo", "Bez ślubu"},
                                                       [](const QString &s) { return s; }, {}));
  column->addWidget(new AppDropdown<QString>(QString("Inne"), {"Zgłoś błąd", "Inne"}, "Kategoria", {}));
  column->addStretch(1);
  // The errors are set after the fields are built, so the picture also depends on the widgets
  // following later changes of the provider. The key "baptismNumber" has to match the name given
  // to the number field above.
  auto &errors = container_.notifier(formErrorProvider);
  errors.setGeneralError("Nie udało się zapisać wpisu.");
  errors.setFieldError("baptismNumber", "Taki numer już istnieje");
  errors.setSuccess();
  validateFields(p);
  render("gallery_form");
}

TEST_P(GalleryTest, FormLoading) {
  QWidget *p = page(420, 240);
  auto *column = new QVBoxLayout(p);
  column->addWidget(new FormLoadingIndicator(new QLabel("Formularz pod spodem"), QString("Zapisywanie...")));
  container_.notifier(formErrorProvider).setLoading(true);
  render("gallery_form_loading");
}

TEST_P(GalleryTest, Selection) {
  QWidget *p = page(520, 200);
  auto *grid = new QGridLayout(p);
  auto *all = new RecordsSelectAllCheckbox({});
  all->setState(RecordsSelection::HeaderState::All, "Odznacz wszystkie");
  auto *partial = new RecordsSelectAllCheckbox({});
  partial->setState(RecordsSelection::HeaderState::Partial, "Zaznacz wszystkie");
  // This box gets no setState() call, so it shows the state it has straight after construction.
  grid->addWidget(new RecordsSelectAllCheckbox({}), 0, 0);
  grid->addWidget(partial, 0, 1);
  grid->addWidget(all, 0, 2);
  grid->addWidget(new RecordsSelectionCheckbox(true, {}), 0, 3);
  grid->addWidget(new RecordsSelectionCheckbox(false, {}), 0, 4);
  grid->addWidget(new RecordsBulkActionsBar(2, {}, {}, {}), 1, 0, 1, 3);
  grid->addWidget(new StatusBadge("Brak miejsca", BadgeType::neutral), 2, 0, 1, 2);
  grid->addWidget(new StatusBadge("OK", BadgeType::success), 2, 2);
  grid->addWidget(new StatusBadge("Uwaga", BadgeType::warning), 2, 3);
  grid->addWidget(new StatusBadge("Błąd", BadgeType::error), 2, 4);
  render("gallery_selection");
}

// The lambda names the runs, for example Themes/GalleryTest.Images/dark for true; by default they
// would carry an index.
INSTANTIATE_TEST_SUITE_P(Themes, GalleryTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "dark" : "light"; });

}  // namespace
}  // namespace sarvel
