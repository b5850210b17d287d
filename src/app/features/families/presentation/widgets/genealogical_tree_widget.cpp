#include "features/families/presentation/widgets/genealogical_tree_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/families/domain/services/family_card_rules.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

QString treeFill(GenealogicalTreeLayout::Shade s) {
  switch (s) {
    case GenealogicalTreeLayout::Shade::deceased: return QStringLiteral("#F9DEDC");
    case GenealogicalTreeLayout::Shade::parent: return QStringLiteral("#D6E3FF");
    case GenealogicalTreeLayout::Shade::grandparent: return QStringLiteral("#FFD8E4");
    case GenealogicalTreeLayout::Shade::child: return QStringLiteral("#F1E3C6");
    case GenealogicalTreeLayout::Shade::neutral: break;
  }
  return QStringLiteral("#E6E1E5");
}

QString treeFigure(GenealogicalTreeLayout::Figure f) {
  switch (f) {
    case GenealogicalTreeLayout::Figure::male: return QStringLiteral("♂");
    case GenealogicalTreeLayout::Figure::female: return QStringLiteral("♀");
    case GenealogicalTreeLayout::Figure::face: return QStringLiteral("☺");
    case GenealogicalTreeLayout::Figure::elderly: return QStringLiteral("⚲");
    case GenealogicalTreeLayout::Figure::baby: return QStringLiteral("✿");
    case GenealogicalTreeLayout::Figure::person: break;
  }
  return QStringLiteral("●");
}

}  // namespace

GenealogicalTreeWidget::GenealogicalTreeWidget(std::vector<FamilyMember> members,
                                               std::function<void(const FamilyMember &)> onTap, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QLatin1StringView("genealogicalTree"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  if (members.empty()) {
    auto *empty = new QLabel(tr4("Brak danych do wyświetlenia drzewa genealogicznego", "No data to draw the family tree", "Aucune donnée pour afficher l'arbre généalogique", "Nessun dato per mostrare l'albero genealogico"), this);
    empty->setObjectName(QLatin1StringView("treeEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    outer->addWidget(empty);
    return;
  }
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  auto *inner = new QWidget(scroll);
  auto *column = new QVBoxLayout(inner);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(24);
  const auto generations = GenealogicalTreeLayout::generations(members);
  for (std::size_t g = 0; g < generations.size(); ++g) {
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    auto *label = new QLabel(QStringLiteral("<b>Pokolenie ") + QString::number(g + 1) + QStringLiteral("</b>"), inner);
    label->setObjectName(QStringLiteral("treeGeneration_") + QString::number(g + 1));
    label->setFixedWidth(80);
    row->addWidget(label);
    for (const FamilyMember &m : generations[g]) {
      QString text = treeFigure(GenealogicalTreeLayout::figure(m)) + QLatin1Char('\n') +
                     (m.firstName + QLatin1Char(' ') + m.lastName).trimmed();
      if (m.dateOfBirth) text += QStringLiteral("\n*") + QString::number(m.dateOfBirth->toLocalTime().date().year());
      if (!m.function.isEmpty()) text += QLatin1Char('\n') + m.function;
      auto *node = new QPushButton(text, inner);
      node->setObjectName(QStringLiteral("treeNode_") + m.id);
      node->setProperty("generation", int(g + 1));
      node->setFixedWidth(140);
      QFont f = node->font();
      f.setStrikeOut(m.isDeceased);
      node->setFont(f);
      node->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #79747E; border-radius: 12px; "
                                         "padding: 12px; color: %2; }")
                              .arg(treeFill(GenealogicalTreeLayout::shade(m)),
                                   m.isDeceased ? QStringLiteral("#8C1D18") : QStringLiteral("#1D1B20")));
      node->setProperty("shade", int(GenealogicalTreeLayout::shade(m)));
      const FamilyMember tapped = m;
      connect(node, &QPushButton::clicked, this, [onTap, tapped] {
        if (onTap) onTap(tapped);
      });
      row->addWidget(node);
    }
    row->addStretch();
    column->addLayout(row);
  }
  column->addStretch();
  scroll->setWidget(inner);
  outer->addWidget(scroll);
}

}  // namespace sarvel
