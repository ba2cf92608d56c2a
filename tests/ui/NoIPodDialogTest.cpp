#include "ui/Twips.h"
#include "ui/frmNoiPod.h"

#include "QtPrinters.h"
#include "RecordingShellOpener.h"
#include "settings/UiText.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

UiText textIn(const char* language)
{
    UiText text;
    text.SetLanguage(QString::fromLatin1(language));
    return text;
}

class NoIPodDialogLanguage : public ::testing::TestWithParam<const char*>
{
protected:
    UiText m_text = textIn(GetParam());
    RecordingShellOpener m_shell;
    frmNoiPod m_dialog{m_text, m_shell, QStringLiteral("help.test")};

    QPushButton* button(const char* name) const { return m_dialog.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) const { return m_dialog.findChild<QLabel*>(QString::fromLatin1(name)); }
};

TEST_P(NoIPodDialogLanguage, EveryTextIsInTheLanguage)
{
    EXPECT_EQ(button("cmdHelp")->text(), m_text[78]);
    EXPECT_EQ(label("Label2")->text(), m_text[138]);
    EXPECT_EQ(label("Label1")->text(), m_text[29]);
}

TEST_P(NoIPodDialogLanguage, CaptionsHaveRoomAndTheSentencesDoNotTouch)
{
    m_dialog.show();
    const int room = Twips::toPixels(60, &m_dialog);
    for (const char* name : {"cmdHelp", "cmdRetry", "cmdCancel"}) {
        const QPushButton* b = button(name);
        EXPECT_GE(b->width() - b->fontMetrics().horizontalAdvance(b->text()), 2 * room) << name;
        EXPECT_TRUE(m_dialog.rect().contains(b->geometry())) << name;
    }
    const QLabel* first = label("Label1");
    const QLabel* second = label("Label2");
    EXPECT_GE(first->height(), first->heightForWidth(first->width()));
    EXPECT_GE(second->height(), second->heightForWidth(second->width()));
    EXPECT_GE(second->y() - first->geometry().bottom(), room);
    EXPECT_GE(button("cmdRetry")->y() - second->geometry().bottom(), room);
    EXPECT_TRUE(m_dialog.rect().contains(second->geometry()));
}

INSTANTIATE_TEST_SUITE_P(Languages, NoIPodDialogLanguage, ::testing::Values("english", "german", "spanish"));

TEST(NoIPodDialogLook, ContinuesAsRetryOnceALookFindsAnIPod)
{
    const UiText text = textIn("english");
    RecordingShellOpener shell;
    frmNoiPod dialog(text, shell, QStringLiteral("help.test"));
    int looks = 0;
    bool attached = false;
    dialog.setLook([&] {
        ++looks;
        return attached;
    });
    dialog.open();

    QTRY_VERIFY_WITH_TIMEOUT(looks >= 1, 3 * frmNoiPod::kLookInterval);
    EXPECT_TRUE(dialog.isVisible());
    attached = true;
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3 * frmNoiPod::kLookInterval);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.NoIPodQuit());
}

} // namespace
