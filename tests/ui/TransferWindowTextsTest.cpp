#include "TransferWindowFixture.h"

// Every text of the transfer window fits its control in each language: the
// buttons (Skip this song among them, though hidden) and the labels at the
// end of a run with a failure, measured with the window's own font.
namespace {

class TransferWindowTextsTest : public TransferWindowTest, public ::testing::WithParamInterface<const char*>
{};

QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->text().isEmpty() && DialogLook::captionRoom(button) > button->width())
            cut << button->objectName() + QStringLiteral(": ") + button->text();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QRect room = label->contentsRect();
        const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                                            : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
        if (!label->text().isEmpty() && !fits)
            cut << label->objectName() + QStringLiteral(": ") + label->text();
    }
    return cut;
}

TEST_P(TransferWindowTextsTest, EveryButtonAndLabelHoldsItsWholeText)
{
    m_state.uiText.SetLanguage(QString::fromLatin1(GetParam()));
    m_window->resize(1024, 600);
    ASSERT_TRUE(QFile::remove(m_root + QStringLiteral("/iPod_Control/Music/F01/B.m4a")));
    m_host->page()->setUnattended(true);

    TransferWindow* transfer = clickStartCopy();
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(cutTexts(*transfer), QStringList()) << "while running";
    QSignalSpy ended(transfer, &TransferWindow::runEnded);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));

    EXPECT_EQ(cutTexts(*transfer), QStringList()) << "at the end";
    EXPECT_TRUE(transfer->findChild<QListWidget*>(QStringLiteral("lstFailures"))->isVisible());
    QTest::mouseClick(transfer->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(Languages, TransferWindowTextsTest, ::testing::Values("english", "german", "spanish"));

} // namespace
