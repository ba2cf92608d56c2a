#include "ui/StatusPanels.h"

#include "ui/Twips.h"

#include <QLabel>

namespace {

// Design widths of panels 1 to 4 in twips; panel 5 takes what is left.
constexpr int kPanelWidths[] = {3535, 1800, 2000, 3000};
const char* const kDesignTexts[] = {"Status: Ok", "Songs: 0", "Selected: 0", "Size: ", ""};

} // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("sBar"));
    setSizeGripEnabled(false);
    for (int i = 0; i < kPanelCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(kDesignTexts[i]), this);
        label->setObjectName(QStringLiteral("sBarPanel%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(2, 0, 2, 0);
        if (i < kPanelCount - 1) {
            label->setFixedWidth(Twips::toPixels(kPanelWidths[i], this));
            addWidget(label);
        } else {
            addWidget(label, 1);
        }
        m_panels[i] = label;
    }
}

void StatusPanels::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= kPanelCount)
        m_panels[panel - 1]->setText(text);
}

QString StatusPanels::panelText(int panel) const
{
    if (panel < 1 || panel > kPanelCount)
        return {};
    return m_panels[panel - 1]->text();
}

QRect StatusPanels::panelRect(int panel) const
{
    if (panel < 1 || panel > kPanelCount)
        return {};
    return m_panels[panel - 1]->geometry();
}
