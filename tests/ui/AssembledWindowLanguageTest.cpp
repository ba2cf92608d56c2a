#include "AssembledWindow.h"

#include <QApplication>
#include <QMap>

namespace {

// Each widget of the window by its place in the tree: its font and where it is.
struct WidgetLook
{
    QString font;
    QRect geometry;
    bool operator==(const WidgetLook&) const = default;
};

QMap<QString, WidgetLook> looks(const QWidget& window)
{
    QMap<QString, WidgetLook> all;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget* widget = widgets[i];
        const QString key = QString::number(i) + u' ' + widget->objectName() + u' '
                            + QString::fromLatin1(widget->metaObject()->className());
        all.insert(key, {widget->font().toString(), widget->geometry()});
    }
    return all;
}

void expectSameLooks(const QMap<QString, WidgetLook>& before, const QMap<QString, WidgetLook>& after,
                     const char* round)
{
    ASSERT_EQ(before.keys(), after.keys()) << round;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const WidgetLook& now = after[it.key()];
        EXPECT_EQ(now.font, it->font) << round << ": " << it.key().toStdString();
        EXPECT_EQ(now.geometry, it->geometry) << round << ": " << it.key().toStdString();
    }
}

// A switch of language while the program runs changes texts only: coming
// back to a language gives every widget the font and the place it had.
TEST_F(AssembledWindow, ALanguageSwitchKeepsEveryFontAndPlace)
{
    start();
    QApplication::processEvents();
    const QMap<QString, WidgetLook> english = looks(*m_window);
    trigger("mnuGerman");
    QApplication::processEvents();
    const QMap<QString, WidgetLook> german = looks(*m_window);
    for (int round = 0; round < 3; ++round) {
        trigger("mnuSpanish");
        QApplication::processEvents();
        trigger("mnuGerman");
        QApplication::processEvents();
        expectSameLooks(german, looks(*m_window), "German again");
        trigger("mnuEnglish");
        QApplication::processEvents();
        expectSameLooks(english, looks(*m_window), "English again");
    }
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        EXPECT_EQ(german[it.key()].font, it->font) << it.key().toStdString();
}

} // namespace
