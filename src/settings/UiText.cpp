#include "settings/UiText.h"

namespace {

// Every character as the translators wrote it, trailing blanks and the
// double quotes at the end of some English texts included.
const std::array<const char16_t*, UiText::kEntryCount> kEnglish = {
    u"english",                                                                                 // 0
    u"Create Playlist of Selected Songs .m3u format.",                                          // 1
    u"You must have a Title (%t) in your output format",                                        // 2
    u"Missing Song Title",                                                                      // 3
    u"***",                                                                                     // 4
    u"***",                                                                                     // 5
    u"***",                                                                                     // 6
    u"Browse",                                                                                  // 7
    u"Building Songs Transfer List",                                                            // 8
    u"Cancel",                                                                                  // 9
    u"Completed",                                                                               // 10
    u"Error(s) occurred while extracting...",                                                   // 11
    u"error, See log!\"",                                                                       // 12
    u"Error: File Exists",                                                                      // 13
    u"File Output Format",                                                                      // 14
    u"Finish",                                                                                  // 15
    u"Folder/Track Options",                                                                    // 16
    u"Hide",                                                                                    // 17
    u"Hide Log",                                                                                // 18
    u"Zopra - iPod found loading songs…",                                                       // 19
    u"Zopra Already Running",                                                                   // 20
    u"Zopra Update Checker",                                                                    // 21
    u"If a file exists then overwrite it and continue.",                                        // 22
    u"If a file exists then skip it and move to the next song.",                                // 23
    u"I'm already running!",                                                                    // 24
    u"insufficient free space",                                                                 // 25
    u"Insufficient space on destination",                                                       // 26
    u"Missing iPod",                                                                            // 27
    u"No",                                                                                      // 28
    u"No iPod found, Please connect your iPod and retry!",                                      // 29
    u"No to All",                                                                               // 30
    u"***",                                                                                     // 31
    u"Output Directory",                                                                        // 32
    u"Output Options",                                                                          // 33
    u"Playlists",                                                                               // 34
    u"Quit",                                                                                    // 35
    u"Retry",                                                                                   // 36
    u"Search",                                                                                  // 37
    u"Select folder",                                                                           // 38
    u"Selected:",                                                                               // 39
    u"Size:",                                                                                   // 40
    u"Skipped:",                                                                                // 41
    u"Songs:",                                                                                  // 42
    u"Start Copy",                                                                              // 43
    u"Status: iPod Unplugged",                                                                  // 44
    u"Status: Ok",                                                                              // 45
    u"Status: Looking for iPod",                                                                // 46
    u"Stopped by User",                                                                         // 47
    u"The File below already exists on the destination drive, Would you like to Overwrite it?", // 48
    u"There is a new version available, Would you like to download the new version?",           // 49
    u"There is insufficient free space on your destination drive to transfer your songs!",      // 50
    u"This option allows you transfer your songs without being prompted if an error is encountered such as if a song "
    u"already exists on the destination drive.",                                                // 51
    u"Transfer Complete with",                                                                  // 52
    u"Transfer completed successfully",                                                         // 53
    u"Transfer Started: ",                                                                      // 54
    u"Transfer stopped by user",                                                                // 55
    u"Transferring Songs",                                                                      // 56
    u"Unattended Transfer",                                                                     // 57
    u"Unattended Transfer Options",                                                             // 58
    u"View Log",                                                                                // 59
    u"Would you like to check for updates each time you start Zopra?",                          // 60
    u"Yes",                                                                                     // 61
    u"Yes to All",                                                                              // 62
    u"You must specify a folder!!!",                                                            // 63
    u"Status: Loading Songs…",                                                                  // 64
    u"All Songs",                                                                               // 65
    u"Unknown",                                                                                 // 66
    u"Copied",                                                                                  // 67
    u"Free",                                                                                    // 68
    u"Title",                                                                                   // 69
    u"Select",                                                                                  // 70
    u"Deselect",                                                                                // 71
    u"Select All",                                                                              // 72
    u"Deselect All",                                                                            // 73
    u"",                                                                                        // 74
    u"",                                                                                        // 75
    u"",                                                                                        // 76
    u"File",                                                                                    // 77
    u"Help",                                                                                    // 78
    u"Exit",                                                                                    // 79
    u"About",                                                                                   // 80
    u"Language",                                                                                // 81
    u"Tools",                                                                                   // 82
    u"Check for Updates",                                                                       // 83
    u"Copy Zopra > iPod",                                                                       // 84
    u"Year",                                                                                    // 85
    u"Reload",                                                                                  // 86
    u"Status: Building List…",                                                                  // 87
    u"Artist",                                                                                  // 88
    u"Album",                                                                                   // 89
    u"Genre",                                                                                   // 90
    u"Filesize",                                                                                // 91
    u"Track",                                                                                   // 92
    u"Bit Rate",                                                                                // 93
    u"Source Path",                                                                             // 94
    u"Zopra on the Web",                                                                        // 95
    u"Default",                                                                                 // 96
    u"Track Nr",                                                                                // 97
    u"Example:<OutputDir>\\",                                                                   // 98
    u"Play",                                                                                    // 99
    u"The iPod was disconnected. Songs copied before that: %1",                                 // 100
    u"",                                                                                        // 101 (unused)
    u"",                                                                                        // 102 (unused)
    u"",                                                                                        // 103 (unused)
    u"",                                                                                        // 104 (unused)
    u"Database damaged at byte %1: the songs after it are missing.",                            // 105
    u"",                                                                                        // 106 (unused)
    u"",                                                                                        // 107 (unused)
    u"",                                                                                        // 108 (unused)
    u"",                                                                                        // 109 (unused)
    u"Album Artist",                                                                            // 110
    u"Composer",                                                                                // 111
    u"Disc",                                                                                    // 112
    u"Write every iPod playlist (.m3u8)",                                                       // 113
    u"Read Songs from Files",                                                                   // 114
    u"Reading files %1 of %2",                                                                  // 115
    u"This iPod has no song database.",                                                         // 116
    u"The song database of this iPod is damaged or is not a database.",                         // 117
    u"Would you like to read the songs from their own files instead?",                          // 118
    u"",                                                                                        // 119 (unused)
    u"",                                                                                        // 120 (unused)
    u"",                                                                                        // 121 (unused)
    u"",                                                                                        // 122 (unused)
    u"",                                                                                        // 123 (unused)
    u"",                                                                                        // 124 (unused)
    u"",                                                                                        // 125 (unused)
    u"",                                                                                        // 126 (unused)
    u"",                                                                                        // 127 (unused)
    u"",                                                                                        // 128 (unused)
    u"",                                                                                        // 129 (unused)
    u"Copying %1 of %2",                                                                        // 130
    u" Playlist Options ",                                                                      // 131
    u"Visit the Zopra Web Site",                                                                // 132
    u"Done",                                                                                    // 133
    u"Copies the songs of an iPod back to the computer.",                                       // 134
    u"Online Help",                                                                             // 135
    u"Web Links",                                                                               // 136
    u"Make a Donation",                                                                         // 137
    u"Check that you have configured your iPod to manual mode, Click help for configure info.", // 138
    u"about %1 left",                                                                           // 139
    u"%1 of %2",                                                                                // 140
    u"Waiting for the iPod: %1 s on %2",                                                        // 141
    u"Skip this song",                                                                          // 142
    u"skipped while the iPod did not answer",                                                   // 143
    u"Trying again: song %1 of %2",                                                             // 144
    u"Keep songs with unreadable parts",                                                        // 145
    u"copied with %1 KB unreadable at %2",                                                      // 146
    u"Not while songs are being copied",                                                        // 147
    u"Copied: %1, skipped: %2, failed: %3",                                                     // 148
    u"Open Folder",                                                                             // 149
    u"Status: %1 songs failed in the last copy",                                                // 150
    u"Song details in the copies",                                                              // 151
    u"As on the iPod's disk",                                                                   // 152
    u"The files byte for byte as the iPod holds them.",                                         // 153
    u"As the iPod shows them",                                                                  // 154
    u"The iPod's titles, numbers, rating, play count and cover written into the copies.",       // 155
    u"Write library.csv with every song's details",                                             // 156
    u"Write cover.jpg into each album folder",                                                  // 157
    u"The output folder lies inside the iPod. Zopra never writes onto the iPod: please choose a folder on your "
    u"computer.", // 158
    u"The file output format is empty. Please enter one, for example %a\\%b\\%t.", // 159
    u"Songs not copied: %1",                                                                    // 160
    u"Writing to the disk...",                                                                  // 161
    u"Status: Database damaged",                                                                // 162
    u"No song matches the search.",                                                             // 163
    u"%1 songs were read from the database and %2 more from their files.",                      // 164
    u"Copy Zopra onto the iPod at %1? A copy already there is replaced.",                       // 165
    u"Zopra was copied onto the iPod.",                                                         // 166
    u"Status: The settings could not be saved",                                                 // 167
    u"a link, not a file",  // 168
    u"The update server could not be reached. Please try again later.",  // 169
    u"Build %1 is available; this is build %2.",  // 170
    u"No web browser could be opened for %1.",  // 171
    u"Choose a language",  // 172
    u"Free space on the disk of the output folder %1",  // 173
    u"%1 file",  // 174
    u"Existing file: %1, changed %2",  // 175
    u"Song on the iPod: %1, changed %2",  // 176
    u"Open iPod Folder…",  // 177
    u"No iPod's files in this folder (iPod_Control with a database or music): %1",  // 178
    u"No program could play %1",  // 179
};

const std::array<const char16_t*, UiText::kEntryCount> kGerman = {
    u"german",                                                                                  // 0
    u".m3u-Playlist aller ausgewählten Lieder erstellen.",                                      // 1
    u"Sie müssen einen Titel (%t) in Ihrem Ausgabeformat haben",                                // 2
    u"Fehlender Lied-Titel",                                                                    // 3
    u"***",                                                                                     // 4
    u"***",                                                                                     // 5
    u"***",                                                                                     // 6
    u"Durchsuchen",                                                                             // 7
    u"Transfer vorbereiten",                                                                    // 8
    u"Abbrechen",                                                                               // 9
    u"Fertig",                                                                                  // 10
    u"Beim Extrahieren sind Fehler aufgetreten ...",                                            // 11
    u"Fehler: Siehe Log.",                                                                      // 12
    u"Fehler: Datei existiert bereits",                                                         // 13
    u"Dateiausgabeformat",                                                                      // 14
    u"Fertig",                                                                                  // 15
    u"Ordner/Track Einstellungen",                                                              // 16
    u"Ausblenden",                                                                              // 17
    u"Log ausblenden",                                                                          // 18
    u"Zopra - iPod gefunden. Lade Lieder…",                                                     // 19
    u"Zopra wird bereits Ausgeführt",                                                           // 20
    u"Zopra Update Überprüfer",                                                                 // 21
    u"Existierende Dateien überschreiben und fortfahren.",                                      // 22
    u"Existierende Dateien überspringen und mit dem nächsten Lied fortfahren.",                 // 23
    u"Zopra wird bereits ausgeführt!",                                                          // 24
    u"Zu wenig freier Speicher",                                                                // 25
    u"Zu wenig freier Zielspeicher",                                                            // 26
    u"Kein iPod angeschlossen.",                                                                // 27
    u"Nein",                                                                                    // 28
    u"Kein iPod angeschlossen. Bitte iPod anschließen und erneut versuchen.",                   // 29
    u"Nein zu allen ",                                                                          // 30
    u"***",                                                                                     // 31
    u"Zielverzeichnis",                                                                         // 32
    u"Einstellungen",                                                                           // 33
    u"Wiedergabelisten",                                                                        // 34
    u"Beenden",                                                                                 // 35
    u"Erneut versuchen",                                                                        // 36
    u"Suchen",                                                                                  // 37
    u"Ordner wählen",                                                                           // 38
    u"Ausgewählt:",                                                                             // 39
    u"Größe:",                                                                                  // 40
    u"Übersprungen:",                                                                           // 41
    u"Lieder:",                                                                                 // 42
    u"Kopieren",                                                                                // 43
    u"Status: Kein iPod",                                                                       // 44
    u"Status: Ok",                                                                              // 45
    u"Status: Suche iPod",                                                                      // 46
    u"Abbruch durch Benutzer",                                                                  // 47
    u"Die folgende Datei existiert im Zielverzeichnis bereits. Soll sie überschrieben werden?", // 48
    u"Eine neue Version ist verfügbar. Soll die neue Version heruntergeladen werden?",          // 49
    u"Zu wenig freier Speicher im Zielverzeichnis!",                                            // 50
    u"Diese Option erlaubt das Kopieren von Liedern ohne Nachfrage bei Fehlern. z.B.: Wenn ein Lied im Zielverzeichnis "
    u"schon existiert.",                                                        // 51
    u"Transfer beendet mit",                                                    // 52
    u"Transfer erfolgreich beendet",                                            // 53
    u"Transfer gestartet: ",                                                    // 54
    u"Transfer durch Benutzer abgebrochen ",                                    // 55
    u"Kopiere Lieder",                                                          // 56
    u"Automatischer Transfer",                                                  // 57
    u"Einstellungen für Automatischen Transfer",                                // 58
    u"Log einsehen",                                                            // 59
    u"Soll Zopra bei jedem Start auf Updates überprüft werden?",                // 60
    u"Ja",                                                                      // 61
    u"Ja, alle",                                                                // 62
    u"Es muss ein Ordner gewählt werden!!!",                                    // 63
    u"Status: Lade Lieder...",                                                  // 64
    u"Alle Lieder",                                                             // 65
    u"Unbekannt",                                                               // 66
    u"Kopiert",                                                                 // 67
    u"Frei",                                                                    // 68
    u"Titel",                                                                   // 69
    u"Auswählen",                                                               // 70
    u"Abwählen",                                                                // 71
    u"Alle Auswählen",                                                          // 72
    u"Alle Abwählen",                                                           // 73
    u"",                                                                        // 74
    u"",                                                                        // 75
    u"",                                                                        // 76
    u"Datei",                                                                   // 77
    u"Hilfe",                                                                   // 78
    u"Beenden",                                                                 // 79
    u"Über",                                                                    // 80
    u"Sprache",                                                                 // 81
    u"Werkzeuge",                                                               // 82
    u"Überprüfe auf Updates",                                                   // 83
    u"Kopiere Zopra > iPod",                                                    // 84
    u"Jahr",                                                                    // 85
    u"Neu laden",                                                               // 86
    u"Status: Liste erstellen...",                                              // 87
    u"Künstler",                                                                // 88
    u"Album",                                                                   // 89
    u"Genre",                                                                   // 90
    u"Dateigröße",                                                              // 91
    u"Track",                                                                   // 92
    u"Bitrate",                                                                 // 93
    u"Quellpfad",                                                               // 94
    u"Zopra im Netz",                                                           // 95
    u"Voreinstellung",                                                          // 96
    u"Track Nr",                                                                // 97
    u"Beispiel: <Zielverzeichnis>\\",                                           // 98
    u"Abspielen",                                                               // 99
    u"Der iPod wurde getrennt. Bis dahin kopierte Titel: %1",                   // 100
    u"",                                                                        // 101 (unused)
    u"",                                                                        // 102 (unused)
    u"",                                                                        // 103 (unused)
    u"",                                                                        // 104 (unused)
    u"Datenbank ab Byte %1 beschädigt: die Lieder danach fehlen.",              // 105
    u"",                                                                        // 106 (unused)
    u"",                                                                        // 107 (unused)
    u"",                                                                        // 108 (unused)
    u"",                                                                        // 109 (unused)
    u"Album-Interpret",                                                         // 110
    u"Komponist",                                                               // 111
    u"CD-Nr.",                                                                  // 112
    u"Jede iPod-Wiedergabeliste schreiben (.m3u8)",                             // 113
    u"Lieder aus den Dateien lesen",                                            // 114
    u"Lese Dateien %1 von %2",                                                  // 115
    u"Dieser iPod hat keine Liederdatenbank.",                                  // 116
    u"Die Liederdatenbank dieses iPods ist beschädigt oder keine Datenbank.",   // 117
    u"Sollen die Lieder stattdessen aus ihren eigenen Dateien gelesen werden?", // 118
    u"",                                                                        // 119 (unused)
    u"",                                                                        // 120 (unused)
    u"",                                                                        // 121 (unused)
    u"",                                                                        // 122 (unused)
    u"",                                                                        // 123 (unused)
    u"",                                                                        // 124 (unused)
    u"",                                                                        // 125 (unused)
    u"",                                                                        // 126 (unused)
    u"",                                                                        // 127 (unused)
    u"",                                                                        // 128 (unused)
    u"",                                                                        // 129 (unused)
    u"Kopiere %1 von %2",                                                       // 130
    u" Wiedergabeliste ",                                                       // 131
    u"Zopra-Website besuchen",                                                  // 132
    u"Fertig",                                                                  // 133
    u"Kopiert die Lieder eines iPods zurück auf den Computer.",                 // 134
    u"Online-Hilfe",                                                            // 135
    u"Weblinks",                                                                // 136
    u"Spenden",                                                                 // 137
    u"Prüfen Sie, ob Ihr iPod auf manuelle Verwaltung eingestellt ist. Unter Hilfe steht, wie das geht.", // 138
    u"noch etwa %1",                                                                                      // 139
    u"%1 von %2",                                                                                         // 140
    u"Warte auf den iPod: %1 s bei %2",                                                                   // 141
    u"Dieses Lied überspringen",                                                                          // 142
    u"übersprungen, weil der iPod nicht antwortete",                                                      // 143
    u"Neuer Versuch: Lied %1 von %2",                                                                     // 144
    u"Lieder mit unlesbaren Stellen behalten",                                                            // 145
    u"kopiert, %1 KB unlesbar bei %2",                                                                    // 146
    u"Nicht, während Lieder kopiert werden",                                                              // 147
    u"Kopiert: %1, übersprungen: %2, fehlgeschlagen: %3",                                                 // 148
    u"Ordner öffnen",                                                                                     // 149
    u"Status: %1 Lieder beim letzten Kopieren fehlgeschlagen",                                            // 150
    u"Songdetails in den Kopien",                                                                         // 151
    u"Wie auf der Platte des iPods",                                                                      // 152
    u"Die Dateien Byte für Byte so, wie der iPod sie speichert.",                                         // 153
    u"Wie der iPod sie zeigt",                                                                            // 154
    u"Titel, Nummern, Bewertung, Wiedergaben und Cover des iPods in den Kopien.",                         // 155
    u"library.csv mit den Details jedes Songs schreiben",                                                 // 156
    u"cover.jpg in jeden Albumordner schreiben",                                                          // 157
    u"Der Ausgabeordner liegt auf dem iPod. Zopra schreibt nie auf den iPod: Bitte wählen Sie einen Ordner auf "
    u"Ihrem Computer.", // 158
    u"Das Dateiausgabeformat ist leer. Bitte geben Sie eines ein, zum Beispiel %a\\%b\\%t.", // 159
    u"Nicht kopierte Lieder: %1",                                                                         // 160
    u"Wird auf den Datenträger geschrieben...",                                                           // 161
    u"Status: Datenbank beschädigt",                                                                      // 162
    u"Kein Lied passt zur Suche.",                                                                        // 163
    u"%1 Lieder wurden aus der Datenbank gelesen und %2 weitere aus ihren Dateien.",                      // 164
    u"Zopra auf den iPod unter %1 kopieren? Eine Kopie, die dort schon liegt, wird ersetzt.",             // 165
    u"Zopra wurde auf den iPod kopiert.",                                                                 // 166
    u"Status: Die Einstellungen konnten nicht gespeichert werden",                                        // 167
    u"eine Verknüpfung, keine Datei",  // 168
    u"Der Update-Server ist nicht erreichbar. Bitte später noch einmal versuchen.",  // 169
    u"Build %1 ist verfügbar; dies ist Build %2.",  // 170
    u"Für %1 konnte kein Webbrowser geöffnet werden.",  // 171
    u"Sprache wählen",  // 172
    u"Freier Platz auf dem Datenträger des Ausgabeordners %1",  // 173
    u"%1-Datei",  // 174
    u"Vorhandene Datei: %1, geändert %2",  // 175
    u"Lied auf dem iPod: %1, geändert %2",  // 176
    u"iPod-Ordner öffnen…",  // 177
    u"Keine iPod-Dateien in diesem Ordner (iPod_Control mit Datenbank oder Musik): %1",  // 178
    u"Kein Programm konnte %1 abspielen",  // 179
};

const std::array<const char16_t*, UiText::kEntryCount> kSpanish = {
    u"spanish",                                                                                 // 0
    u"Crear Lista de Reproducción con las Canciones Seleccionadas formato .m3u",                // 1
    u"Debe tener un título (%t) en su formato de salida",                                       // 2
    u"Falta el título de la canción",                                                           // 3
    u"***",                                                                                     // 4
    u"***",                                                                                     // 5
    u"***",                                                                                     // 6
    u"Examinar",                                                                                // 7
    u"Construyendo la lista de Transferencia de Canciones",                                     // 8
    u"Cancelar",                                                                                // 9
    u"Completado",                                                                              // 10
    u"Ocurrieron error(es) durante la extracción ...",                                          // 11
    u"error, ¡Ver el log!",                                                                     // 12
    u"Error: El fichero existe",                                                                // 13
    u"Formato de salida del Fichero",                                                           // 14
    u"Finalizar",                                                                               // 15
    u"Preferencias de Carpeta/Pista",                                                           // 16
    u"Ocultar",                                                                                 // 17
    u"Ocultar el log",                                                                          // 18
    u"Zopra - su iPod está cargando canciones…",                                                // 19
    u"Zopra está ya ejecutandose",                                                              // 20
    u"Zopra Verificador de actualización",                                                      // 21
    u"Si el fichero existe, sobrescríbelo y continúa",                                          // 22
    u"Si el fichero existe, ignóralo y avanza a la siguiente canción",                          // 23
    u"¡Estoy en ello!",                                                                         // 24
    u"Espacio libre insuficiente",                                                              // 25
    u"Espacio libre insuficiente en el destino",                                                // 26
    u"No se encuentra el iPod",                                                                 // 27
    u"No",                                                                                      // 28
    u"No se encuentra el iPod, Por favor ¡conecte su iPod y vuélvalo a intentar!",              // 29
    u"No a todo",                                                                               // 30
    u"***",                                                                                     // 31
    u"Carpeta de destino",                                                                      // 32
    u"Preferencias del destino",                                                                // 33
    u"Listas de reproducción",                                                                  // 34
    u"Salir",                                                                                   // 35
    u"Volver a Intentar",                                                                       // 36
    u"Buscar",                                                                                  // 37
    u"Seleccione una Carpeta",                                                                  // 38
    u"Seleccionada(s):",                                                                        // 39
    u"Tamaño:",                                                                                 // 40
    u"Ignoradas:",                                                                              // 41
    u"Canciones:",                                                                              // 42
    u"Empezar la copia",                                                                        // 43
    u"Estado: iPod desenchufado",                                                               // 44
    u"Estado: Ok",                                                                              // 45
    u"Estado: Buscando un iPod",                                                                // 46
    u"Detenido por el Usuario",                                                                 // 47
    u"El fichero ya existe en el disco de destino, ¿Desea sobreescribirlo?",                    // 48
    u"Existe una nueva versión, ¿Desea descargar esa nueva versión?",                           // 49
    u"¡No hay suficiente espacio  libre en el disco de destino para transferir sus canciones!", // 50
    u"Esta opción le permite transferir sus canciones sin que salten alertas si ocurre algún error, como que la "
    u"canción ya exista en el disco de destino.",                                                      // 51
    u"Transferencia completada con",                                                                   // 52
    u"Transferencia completada correctamente",                                                         // 53
    u"Transferencia iniciada:",                                                                        // 54
    u"Transferencia detenida por el usuario",                                                          // 55
    u"Transfiriendo canciones",                                                                        // 56
    u"Transferencia desatendida",                                                                      // 57
    u"Preferencias de la Transferencia desatendida",                                                   // 58
    u"Ver Log",                                                                                        // 59
    u"¿Quiere que se compruebe si existen actualizaciones cada vez que Zopra arranca?",                // 60
    u"Sí",                                                                                             // 61
    u"Sí a todo",                                                                                      // 62
    u"¡¡Debe especificar una carpeta!!",                                                               // 63
    u"Estado: Cargando canciones...",                                                                  // 64
    u"Todas las Canciones",                                                                            // 65
    u"Desconocido",                                                                                    // 66
    u"Copiado",                                                                                        // 67
    u"Libre",                                                                                          // 68
    u"Título",                                                                                         // 69
    u"marcar",                                                                                         // 70
    u"desmarcar",                                                                                      // 71
    u"marcar Todas",                                                                                   // 72
    u"desmarcar Todas",                                                                                // 73
    u"",                                                                                               // 74
    u"",                                                                                               // 75
    u"",                                                                                               // 76
    u"Archivo",                                                                                        // 77
    u"Ayuda",                                                                                          // 78
    u"Salir",                                                                                          // 79
    u"Acerca de",                                                                                      // 80
    u"Idioma",                                                                                         // 81
    u"Herramientas",                                                                                   // 82
    u"Comprobar si existen actualizaciones",                                                           // 83
    u"Copiar Zopra > iPod",                                                                            // 84
    u"Año",                                                                                            // 85
    u"Refrescar",                                                                                      // 86
    u"Estado: Construyendo la lista...",                                                               // 87
    u"Artista",                                                                                        // 88
    u"Álbum",                                                                                          // 89
    u"Género",                                                                                         // 90
    u"Tamaño",                                                                                         // 91
    u"Pista",                                                                                          // 92
    u"Tasa de bits",                                                                                   // 93
    u"Localización del fichero",                                                                       // 94
    u"Zopra en la web",                                                                                // 95
    u"Volver al original",                                                                             // 96
    u"Nro. de pista",                                                                                  // 97
    u"ejemplo:<dir de salida>\\",                                                                      // 98
    u"Reproducir",                                                                                     // 99
    u"El iPod se desconectó. Canciones copiadas hasta entonces: %1",                                   // 100
    u"",                                                                                               // 101 (unused)
    u"",                                                                                               // 102 (unused)
    u"",                                                                                               // 103 (unused)
    u"",                                                                                               // 104 (unused)
    u"Base de datos dañada en el byte %1: faltan las canciones siguientes.",                           // 105
    u"",                                                                                               // 106 (unused)
    u"",                                                                                               // 107 (unused)
    u"",                                                                                               // 108 (unused)
    u"",                                                                                               // 109 (unused)
    u"Artista del álbum",                                                                              // 110
    u"Compositor",                                                                                     // 111
    u"Disco",                                                                                          // 112
    u"Escribir todas las listas del iPod (.m3u8)",                                                     // 113
    u"Leer canciones de los archivos",                                                                 // 114
    u"Leyendo archivos %1 de %2",                                                                      // 115
    u"Este iPod no tiene base de datos de canciones.",                                                 // 116
    u"La base de datos de canciones de este iPod está dañada o no es una base de datos.",              // 117
    u"¿Desea leer las canciones desde sus propios archivos?",                                          // 118
    u"",                                                                                               // 119 (unused)
    u"",                                                                                               // 120 (unused)
    u"",                                                                                               // 121 (unused)
    u"",                                                                                               // 122 (unused)
    u"",                                                                                               // 123 (unused)
    u"",                                                                                               // 124 (unused)
    u"",                                                                                               // 125 (unused)
    u"",                                                                                               // 126 (unused)
    u"",                                                                                               // 127 (unused)
    u"",                                                                                               // 128 (unused)
    u"",                                                                                               // 129 (unused)
    u"Copiando %1 de %2",                                                                              // 130
    u" Lista de reproducción ",                                                                        // 131
    u"Visitar la web de Zopra",                                                                        // 132
    u"Listo",                                                                                          // 133
    u"Copia las canciones de un iPod de vuelta al ordenador.",                                         // 134
    u"Ayuda en línea",                                                                                 // 135
    u"Enlaces web",                                                                                    // 136
    u"Hacer un donativo",                                                                              // 137
    u"Compruebe que su iPod está configurado en modo manual. Pulse Ayuda para ver cómo configurarlo.", // 138
    u"quedan unos %1",                                                                                 // 139
    u"%1 de %2",                                                                                       // 140
    u"Esperando al iPod: %1 s en %2",                                                                  // 141
    u"Saltar esta canción",                                                                            // 142
    u"saltada porque el iPod no respondía",                                                            // 143
    u"Nuevo intento: canción %1 de %2",                                                                // 144
    u"Conservar canciones con partes ilegibles",                                                       // 145
    u"copiada con %1 KB ilegibles en %2",                                                              // 146
    u"No mientras se copian canciones",                                                                // 147
    u"Copiadas: %1, omitidas: %2, fallidas: %3",                                                       // 148
    u"Abrir carpeta",                                                                                  // 149
    u"Estado: %1 canciones fallaron en la última copia",                                               // 150
    u"Datos de las canciones en las copias",                                                           // 151
    u"Como en el disco del iPod",                                                                      // 152
    u"Los archivos byte a byte tal como los guarda el iPod.",                                          // 153
    u"Como los muestra el iPod",                                                                       // 154
    u"Títulos, números, valoración, reproducciones y carátula del iPod en las copias.",                // 155
    u"Escribir library.csv con los datos de cada canción",                                             // 156
    u"Escribir cover.jpg en cada carpeta de álbum",                                                    // 157
    u"La carpeta de salida está dentro del iPod. Zopra nunca escribe en el iPod: elija una carpeta de su "
    u"ordenador.", // 158
    u"El formato de salida de archivos está vacío. Escriba uno, por ejemplo %a\\%b\\%t.", // 159
    u"Canciones no copiadas: %1",                                                                      // 160
    u"Escribiendo en el disco...",                                                                     // 161
    u"Estado: Base de datos dañada",                                                                   // 162
    u"Ninguna canción coincide con la búsqueda.",                                                      // 163
    u"Se leyeron %1 canciones de la base de datos y %2 más de sus archivos.",                          // 164
    u"¿Copiar Zopra al iPod en %1? Una copia que ya esté allí se reemplaza.",                          // 165
    u"Zopra se copió al iPod.",                                                                        // 166
    u"Estado: No se pudo guardar la configuración",                                                    // 167
    u"un enlace, no un archivo",  // 168
    u"No se pudo conectar con el servidor de actualizaciones. Vuelva a intentarlo más tarde.",  // 169
    u"Está disponible la versión %1; esta es la versión %2.",  // 170
    u"No se pudo abrir un navegador web para %1.",  // 171
    u"Elija un idioma",  // 172
    u"Espacio libre en el disco de la carpeta de salida %1",  // 173
    u"Archivo %1",  // 174
    u"Archivo existente: %1, modificado %2",  // 175
    u"Canción del iPod: %1, modificada %2",  // 176
    u"Abrir carpeta de iPod…",  // 177
    u"Sin archivos de iPod en esta carpeta (iPod_Control con base de datos o música): %1",  // 178
    u"Ningún programa pudo reproducir %1",  // 179
};

const std::array<const char16_t*, UiText::kEntryCount>* tableFor(const QString& key)
{
    if (key == u"english")
        return &kEnglish;
    if (key == u"german")
        return &kGerman;
    if (key == u"spanish")
        return &kSpanish;
    return nullptr;
}

} // namespace

const QString& UiText::operator[](int index) const
{
    static const QString empty;
    if (index < 0 || index >= kEntryCount)
        return empty;
    return m_entries[index];
}

bool UiText::isLanguageKey(const QString& key)
{
    return tableFor(key) != nullptr;
}

void UiText::SetLanguage(const QString& languageKey)
{
    const auto* table = tableFor(languageKey);
    if (!table)
        return;
    for (int i = 0; i < kEntryCount; ++i)
        m_entries[i] = QString::fromUtf16((*table)[i]);
    if (m_listener)
        m_listener(languageKey);
}
