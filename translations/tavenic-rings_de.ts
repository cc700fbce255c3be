<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation>jeder Ring ergibt %1</translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle</source>
        <translation>Die Lösungen des Rätsels %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mit „%1 --help“ erhalten Sie weitere Informationen.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>Option „%1“ braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation>unbekanntes Papier „%1“ (a4 oder letter)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>Option „%1“ erlaubt kein Argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation>Option „%1“ kann nicht mit „%2“ verbunden werden</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>Option „%1“ braucht --worksheet</translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation>das Arbeitsblatt ist eine PDF-Datei und wird nicht auf ein Terminal geschrieben; leiten Sie die Standardausgabe in eine Datei oder eine Pipe um</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation>%1: kann nicht auf die Standardausgabe schreiben: %2</translation>
    </message>
    <message>
        <source>Usage: %1 [QT-OPTION]...
   or: %1 --worksheet FILE [--answers] [--paper a4|letter] [--layout handout|window]
   or: %1 --help | --version
%2: put the digits 1 to 9 into five interlaced rings so that every ring has the
same sum. Solve shows the solutions; Print prints a worksheet on the default printer.

      --worksheet FILE  write the worksheet to the PDF file FILE (- for standard
                        output) instead of opening the window; needs no display
                        and no printer
      --answers         add the answer key after the worksheet
      --paper PAPER     the worksheet&apos;s paper, a4 or letter; the system&apos;s paper
                        (PAPERSIZE, /etc/papersize) by default
      --layout LAYOUT   handout (the default), a page for pupils to write on, or
                        window, the page Print prints
  -h, --help            show this help and exit
      --version         show the version and exit

Qt&apos;s standard options (-display, -platform, -style, ...) are accepted too.
The manual page %1(6) tells more.
</source>
        <translation>Aufruf: %1 [QT-OPTION]...
  oder: %1 --worksheet DATEI [--answers] [--paper a4|letter] [--layout handout|window]
  oder: %1 --help | --version
%2: Setzen Sie die Ziffern 1 bis 9 so in fünf verschlungene Ringe, dass jeder Ring
dieselbe Summe hat. „Lösen“ zeigt die Lösungen; „Drucken“ druckt ein Arbeitsblatt
auf dem Standarddrucker.

      --worksheet DATEI das Arbeitsblatt in die PDF-Datei DATEI schreiben (- für die
                        Standardausgabe), statt das Fenster zu öffnen; braucht
                        weder Bildschirm noch Drucker
      --answers         das Lösungsblatt hinter dem Arbeitsblatt anfügen
      --paper PAPIER    das Papier des Arbeitsblatts, a4 oder letter; als Vorgabe
                        das Papier des Systems (PAPERSIZE, /etc/papersize)
      --layout LAYOUT   handout (Vorgabe), ein Blatt, das Schüler ausfüllen, oder
                        window, die Seite, die „Drucken“ druckt
  -h, --help            diese Hilfe zeigen und beenden
      --version         die Version zeigen und beenden

Die Standardoptionen von Qt (-display, -platform, -style, ...) gelten ebenfalls.
Die Handbuchseite %1(6) sagt mehr.
</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (handout or window)</source>
        <translation>unbekanntes Layout „%1“ (handout oder window)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:</source>
        <translation>Option „%1“ ist mehrdeutig; Möglichkeiten:</translation>
    </message>
    <message>
        <source>License MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz MIT &lt;https://opensource.org/licenses/MIT&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: the folder %2 must be writable, for the file is replaced only by a whole one</source>
        <translation>%1: Der Ordner %2 muss beschreibbar sein, denn die Datei wird nur durch eine vollständige ersetzt</translation>
    </message>
    <message>
        <source>%1: the symbolic link %2 belongs to another user, in a folder everyone may write</source>
        <translation>%1: Die symbolische Verknüpfung %2 gehört einem anderen Benutzer, in einem Ordner, in den jeder schreiben darf</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 through 9 to each of the areas so that the numbers in each ring sum to the same value. There are several unique solutions. Find one on your own: try out your ideas in the small figure, then write your answer in the large one.</source>
        <translation>Die fünf Tavenic-Ringe überlappen sich zu 9 getrennten Feldern. Setzen Sie in jedes Feld eine der Ziffern 1 bis 9, so dass die Zahlen jedes Rings dieselbe Summe haben. Es gibt mehrere verschiedene Lösungen. Finden Sie selbst eine: Probieren Sie Ihre Ideen in der kleinen Figur aus und schreiben Sie dann Ihre Lösung in die große.</translation>
    </message>
    <message>
        <source>Every ring adds up to:</source>
        <translation>Jeder Ring ergibt:</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Erster Versuch</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The five Tavenic rings overlap to create 9 
separate  areas.  Assign one of the digits 1 
through 9 to each of the areas so that the 
numbers in each ring sum to the same value.

There are several unique solutions.  Try to 
find at least one on your own before pressing 
the &quot;Solve&quot; button.
.</source>
        <translation>Die fünf Tavenic-Ringe überlappen sich zu
9 getrennten Feldern. Setzen Sie in jedes
Feld eine der Ziffern 1 bis 9, so dass die
Zahlen jedes Rings dieselbe Summe haben.

Es gibt mehrere verschiedene Lösungen.
Versuchen Sie, mindestens eine selbst zu
finden, bevor Sie auf „Lösen“ klicken.
.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ring figure</source>
        <translation>Ringfigur</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation>Tavenic-Rätsel</translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation>Neun Ziffern, fünf Ringe, eine Summe</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation>Drucken ist nicht möglich: Die Bibliothek des Drucksystems konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>unbekannter Grund</translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation>Die Seite konnte nicht für den Druck vorbereitet werden.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation>Die Verbindung zum Druckserver ist abgebrochen.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation>Die Antwort des Druckservers war nicht verständlich.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation>Die Antwort des Druckservers war weit länger, als ein Druck je braucht.</translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation>Der Druckserver verlangt ein Passwort, das dieses Programm nicht geben kann.</translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation>Der Druckserver nimmt nur verschlüsselte Verbindungen an, und die Verschlüsselung ließ sich nicht einrichten.</translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation>Unter %1 gibt es keinen Druckserver.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation>Der Druckserver unter %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation>Zum Druckserver unter %1 konnte keine Verbindung hergestellt werden, und das System nannte keinen Grund.</translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation>Der Druckserver unter %1 ist nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation>Der Druckserver hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation>Der Name des Druckservers „%1“ konnte nicht aufgelöst werden.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation>Die Einstellungen des Drucksystems verlangen Verschlüsselung, die sich mit dem Druckserver unter %1 nicht einrichten ließ: %2</translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation>Der Druckserver hat die Anfrage abgelehnt: %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Es ist derzeit kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation>Ob die Seite gedruckt wird, ließ sich nicht feststellen; das Programm hat den Druckserver gebeten, sie abzubrechen.</translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation>Der Druck konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation>kein Ereignis-Deskriptor.</translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation>Der Druckserver hat für die Seite keinen Auftrag angelegt.</translation>
    </message>
    <message>
        <source>The %1 environment variable</source>
        <translation>Die Umgebungsvariable %1</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>Die Einstellungsdatei %1</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1 to %2).</source>
        <translation>Der Druckserver hat die Anfrage anderswohin umgeleitet (HTTP %1 nach %2).</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1).</source>
        <translation>Der Druckserver hat die Anfrage anderswohin umgeleitet (HTTP %1).</translation>
    </message>
    <message>
        <source>%1 names a printer of %2 bytes, longer than any printer&apos;s name: &quot;%3&quot;.</source>
        <translation>%1 nennt einen Drucker mit einem Namen von %2 Bytes, länger als jeder Druckername: „%3“.</translation>
    </message>
    <message>
        <source>The print server</source>
        <translation>Der Druckserver</translation>
    </message>
    <message>
        <source>%1 names the printer &quot;%2&quot;, which the print server does not have.</source>
        <translation>%1 nennt den Drucker „%2“, den der Druckserver nicht hat.</translation>
    </message>
    <message>
        <source>The page did not reach the print server whole, so it will not print.</source>
        <translation>Die Seite hat den Druckserver nicht vollständig erreicht und wird daher nicht gedruckt.</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out, and the print server could not be reached to cancel it.</source>
        <translation>Ob die Seite gedruckt wird, ließ sich nicht feststellen, und der Druckserver war nicht erreichbar, um sie abzubrechen.</translation>
    </message>
    <message>
        <source>The page has printed after all.</source>
        <translation>Die Seite wurde doch gedruckt.</translation>
    </message>
    <message>
        <source>The page will not print.</source>
        <translation>Die Seite wird nicht gedruckt.</translation>
    </message>
    <message>
        <source>The print failed.</source>
        <translation>Der Druck ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The print could not go on: %1</source>
        <translation>Der Druck konnte nicht fortgesetzt werden: %1</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up in time.</source>
        <translation>Der Name des Druckservers „%1“ konnte nicht rechtzeitig aufgelöst werden.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: the settings file %2 is not a small regular file.</source>
        <translation>Die Einstellungen des Drucksystems verlangen Verschlüsselung, die mit dem Druckserver unter %1 nicht eingerichtet werden konnte: Die Einstellungsdatei %2 ist keine kleine reguläre Datei.</translation>
    </message>
    <message>
        <source>The settings file %1 did not open in time.</source>
        <translation>Die Einstellungsdatei %1 ließ sich nicht rechtzeitig öffnen.</translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation>Lösung gefunden.</translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation>Klicken Sie auf OK, um weiterzusuchen</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation>Lösung %1: %2. Jeder Ring ergibt die Summe %3.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Qt&apos;s Wayland plugin, which the Debian package qt6-wayland installs</source>
        <translation>das Wayland-Plugin von Qt, das das Debian-Paket qt6-wayland installiert</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>unter %1 antwortet kein X-Server</translation>
    </message>
    <message>
        <source>cannot open a window on the platform %1: %2</source>
        <translation>kann auf der Plattform %1 kein Fenster öffnen: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland compositor&apos;s socket would be</source>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt, wo der Socket des Wayland-Compositors läge</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>unter %1 antwortet kein Wayland-Compositor</translation>
    </message>
    <message>
        <source>it needs %1</source>
        <translation>es braucht %1</translation>
    </message>
    <message>
        <source>no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0).</source>
        <translation>kein grafischer Bildschirm gefunden; starten Sie es auf einem Desktop, oder setzen Sie DISPLAY auf einen X-Server (zum Beispiel DISPLAY=:0).</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 cannot be found because XDG_RUNTIME_DIR is not set</source>
        <translation>WAYLAND_DISPLAY=%1 ist nicht zu finden, weil XDG_RUNTIME_DIR nicht gesetzt ist</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 needs %2</source>
        <translation>der Wayland-Compositor unter %1 braucht %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1, and %2.</source>
        <translation>kann kein Fenster öffnen: %1, und %2.</translation>
    </message>
    <message>
        <source>%1=%2 is not a scale factor windows can be drawn at (above 0, at most 16); ignored.</source>
        <translation>%1=%2 ist kein Skalierungsfaktor, mit dem sich Fenster zeichnen lassen (über 0, höchstens 16); ignoriert.</translation>
    </message>
    <message>
        <source>the session bus at %1 does not answer; starting without the accessibility bridge.</source>
        <translation>der Sitzungsbus unter %1 antwortet nicht; Start ohne die Brücke zur Barrierefreiheit.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed.</source>
        <translation>Das Plattform-Plugin „%1“ von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed; the Debian package %2 installs it.</source>
        <translation>Das Plattform-Plugin „%1“ von Qt ist nicht installiert; das Debian-Paket %2 installiert es.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin could not be started.</source>
        <translation>Das Plattform-Plugin von Qt ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>cannot open a window on the platform: %1</source>
        <translation>kann auf der Plattform kein Fenster öffnen: %1</translation>
    </message>
    <message>
        <source>cannot draw on the X display %1: Qt cannot paint in its %2-bit colours; use a display with 16 or 24 bits per pixel.</source>
        <translation>kann nicht auf dem X-Bildschirm %1 zeichnen: Qt kann nicht in seinen %2-Bit-Farben malen; verwenden Sie einen Bildschirm mit 16 oder 24 Bit pro Pixel.</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at %1 stopped answering.</source>
        <translation>kann kein Fenster öffnen: Der X-Server unter %1 antwortet nicht mehr.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation>%1: kann das Arbeitsblatt nicht nach %2 schreiben: %3</translation>
    </message>
    <message>
        <source>the system&apos;s paper &apos;%1&apos; is neither A4 nor Letter; the worksheet is on A4</source>
        <translation>das Papier des Systems „%1“ ist weder A4 noch Letter; das Arbeitsblatt wird auf A4 gesetzt</translation>
    </message>
</context>
</TS>
