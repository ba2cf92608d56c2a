#include "settings/QtBaseTranslation.h"

#include "QtPrinters.h"
#include "TestCoreApplication.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The text Qt's dialogs put on their Cancel button.
QString cancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(QtBaseTranslation, QtsOwnTextsFollowTheLanguageAndEnglishRestoresThem)
{
    ensureCoreApplication();
    QtBaseTranslation translation;
    EXPECT_TRUE(translation.apply(QStringLiteral("german")));
    EXPECT_EQ(cancelText(), QStringLiteral("Abbrechen"));
    EXPECT_TRUE(translation.apply(QStringLiteral("spanish")));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancelar"));
    EXPECT_FALSE(translation.apply(QStringLiteral("english")));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

TEST(QtBaseTranslation, EndingRemovesTheTranslation)
{
    ensureCoreApplication();
    {
        QtBaseTranslation translation;
        translation.apply(QStringLiteral("german"));
    }
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

TEST(QtBaseTranslation, OneFilePerTranslatedLanguage)
{
    EXPECT_EQ(QtBaseTranslation::fileFor(QStringLiteral("german")), QStringLiteral("qtbase_de"));
    EXPECT_EQ(QtBaseTranslation::fileFor(QStringLiteral("spanish")), QStringLiteral("qtbase_es"));
    EXPECT_TRUE(QtBaseTranslation::fileFor(QStringLiteral("english")).isEmpty());
    EXPECT_TRUE(QtBaseTranslation::fileFor(QStringLiteral("French")).isEmpty());
}

} // namespace
