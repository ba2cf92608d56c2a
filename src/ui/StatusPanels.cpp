#include "ui/StatusPanels.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/Twips.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>

namespace {

// Design widths of panels 1 to 4 in twips; panel 5 takes what is left.
constexpr int kPanelWidths[] = {3535, 1800, 2000, 3000};
const char* const kDesignTexts[] = {"Status: Ok", "Songs: 0", "Selected: 0", "Size: ", ""};

// Texts shown whole in the status panel.
constexpr int kStatusTexts[] = {Text::StatusOk,        Text::StatusLooking,      Text::StatusLoading,
                                Text::StatusUnplugged, Text::StatusBuildingList, Text::StatusDamaged};
// Labels shown before a count.
constexpr int kCountLabels[] = {Text::SongsLabel, Text::SelectedLabel};

} // namespace

StatusPanels::StatusPanels(const UiText& uiText, QWidget* parent) : QStatusBar(parent), m_uiText(uiText)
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
    // The design texts, so that the first applyLanguage writes them in the chosen language.
    m_shown[0] = {Text::StatusOk, {}};
    m_shown[1] = {Text::SongsLabel, QStringLiteral(" 0")};
    m_shown[2] = {Text::SelectedLabel, QStringLiteral(" 0")};
}

StatusPanels::Shown StatusPanels::recognise(const QString& text) const
{
    for (int id : kStatusTexts) {
        if (!m_uiText[id].isEmpty() && text == m_uiText[id])
            return {id, {}};
    }
    for (int id : kCountLabels) {
        if (!m_uiText[id].isEmpty() && text.startsWith(m_uiText[id]))
            return {id, text.mid(m_uiText[id].size())};
    }
    return {};
}

void StatusPanels::setPanelText(int panel, const QString& text)
{
    if (panel < 1 || panel > kPanelCount)
        return;
    m_panels[panel - 1]->setText(text);
    // A status longer than its panel is cut at the panel's edge; its tooltip
    // holds it whole.
    if (panel == 1)
        m_panels[0]->setToolTip(text);
    m_shown[panel - 1] = recognise(text);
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

void StatusPanels::setFreeSpaceFolder(const QString& folder)
{
    m_freeSpaceFolder = folder;
    m_panels[3]->setToolTip(folder.isEmpty() ? QString()
                                             : m_uiText[Text::FreeSpaceTooltip].arg(QDir::toNativeSeparators(folder)));
}

void StatusPanels::applyLanguage()
{
    setFreeSpaceFolder(m_freeSpaceFolder);
    for (int i = 0; i < kPanelCount; ++i) {
        if (m_shown[i].textId >= 0)
            m_panels[i]->setText(m_uiText[m_shown[i].textId] + m_shown[i].rest);
    }
    m_panels[0]->setToolTip(m_panels[0]->text());
}

QProgressBar* StatusPanels::makeLoadBar()
{
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("pBar"));
    bar->setTextVisible(true);
    bar->setAlignment(Qt::AlignCenter);
    QFont barFont(QStringLiteral("Verdana"));
    barFont.setPointSizeF(6.75);
    barFont.setBold(true);
    bar->setFont(barFont);
    bar->setValue(0);
    bar->hide();
    return bar;
}
