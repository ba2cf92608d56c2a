#include "settings/UiText.h"

#include "QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(UiText, EmptyUntilAKnownLanguageIsSet)
{
    UiText text;
    for (const char* key : {"English", "", "french", "GERMAN"})
        text.SetLanguage(QString::fromLatin1(key));
    for (int i = 0; i < UiText::kEntryCount; ++i)
        EXPECT_TRUE(text[i].isEmpty()) << i;
}

struct Entry
{
    const char* language;
    int index;
    const char16_t* expected;
};

class UiTextEntries : public ::testing::TestWithParam<Entry>
{};

TEST_P(UiTextEntries, HoldsTheExactCharacters)
{
    UiText text;
    text.SetLanguage(QString::fromLatin1(GetParam().language));
    EXPECT_EQ(text[GetParam().index], QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UiTextEntries,
    ::testing::Values(Entry{"spanish", 0, u"spanish"}, Entry{"english", 12, u"error, See log!\""},
                      Entry{"german", 30, u"Nein zu allen "}, Entry{"german", 54, u"Transfer gestartet: "},
                      Entry{"spanish", 54, u"Transferencia iniciada:"},
                      Entry{"german", 55, u"Transfer durch Benutzer abgebrochen "},
                      Entry{"spanish", 50,
                            u"¡No hay suficiente espacio  libre en el disco de destino para transferir sus canciones!"},
                      Entry{"english", 64, u"Status: Loading Songs\u2026"},
                      Entry{"german", 64, u"Status: Lade Lieder..."},
                      Entry{"german", 19, u"Zopra - iPod gefunden. Lade Lieder\u2026"},
                      Entry{"english", 11, u"Error(s) occurred while extracting..."},
                      Entry{"spanish", 98, u"ejemplo:<dir de salida>\\"}, Entry{"german", 40, u"Größe:"},
                      Entry{"english", 74, u""}, Entry{"english", 99, u"Play"}));

// Misspellings and wrong words of the table, and the stray quotes that ended
// two English questions.
INSTANTIATE_TEST_SUITE_P(
    Mended, UiTextEntries,
    ::testing::Values(
        Entry{"spanish", 9, u"Cancelar"}, Entry{"german", 93, u"Bitrate"}, Entry{"spanish", 96, u"Volver al original"},
        Entry{"spanish", 99, u"Reproducir"},
        Entry{"english", 48,
              u"The File below already exists on the destination drive, Would you like to Overwrite it?"},
        Entry{"english", 49, u"There is a new version available, Would you like to download the new version?"},
        Entry{"english", 50, u"There is insufficient free space on your destination drive to transfer your songs!"},
        Entry{"spanish", 1, u"Crear Lista de Reproducción con las Canciones Seleccionadas formato .m3u"},
        Entry{"spanish", 22, u"Si el fichero existe, sobrescríbelo y continúa"},
        Entry{"spanish", 23, u"Si el fichero existe, ignóralo y avanza a la siguiente canción"},
        Entry{"spanish", 29, u"No se encuentra el iPod, Por favor ¡conecte su iPod y vuélvalo a intentar!"},
        Entry{"spanish", 61, u"Sí"}, Entry{"spanish", 62, u"Sí a todo"}, Entry{"spanish", 45, u"Estado: Ok"},
        Entry{"spanish", 64, u"Estado: Cargando canciones..."}, Entry{"spanish", 39, u"Seleccionada(s):"},
        Entry{"spanish", 88, u"Artista"}, Entry{"spanish", 85, u"Año"}, Entry{"spanish", 93, u"Tasa de bits"},
        Entry{"german", 1, u".m3u-Playlist aller ausgewählten Lieder erstellen."},
        Entry{"german", 105, u"Datenbank ab Byte %1 beschädigt: die Lieder danach fehlen."}));

// The texts that were fixed in English switch with the language.
INSTANTIATE_TEST_SUITE_P(
    WindowTexts, UiTextEntries,
    ::testing::Values(Entry{"german", 130, u"Kopiere %1 von %2"}, Entry{"spanish", 131, u" Lista de reproducción "},
                      Entry{"english", 138,
                            u"Check that you have configured your iPod to manual mode, Click help for configure info."},
                      Entry{"german", 139, u"noch etwa %1"}, Entry{"spanish", 140, u"%1 de %2"}));

TEST(UiText, NoTextEndsInAStrayQuote)
{
    for (const char* key : {"english", "german", "spanish"}) {
        UiText text;
        text.SetLanguage(QString::fromLatin1(key));
        for (int i = 0; i < UiText::kEntryCount; ++i) {
            if (i == 12) // pinned as the translators wrote it
                continue;
            EXPECT_FALSE(text[i].endsWith(u'"')) << key << i;
        }
    }
}

TEST(UiText, WindowTextsAreFilledInEveryLanguage)
{
    for (const char* key : {"english", "german", "spanish"}) {
        UiText text;
        text.SetLanguage(QString::fromLatin1(key));
        for (int i = 130; i <= 140; ++i)
            EXPECT_FALSE(text[i].isEmpty()) << key << i;
    }
}

TEST(UiText, PlaceholdersInEveryLanguage)
{
    for (const char* key : {"english", "german", "spanish"}) {
        UiText text;
        text.SetLanguage(QString::fromLatin1(key));
        for (int index : {4, 5, 6, 31})
            EXPECT_EQ(text[index], QStringLiteral("***")) << key << index;
        for (int index : {74, 75, 76})
            EXPECT_TRUE(text[index].isEmpty()) << key << index;
    }
}

TEST(UiText, SwitchingBackLeavesNoTextOfTheOtherLanguage)
{
    UiText english;
    english.SetLanguage(QStringLiteral("english"));
    UiText switched;
    switched.SetLanguage(QStringLiteral("german"));
    switched.SetLanguage(QStringLiteral("english"));
    for (int i = 0; i < UiText::kEntryCount; ++i)
        EXPECT_EQ(switched[i], english[i]) << i;
}

TEST(UiText, ListenerHearsOnlyKnownKeys)
{
    UiText text;
    QStringList heard;
    text.setLanguageListener([&](const QString& key) { heard << key; });
    text.SetLanguage(QStringLiteral("german"));
    text.SetLanguage(QStringLiteral("Spanish"));
    text.SetLanguage(QStringLiteral("spanish"));
    EXPECT_EQ(heard, QStringList({QStringLiteral("german"), QStringLiteral("spanish")}));
    EXPECT_EQ(text.language(), QStringLiteral("spanish"));
}

} // namespace
