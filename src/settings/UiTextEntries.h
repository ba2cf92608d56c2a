// The interface texts, one entry each: its name, then English, German and
// Spanish, every character as the translators wrote it (trailing blanks and
// the double quotes at the end of some English texts included). An entry's
// number is its place in this list, so texts are only ever added at the end;
// code names them (Text::Browse), never counts them. The Unused entries keep
// the places of texts the program no longer shows.
//
// Included by TextId.h and UiText.cpp with ZOPRA_TEXT defined; no include guard.
ZOPRA_TEXT(LanguageKey,
    u"english",
    u"german",
    u"spanish")
ZOPRA_TEXT(CreatePlaylistOption,
    u"Create Playlist of Selected Songs .m3u format.",
    u".m3u-Playlist aller ausgewählten Lieder erstellen.",
    u"Crear Lista de Reproducción con las Canciones Seleccionadas formato .m3u")
ZOPRA_TEXT(TitleMissingMessage,
    u"You must have a Title (%t) in your output format",
    u"Sie müssen einen Titel (%t) in Ihrem Ausgabeformat haben",
    u"Debe tener un título (%t) en su formato de salida")
ZOPRA_TEXT(TitleMissingCaption,
    u"Missing Song Title",
    u"Fehlender Lied-Titel",
    u"Falta el título de la canción")
ZOPRA_TEXT(Unused4,
    u"***",
    u"***",
    u"***")
ZOPRA_TEXT(Unused5,
    u"***",
    u"***",
    u"***")
ZOPRA_TEXT(Unused6,
    u"***",
    u"***",
    u"***")
ZOPRA_TEXT(Browse,
    u"Browse",
    u"Durchsuchen",
    u"Examinar")
ZOPRA_TEXT(BuildingTransferList,
    u"Building Songs Transfer List",
    u"Transfer vorbereiten",
    u"Construyendo la lista de Transferencia de Canciones")
ZOPRA_TEXT(Cancel,
    u"Cancel",
    u"Abbrechen",
    u"Cancelar")
ZOPRA_TEXT(Completed,
    u"Completed",
    u"Fertig",
    u"Completado")
ZOPRA_TEXT(ErrorsOccurred,
    u"Error(s) occurred while extracting...",
    u"Beim Extrahieren sind Fehler aufgetreten ...",
    u"Ocurrieron error(es) durante la extracción ...")
ZOPRA_TEXT(SeeLog,
    u"error, See log!\"",
    u"Fehler: Siehe Log.",
    u"error, ¡Ver el log!")
ZOPRA_TEXT(FileExistsCaption,
    u"Error: File Exists",
    u"Fehler: Datei existiert bereits",
    u"Error: El fichero existe")
ZOPRA_TEXT(FileOutputFormat,
    u"File Output Format",
    u"Dateiausgabeformat",
    u"Formato de salida del Fichero")
ZOPRA_TEXT(Finish,
    u"Finish",
    u"Fertig",
    u"Finalizar")
ZOPRA_TEXT(FolderTrackOptions,
    u"Folder/Track Options",
    u"Ordner/Track Einstellungen",
    u"Preferencias de Carpeta/Pista")
ZOPRA_TEXT(Hide,
    u"Hide",
    u"Ausblenden",
    u"Ocultar")
ZOPRA_TEXT(HideLog,
    u"Hide Log",
    u"Log ausblenden",
    u"Ocultar el log")
ZOPRA_TEXT(LoadingCaption,
    u"Zopra - iPod found loading songs…",
    u"Zopra - iPod gefunden. Lade Lieder…",
    u"Zopra - su iPod está cargando canciones…")
ZOPRA_TEXT(AlreadyRunningCaption,
    u"Zopra Already Running",
    u"Zopra wird bereits Ausgeführt",
    u"Zopra está ya ejecutandose")
ZOPRA_TEXT(UpdateCheckerCaption,
    u"Zopra Update Checker",
    u"Zopra Update Überprüfer",
    u"Zopra Verificador de actualización")
ZOPRA_TEXT(OverwriteOption,
    u"If a file exists then overwrite it and continue.",
    u"Existierende Dateien überschreiben und fortfahren.",
    u"Si el fichero existe, sobrescríbelo y continúa")
ZOPRA_TEXT(SkipOption,
    u"If a file exists then skip it and move to the next song.",
    u"Existierende Dateien überspringen und mit dem nächsten Lied fortfahren.",
    u"Si el fichero existe, ignóralo y avanza a la siguiente canción")
ZOPRA_TEXT(AlreadyRunningMessage,
    u"I'm already running!",
    u"Zopra wird bereits ausgeführt!",
    u"¡Estoy en ello!")
ZOPRA_TEXT(InsufficientSpaceShort,
    u"insufficient free space",
    u"Zu wenig freier Speicher",
    u"Espacio libre insuficiente")
ZOPRA_TEXT(InsufficientSpaceCaption,
    u"Insufficient space on destination",
    u"Zu wenig freier Zielspeicher",
    u"Espacio libre insuficiente en el destino")
ZOPRA_TEXT(MissingIPod,
    u"Missing iPod",
    u"Kein iPod angeschlossen.",
    u"No se encuentra el iPod")
ZOPRA_TEXT(No,
    u"No",
    u"Nein",
    u"No")
ZOPRA_TEXT(NoIPodFound,
    u"No iPod found, Please connect your iPod and retry!",
    u"Kein iPod angeschlossen. Bitte iPod anschließen und erneut versuchen.",
    u"No se encuentra el iPod, Por favor ¡conecte su iPod y vuélvalo a intentar!")
ZOPRA_TEXT(NoToAll,
    u"No to All",
    u"Nein zu allen ",
    u"No a todo")
ZOPRA_TEXT(Unused31,
    u"***",
    u"***",
    u"***")
ZOPRA_TEXT(OutputDirectory,
    u"Output Directory",
    u"Zielverzeichnis",
    u"Carpeta de destino")
ZOPRA_TEXT(OutputOptions,
    u"Output Options",
    u"Einstellungen",
    u"Preferencias del destino")
ZOPRA_TEXT(Playlists,
    u"Playlists",
    u"Wiedergabelisten",
    u"Listas de reproducción")
ZOPRA_TEXT(Quit,
    u"Quit",
    u"Beenden",
    u"Salir")
ZOPRA_TEXT(Retry,
    u"Retry",
    u"Erneut versuchen",
    u"Volver a Intentar")
ZOPRA_TEXT(Search,
    u"Search",
    u"Suchen",
    u"Buscar")
ZOPRA_TEXT(SelectFolder,
    u"Select folder",
    u"Ordner wählen",
    u"Seleccione una Carpeta")
ZOPRA_TEXT(SelectedLabel,
    u"Selected:",
    u"Ausgewählt:",
    u"Seleccionada(s):")
ZOPRA_TEXT(SizeLabel,
    u"Size:",
    u"Größe:",
    u"Tamaño:")
ZOPRA_TEXT(SkippedLabel,
    u"Skipped:",
    u"Übersprungen:",
    u"Ignoradas:")
ZOPRA_TEXT(SongsLabel,
    u"Songs:",
    u"Lieder:",
    u"Canciones:")
ZOPRA_TEXT(StartCopy,
    u"Start Copy",
    u"Kopieren",
    u"Empezar la copia")
ZOPRA_TEXT(StatusUnplugged,
    u"Status: iPod Unplugged",
    u"Status: Kein iPod",
    u"Estado: iPod desenchufado")
ZOPRA_TEXT(StatusOk,
    u"Status: Ok",
    u"Status: Ok",
    u"Estado: Ok")
ZOPRA_TEXT(StatusLooking,
    u"Status: Looking for iPod",
    u"Status: Suche iPod",
    u"Estado: Buscando un iPod")
ZOPRA_TEXT(StoppedByUser,
    u"Stopped by User",
    u"Abbruch durch Benutzer",
    u"Detenido por el Usuario")
ZOPRA_TEXT(FileExistsQuestion,
    u"The File below already exists on the destination drive, Would you like to Overwrite it?",
    u"Die folgende Datei existiert im Zielverzeichnis bereits. Soll sie überschrieben werden?",
    u"El fichero ya existe en el disco de destino, ¿Desea sobreescribirlo?")
ZOPRA_TEXT(NewVersionQuestion,
    u"There is a new version available, Would you like to download the new version?",
    u"Eine neue Version ist verfügbar. Soll die neue Version heruntergeladen werden?",
    u"Existe una nueva versión, ¿Desea descargar esa nueva versión?")
ZOPRA_TEXT(InsufficientSpaceMessage,
    u"There is insufficient free space on your destination drive to transfer your songs!",
    u"Zu wenig freier Speicher im Zielverzeichnis!",
    u"¡No hay suficiente espacio  libre en el disco de destino para transferir sus canciones!")
ZOPRA_TEXT(UnattendedHelp,
    u"This option allows you transfer your songs without being prompted if an error is encountered such as if a song " u"already exists on the destination drive.",
    u"Diese Option erlaubt das Kopieren von Liedern ohne Nachfrage bei Fehlern. z.B.: Wenn ein Lied im Zielverzeichnis " u"schon existiert.",
    u"Esta opción le permite transferir sus canciones sin que salten alertas si ocurre algún error, como que la " u"canción ya exista en el disco de destino.")
ZOPRA_TEXT(TransferCompleteWith,
    u"Transfer Complete with",
    u"Transfer beendet mit",
    u"Transferencia completada con")
ZOPRA_TEXT(TransferSucceeded,
    u"Transfer completed successfully",
    u"Transfer erfolgreich beendet",
    u"Transferencia completada correctamente")
ZOPRA_TEXT(TransferStarted,
    u"Transfer Started: ",
    u"Transfer gestartet: ",
    u"Transferencia iniciada:")
ZOPRA_TEXT(TransferStopped,
    u"Transfer stopped by user",
    u"Transfer durch Benutzer abgebrochen ",
    u"Transferencia detenida por el usuario")
ZOPRA_TEXT(TransferCaption,
    u"Transferring Songs",
    u"Kopiere Lieder",
    u"Transfiriendo canciones")
ZOPRA_TEXT(UnattendedTransfer,
    u"Unattended Transfer",
    u"Automatischer Transfer",
    u"Transferencia desatendida")
ZOPRA_TEXT(UnattendedOptions,
    u"Unattended Transfer Options",
    u"Einstellungen für Automatischen Transfer",
    u"Preferencias de la Transferencia desatendida")
ZOPRA_TEXT(ViewLog,
    u"View Log",
    u"Log einsehen",
    u"Ver Log")
ZOPRA_TEXT(UpdateEveryStartQuestion,
    u"Would you like to check for updates each time you start Zopra?",
    u"Soll Zopra bei jedem Start auf Updates überprüft werden?",
    u"¿Quiere que se compruebe si existen actualizaciones cada vez que Zopra arranca?")
ZOPRA_TEXT(Yes,
    u"Yes",
    u"Ja",
    u"Sí")
ZOPRA_TEXT(YesToAll,
    u"Yes to All",
    u"Ja, alle",
    u"Sí a todo")
ZOPRA_TEXT(FolderMissing,
    u"You must specify a folder!!!",
    u"Es muss ein Ordner gewählt werden!!!",
    u"¡¡Debe especificar una carpeta!!")
ZOPRA_TEXT(StatusLoading,
    u"Status: Loading Songs…",
    u"Status: Lade Lieder...",
    u"Estado: Cargando canciones...")
ZOPRA_TEXT(AllSongs,
    u"All Songs",
    u"Alle Lieder",
    u"Todas las Canciones")
ZOPRA_TEXT(Unknown,
    u"Unknown",
    u"Unbekannt",
    u"Desconocido")
ZOPRA_TEXT(Copied,
    u"Copied",
    u"Kopiert",
    u"Copiado")
ZOPRA_TEXT(Free,
    u"Free",
    u"Frei",
    u"Libre")
ZOPRA_TEXT(Title,
    u"Title",
    u"Titel",
    u"Título")
ZOPRA_TEXT(Select,
    u"Select",
    u"Auswählen",
    u"marcar")
ZOPRA_TEXT(Deselect,
    u"Deselect",
    u"Abwählen",
    u"desmarcar")
ZOPRA_TEXT(SelectAll,
    u"Select All",
    u"Alle Auswählen",
    u"marcar Todas")
ZOPRA_TEXT(DeselectAll,
    u"Deselect All",
    u"Alle Abwählen",
    u"desmarcar Todas")
ZOPRA_TEXT(Unused74,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused75,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused76,
    u"",
    u"",
    u"")
ZOPRA_TEXT(File,
    u"File",
    u"Datei",
    u"Archivo")
ZOPRA_TEXT(Help,
    u"Help",
    u"Hilfe",
    u"Ayuda")
ZOPRA_TEXT(Exit,
    u"Exit",
    u"Beenden",
    u"Salir")
ZOPRA_TEXT(About,
    u"About",
    u"Über",
    u"Acerca de")
ZOPRA_TEXT(Language,
    u"Language",
    u"Sprache",
    u"Idioma")
ZOPRA_TEXT(Tools,
    u"Tools",
    u"Werkzeuge",
    u"Herramientas")
ZOPRA_TEXT(CheckForUpdates,
    u"Check for Updates",
    u"Überprüfe auf Updates",
    u"Comprobar si existen actualizaciones")
ZOPRA_TEXT(CopyZopraToIPod,
    u"Copy Zopra > iPod",
    u"Kopiere Zopra > iPod",
    u"Copiar Zopra > iPod")
ZOPRA_TEXT(Year,
    u"Year",
    u"Jahr",
    u"Año")
ZOPRA_TEXT(Reload,
    u"Reload",
    u"Neu laden",
    u"Refrescar")
ZOPRA_TEXT(StatusBuildingList,
    u"Status: Building List…",
    u"Status: Liste erstellen...",
    u"Estado: Construyendo la lista...")
ZOPRA_TEXT(Artist,
    u"Artist",
    u"Künstler",
    u"Artista")
ZOPRA_TEXT(Album,
    u"Album",
    u"Album",
    u"Álbum")
ZOPRA_TEXT(Genre,
    u"Genre",
    u"Genre",
    u"Género")
ZOPRA_TEXT(Filesize,
    u"Filesize",
    u"Dateigröße",
    u"Tamaño")
ZOPRA_TEXT(Track,
    u"Track",
    u"Track",
    u"Pista")
ZOPRA_TEXT(BitRate,
    u"Bit Rate",
    u"Bitrate",
    u"Tasa de bits")
ZOPRA_TEXT(SourcePath,
    u"Source Path",
    u"Quellpfad",
    u"Localización del fichero")
ZOPRA_TEXT(ZopraOnTheWeb,
    u"Zopra on the Web",
    u"Zopra im Netz",
    u"Zopra en la web")
ZOPRA_TEXT(Default,
    u"Default",
    u"Voreinstellung",
    u"Volver al original")
ZOPRA_TEXT(TrackNr,
    u"Track Nr",
    u"Track Nr",
    u"Nro. de pista")
ZOPRA_TEXT(ExampleOutputDir,
    u"Example:<OutputDir>\\",
    u"Beispiel: <Zielverzeichnis>\\",
    u"ejemplo:<dir de salida>\\")
ZOPRA_TEXT(Play,
    u"Play",
    u"Abspielen",
    u"Reproducir")
ZOPRA_TEXT(IPodDisconnected,
    u"The iPod was disconnected. Songs copied before that: %1",
    u"Der iPod wurde getrennt. Bis dahin kopierte Titel: %1",
    u"El iPod se desconectó. Canciones copiadas hasta entonces: %1")
ZOPRA_TEXT(Unused101,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused102,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused103,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused104,
    u"",
    u"",
    u"")
ZOPRA_TEXT(DatabaseDamagedAt,
    u"Database damaged at byte %1: the songs after it are missing.",
    u"Datenbank ab Byte %1 beschädigt: die Lieder danach fehlen.",
    u"Base de datos dañada en el byte %1: faltan las canciones siguientes.")
ZOPRA_TEXT(Unused106,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused107,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused108,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused109,
    u"",
    u"",
    u"")
ZOPRA_TEXT(AlbumArtist,
    u"Album Artist",
    u"Album-Interpret",
    u"Artista del álbum")
ZOPRA_TEXT(Composer,
    u"Composer",
    u"Komponist",
    u"Compositor")
ZOPRA_TEXT(Disc,
    u"Disc",
    u"CD-Nr.",
    u"Disco")
ZOPRA_TEXT(WriteEveryPlaylist,
    u"Write every iPod playlist (.m3u8)",
    u"Jede iPod-Wiedergabeliste schreiben (.m3u8)",
    u"Escribir todas las listas del iPod (.m3u8)")
ZOPRA_TEXT(ReadSongsFromFiles,
    u"Read Songs from Files",
    u"Lieder aus den Dateien lesen",
    u"Leer canciones de los archivos")
ZOPRA_TEXT(ReadingFiles,
    u"Reading files %1 of %2",
    u"Lese Dateien %1 von %2",
    u"Leyendo archivos %1 de %2")
ZOPRA_TEXT(NoDatabase,
    u"This iPod has no song database.",
    u"Dieser iPod hat keine Liederdatenbank.",
    u"Este iPod no tiene base de datos de canciones.")
ZOPRA_TEXT(DatabaseDamaged,
    u"The song database of this iPod is damaged or is not a database.",
    u"Die Liederdatenbank dieses iPods ist beschädigt oder keine Datenbank.",
    u"La base de datos de canciones de este iPod está dañada o no es una base de datos.")
ZOPRA_TEXT(ReadFromFilesQuestion,
    u"Would you like to read the songs from their own files instead?",
    u"Sollen die Lieder stattdessen aus ihren eigenen Dateien gelesen werden?",
    u"¿Desea leer las canciones desde sus propios archivos?")
ZOPRA_TEXT(Unused119,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused120,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused121,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused122,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused123,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused124,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused125,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused126,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused127,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused128,
    u"",
    u"",
    u"")
ZOPRA_TEXT(Unused129,
    u"",
    u"",
    u"")
ZOPRA_TEXT(CopyingNofM,
    u"Copying %1 of %2",
    u"Kopiere %1 von %2",
    u"Copiando %1 de %2")
ZOPRA_TEXT(PlaylistOptions,
    u" Playlist Options ",
    u" Wiedergabeliste ",
    u" Lista de reproducción ")
ZOPRA_TEXT(VisitWebSite,
    u"Visit the Zopra Web Site",
    u"Zopra-Website besuchen",
    u"Visitar la web de Zopra")
ZOPRA_TEXT(Done,
    u"Done",
    u"Fertig",
    u"Listo")
ZOPRA_TEXT(ProgramSummary,
    u"Copies the songs of an iPod back to the computer.",
    u"Kopiert die Lieder eines iPods zurück auf den Computer.",
    u"Copia las canciones de un iPod de vuelta al ordenador.")
ZOPRA_TEXT(OnlineHelp,
    u"Online Help",
    u"Online-Hilfe",
    u"Ayuda en línea")
ZOPRA_TEXT(WebLinks,
    u"Web Links",
    u"Weblinks",
    u"Enlaces web")
ZOPRA_TEXT(MakeDonation,
    u"Make a Donation",
    u"Spenden",
    u"Hacer un donativo")
ZOPRA_TEXT(ManualModeHint,
    u"Check that you have configured your iPod to manual mode, Click help for configure info.",
    u"Prüfen Sie, ob Ihr iPod auf manuelle Verwaltung eingestellt ist. Unter Hilfe steht, wie das geht.",
    u"Compruebe que su iPod está configurado en modo manual. Pulse Ayuda para ver cómo configurarlo.")
ZOPRA_TEXT(TimeLeft,
    u"about %1 left",
    u"noch etwa %1",
    u"quedan unos %1")
ZOPRA_TEXT(NOfM,
    u"%1 of %2",
    u"%1 von %2",
    u"%1 de %2")
ZOPRA_TEXT(WaitingForIPod,
    u"Waiting for the iPod: %1 s on %2",
    u"Warte auf den iPod: %1 s bei %2",
    u"Esperando al iPod: %1 s en %2")
ZOPRA_TEXT(SkipThisSong,
    u"Skip this song",
    u"Dieses Lied überspringen",
    u"Saltar esta canción")
ZOPRA_TEXT(SkippedNoAnswer,
    u"skipped while the iPod did not answer",
    u"übersprungen, weil der iPod nicht antwortete",
    u"saltada porque el iPod no respondía")
ZOPRA_TEXT(TryingAgain,
    u"Trying again: song %1 of %2",
    u"Neuer Versuch: Lied %1 von %2",
    u"Nuevo intento: canción %1 de %2")
ZOPRA_TEXT(KeepDamagedOption,
    u"Keep songs with unreadable parts",
    u"Lieder mit unlesbaren Stellen behalten",
    u"Conservar canciones con partes ilegibles")
ZOPRA_TEXT(CopiedWithUnreadable,
    u"copied with %1 KB unreadable at %2",
    u"kopiert, %1 KB unlesbar bei %2",
    u"copiada con %1 KB ilegibles en %2")
ZOPRA_TEXT(NotDuringCopy,
    u"Not while songs are being copied",
    u"Nicht, während Lieder kopiert werden",
    u"No mientras se copian canciones")
ZOPRA_TEXT(RunSummary,
    u"Copied: %1, skipped: %2, failed: %3",
    u"Kopiert: %1, übersprungen: %2, fehlgeschlagen: %3",
    u"Copiadas: %1, omitidas: %2, fallidas: %3")
ZOPRA_TEXT(OpenFolder,
    u"Open Folder",
    u"Ordner öffnen",
    u"Abrir carpeta")
ZOPRA_TEXT(StatusCopyFailures,
    u"Status: %1 songs failed in the last copy",
    u"Status: %1 Lieder beim letzten Kopieren fehlgeschlagen",
    u"Estado: %1 canciones fallaron en la última copia")
ZOPRA_TEXT(SongDetailsInCopies,
    u"Song details in the copies",
    u"Songdetails in den Kopien",
    u"Datos de las canciones en las copias")
ZOPRA_TEXT(TagsKeepOption,
    u"As on the iPod's disk",
    u"Wie auf der Platte des iPods",
    u"Como en el disco del iPod")
ZOPRA_TEXT(TagsKeepHelp,
    u"The files byte for byte as the iPod holds them.",
    u"Die Dateien Byte für Byte so, wie der iPod sie speichert.",
    u"Los archivos byte a byte tal como los guarda el iPod.")
ZOPRA_TEXT(TagsIPodOption,
    u"As the iPod shows them",
    u"Wie der iPod sie zeigt",
    u"Como los muestra el iPod")
ZOPRA_TEXT(TagsIPodHelp,
    u"The iPod's titles, numbers, rating, play count and cover written into the copies.",
    u"Titel, Nummern, Bewertung, Wiedergaben und Cover des iPods in den Kopien.",
    u"Títulos, números, valoración, reproducciones y carátula del iPod en las copias.")
ZOPRA_TEXT(WriteLibraryCsv,
    u"Write library.csv with every song's details",
    u"library.csv mit den Details jedes Songs schreiben",
    u"Escribir library.csv con los datos de cada canción")
ZOPRA_TEXT(WriteCoverJpg,
    u"Write cover.jpg into each album folder",
    u"cover.jpg in jeden Albumordner schreiben",
    u"Escribir cover.jpg en cada carpeta de álbum")
ZOPRA_TEXT(OutputInsideIPod,
    u"The output folder lies inside the iPod. Zopra never writes onto the iPod: please choose a folder on your " u"computer.",
    u"Der Ausgabeordner liegt auf dem iPod. Zopra schreibt nie auf den iPod: Bitte wählen Sie einen Ordner auf " u"Ihrem Computer.",
    u"La carpeta de salida está dentro del iPod. Zopra nunca escribe en el iPod: elija una carpeta de su " u"ordenador.")
ZOPRA_TEXT(PatternEmpty,
    u"The file output format is empty. Please enter one, for example %a\\%b\\%t.",
    u"Das Dateiausgabeformat ist leer. Bitte geben Sie eines ein, zum Beispiel %a\\%b\\%t.",
    u"El formato de salida de archivos está vacío. Escriba uno, por ejemplo %a\\%b\\%t.")
ZOPRA_TEXT(SongsNotCopied,
    u"Songs not copied: %1",
    u"Nicht kopierte Lieder: %1",
    u"Canciones no copiadas: %1")
ZOPRA_TEXT(WritingToDisk,
    u"Writing to the disk...",
    u"Wird auf den Datenträger geschrieben...",
    u"Escribiendo en el disco...")
ZOPRA_TEXT(StatusDamaged,
    u"Status: Database damaged",
    u"Status: Datenbank beschädigt",
    u"Estado: Base de datos dañada")
ZOPRA_TEXT(NoSongMatches,
    u"No song matches the search.",
    u"Kein Lied passt zur Suche.",
    u"Ninguna canción coincide con la búsqueda.")
ZOPRA_TEXT(SongsFromBoth,
    u"%1 songs were read from the database and %2 more from their files.",
    u"%1 Lieder wurden aus der Datenbank gelesen und %2 weitere aus ihren Dateien.",
    u"Se leyeron %1 canciones de la base de datos y %2 más de sus archivos.")
ZOPRA_TEXT(ZopraCopyQuestion,
    u"Copy Zopra onto the iPod at %1? A copy already there is replaced.",
    u"Zopra auf den iPod unter %1 kopieren? Eine Kopie, die dort schon liegt, wird ersetzt.",
    u"¿Copiar Zopra al iPod en %1? Una copia que ya esté allí se reemplaza.")
ZOPRA_TEXT(ZopraCopyDone,
    u"Zopra was copied onto the iPod.",
    u"Zopra wurde auf den iPod kopiert.",
    u"Zopra se copió al iPod.")
ZOPRA_TEXT(SettingsNotSaved,
    u"Status: The settings could not be saved",
    u"Status: Die Einstellungen konnten nicht gespeichert werden",
    u"Estado: No se pudo guardar la configuración")
ZOPRA_TEXT(LinkNotFile,
    u"a link, not a file",
    u"eine Verknüpfung, keine Datei",
    u"un enlace, no un archivo")
ZOPRA_TEXT(UpdateServerUnreachable,
    u"The update server could not be reached. Please try again later.",
    u"Der Update-Server ist nicht erreichbar. Bitte später noch einmal versuchen.",
    u"No se pudo conectar con el servidor de actualizaciones. Vuelva a intentarlo más tarde.")
ZOPRA_TEXT(NewBuildAvailable,
    u"Build %1 is available; this is build %2.",
    u"Build %1 ist verfügbar; dies ist Build %2.",
    u"Está disponible la versión %1; esta es la versión %2.")
ZOPRA_TEXT(BrowserNotOpened,
    u"No web browser could be opened for %1.",
    u"Für %1 konnte kein Webbrowser geöffnet werden.",
    u"No se pudo abrir un navegador web para %1.")
ZOPRA_TEXT(ChooseLanguage,
    u"Choose a language",
    u"Sprache wählen",
    u"Elija un idioma")
ZOPRA_TEXT(FreeSpaceTooltip,
    u"Free space on the disk of the output folder %1",
    u"Freier Platz auf dem Datenträger des Ausgabeordners %1",
    u"Espacio libre en el disco de la carpeta de salida %1")
ZOPRA_TEXT(FileOfType,
    u"%1 file",
    u"%1-Datei",
    u"Archivo %1")
ZOPRA_TEXT(ExistingFileFacts,
    u"Existing file: %1, changed %2",
    u"Vorhandene Datei: %1, geändert %2",
    u"Archivo existente: %1, modificado %2")
ZOPRA_TEXT(IPodFileFacts,
    u"Song on the iPod: %1, changed %2",
    u"Lied auf dem iPod: %1, geändert %2",
    u"Canción del iPod: %1, modificada %2")
ZOPRA_TEXT(OpenIPodFolder,
    u"Open iPod Folder…",
    u"iPod-Ordner öffnen…",
    u"Abrir carpeta de iPod…")
ZOPRA_TEXT(NoIPodInFolder,
    u"No iPod's files in this folder (iPod_Control with a database or music): %1",
    u"Keine iPod-Dateien in diesem Ordner (iPod_Control mit Datenbank oder Musik): %1",
    u"Sin archivos de iPod en esta carpeta (iPod_Control con base de datos o música): %1")
ZOPRA_TEXT(PlayNotOpened,
    u"No program could play %1",
    u"Kein Programm konnte %1 abspielen",
    u"Ningún programa pudo reproducir %1")
