#include "ui/FirstRowsReport.h"

#include "WaitUntil.h"

#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

QStringList g_messages;

void keepMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QByteArrayView(context.category) == "zopra.startup")
        g_messages.append(message);
}

// A list on screen with the report watching it; every message of the
// category is kept.
class FirstRowsReportTest : public ::testing::TestWithParam<bool>
{
protected:
    FirstRowsReportTest()
    {
        g_messages.clear();
        m_previousHandler = qInstallMessageHandler(keepMessage);
        QLoggingCategory::setFilterRules(GetParam() ? QStringLiteral("zopra.startup.info=true") : QString());
        m_view.setModel(&m_model);
        new FirstRowsReport(*m_view.viewport(), m_model);
        m_view.resize(300, 200);
        m_view.show();
        EXPECT_TRUE(waitUntil([this] { return m_view.windowHandle() && m_view.windowHandle()->isExposed(); }));
    }
    ~FirstRowsReportTest() override
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previousHandler);
    }

    void paint() { m_view.viewport()->repaint(); }

    QtMessageHandler m_previousHandler = nullptr;
    QStandardItemModel m_model;
    QTreeView m_view;
};

// Off (the default): the list is never watched. On: the first paint says
// the window is shown, the first paint with rows says so; each once, and
// later paints say nothing.
TEST_P(FirstRowsReportTest, SaysOnceWhenTheListFirstPaintsAndFirstPaintsRowsAndOnlyWhenAskedTo)
{
    paint();
    paint();
    const QStringList window = GetParam() ? QStringList{QStringLiteral("window shown")} : QStringList{};
    EXPECT_EQ(g_messages, window);
    m_model.appendRow(new QStandardItem(QStringLiteral("Song")));
    paint();
    paint();
    const QStringList both =
        GetParam() ? QStringList{QStringLiteral("window shown"), QStringLiteral("rows shown")} : QStringList{};
    EXPECT_EQ(g_messages, both);
}

INSTANTIATE_TEST_SUITE_P(Logging, FirstRowsReportTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
