<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation>Antwoordblad</translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation>elke ring telt op tot %1</translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle</source>
        <translation>De oplossingen van de %1-puzzel</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>optie ‘%1’ vereist een waarde</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>optie ‘%1’ vereist een bestandsnaam</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation>onbekend papier ‘%1’ (a4 of letter)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>optie ‘%1’ staat geen argument toe</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation>optie ‘%1’ kan niet samen met ‘%2’ worden gebruikt</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>optie ‘%1’ vereist --worksheet</translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation>het werkblad is een PDF-bestand en wordt niet naar een terminal geschreven; leid de standaarduitvoer om naar een bestand of een pijp</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation>%1: kan niet naar de standaarduitvoer schrijven: %2</translation>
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
        <translation>Gebruik: %1 [QT-OPTIE]...
     of: %1 --worksheet BESTAND [--answers] [--paper a4|letter] [--layout handout|window]
     of: %1 --help | --version
%2: zet de cijfers 1 tot en met 9 zo in vijf verstrengelde ringen dat elke ring
dezelfde som heeft. ‘Oplossen’ toont de oplossingen; ‘Afdrukken’ drukt een werkblad
af op de standaardprinter.

      --worksheet BESTAND  het werkblad naar het PDF-bestand BESTAND schrijven (- voor
                           de standaarduitvoer) in plaats van het venster te openen;
                           er is geen scherm en geen printer nodig
      --answers            het antwoordblad na het werkblad toevoegen
      --paper PAPIER       het papier van het werkblad, a4 of letter; standaard het
                           papier van het systeem (PAPERSIZE, /etc/papersize)
      --layout OPMAAK      handout (standaard), een blad waarop leerlingen schrijven,
                           of window, de pagina die ‘Afdrukken’ afdrukt
  -h, --help               deze hulp tonen en afsluiten
      --version            de versie tonen en afsluiten

De standaardopties van Qt (-display, -platform, -style, ...) werken ook.
De handleidingpagina %1(6) vertelt meer.
</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (handout or window)</source>
        <translation>onbekende opmaak ‘%1’ (handout of window)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:</source>
        <translation>optie ‘%1’ is niet eenduidig; mogelijkheden:</translation>
    </message>
    <message>
        <source>License MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licentie MIT &lt;https://opensource.org/licenses/MIT&gt;.
Dit is vrije software: u mag deze aanpassen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dit toestaat.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: the folder %2 must be writable, for the file is replaced only by a whole one</source>
        <translation>%1: de map %2 moet beschrijfbaar zijn, want het bestand wordt alleen door een volledig nieuw bestand vervangen</translation>
    </message>
    <message>
        <source>%1: the symbolic link %2 belongs to another user, in a folder everyone may write</source>
        <translation>%1: de symbolische koppeling %2 is van een andere gebruiker, in een map waarin iedereen mag schrijven</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 through 9 to each of the areas so that the numbers in each ring sum to the same value. There are several unique solutions. Find one on your own: try out your ideas in the small figure, then write your answer in the large one.</source>
        <translation>De vijf Tavenic-ringen overlappen elkaar en vormen 9 afzonderlijke vakken. Zet in elk vak een van de cijfers 1 tot en met 9, zodat de getallen in elke ring dezelfde som hebben. Er zijn meerdere verschillende oplossingen. Vind er zelf een: probeer je ideeën uit in de kleine figuur en schrijf daarna je antwoord in de grote.</translation>
    </message>
    <message>
        <source>Every ring adds up to:</source>
        <translation>Elke ring telt op tot:</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Eerste poging</translation>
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
        <translation>De vijf Tavenic-ringen overlappen elkaar en
vormen 9 afzonderlijke vakken. Zet in elk
vak een van de cijfers 1 tot en met 9, zodat
de getallen in elke ring dezelfde som hebben.

Er zijn meerdere verschillende oplossingen.
Probeer er zelf minstens één te vinden
voordat je op de knop ‘Oplossen’ drukt.
.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Ring figure</source>
        <translation>Ringfiguur</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation>Tavenic-puzzel</translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation>Negen cijfers, vijf ringen, één som</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation>Afdrukken is niet beschikbaar: de bibliotheek van het afdruksysteem kon niet worden geladen (%1).</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>onbekende reden</translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation>De pagina kon niet worden voorbereid om af te drukken.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation>De verbinding met de afdrukserver is verbroken.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation>Het antwoord van de afdrukserver was niet te begrijpen.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation>Het antwoord van de afdrukserver was veel langer dan een afdruk ooit nodig heeft.</translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation>De afdrukserver vraagt om een wachtwoord, dat dit programma niet kan geven.</translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation>De afdrukserver accepteert alleen versleutelde verbindingen, en versleuteling kon niet worden ingesteld.</translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation>Er is geen afdrukserver op %1.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation>De afdrukserver op %1 heeft de verbinding geweigerd.</translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation>Er kon geen verbinding worden gemaakt met de afdrukserver op %1, en het systeem gaf geen reden.</translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation>De afdrukserver op %1 is niet bereikbaar: %2.</translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation>De afdrukserver antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation>De naam van de afdrukserver ‘%1’ kon niet worden opgezocht.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation>De instellingen van het afdruksysteem vragen om versleuteling, die met de afdrukserver op %1 niet kon worden ingesteld: %2</translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation>De afdrukserver heeft het verzoek geweigerd: %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Er is momenteel geen standaardprinter geselecteerd</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation>Of de pagina wordt afgedrukt, kon niet worden vastgesteld; het programma heeft de afdrukserver gevraagd haar te annuleren.</translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation>De afdruk kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation>geen gebeurtenisdescriptor.</translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation>De afdrukserver heeft geen taak voor de pagina aangemaakt.</translation>
    </message>
    <message>
        <source>The %1 environment variable</source>
        <translation>De omgevingsvariabele %1</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>Het instellingenbestand %1</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1 to %2).</source>
        <translation>De afdrukserver stuurde het verzoek door naar elders (HTTP %1 naar %2).</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1).</source>
        <translation>De afdrukserver stuurde het verzoek door naar elders (HTTP %1).</translation>
    </message>
    <message>
        <source>%1 names a printer of %2 bytes, longer than any printer&apos;s name: &quot;%3&quot;.</source>
        <translation>%1 noemt een printer met een naam van %2 bytes, langer dan elke printernaam: ‘%3’.</translation>
    </message>
    <message>
        <source>The print server</source>
        <translation>De afdrukserver</translation>
    </message>
    <message>
        <source>%1 names the printer &quot;%2&quot;, which the print server does not have.</source>
        <translation>%1 noemt de printer ‘%2’, die de afdrukserver niet heeft.</translation>
    </message>
    <message>
        <source>The page did not reach the print server whole, so it will not print.</source>
        <translation>De pagina is niet volledig bij de afdrukserver aangekomen en wordt dus niet afgedrukt.</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out, and the print server could not be reached to cancel it.</source>
        <translation>Of de pagina wordt afgedrukt, kon niet worden vastgesteld, en de afdrukserver was niet bereikbaar om haar te annuleren.</translation>
    </message>
    <message>
        <source>The page has printed after all.</source>
        <translation>De pagina is toch afgedrukt.</translation>
    </message>
    <message>
        <source>The page will not print.</source>
        <translation>De pagina wordt niet afgedrukt.</translation>
    </message>
    <message>
        <source>The print failed.</source>
        <translation>Het afdrukken is mislukt.</translation>
    </message>
    <message>
        <source>The print could not go on: %1</source>
        <translation>De afdruk kon niet worden voortgezet: %1</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up in time.</source>
        <translation>De naam van de afdrukserver ‘%1’ kon niet op tijd worden opgezocht.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: the settings file %2 is not a small regular file.</source>
        <translation>De instellingen van het afdruksysteem vragen om versleuteling, die niet kon worden opgezet met de afdrukserver op %1: het instellingenbestand %2 is geen klein, gewoon bestand.</translation>
    </message>
    <message>
        <source>The settings file %1 did not open in time.</source>
        <translation>Het instellingenbestand %1 ging niet op tijd open.</translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation>Oplossing gevonden.</translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation>Druk op OK om verder te zoeken</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation>Oplossing %1: %2. Elke ring telt op tot %3.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Qt&apos;s Wayland plugin, which the Debian package qt6-wayland installs</source>
        <translation>de Wayland-plug-in van Qt, die het Debian-pakket qt6-wayland installeert</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>er antwoordt geen X-server op %1</translation>
    </message>
    <message>
        <source>cannot open a window on the platform %1: %2</source>
        <translation>kan geen venster openen op het platform %1: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland compositor&apos;s socket would be</source>
        <translation>XDG_RUNTIME_DIR is niet ingesteld, waar de socket van de Wayland-compositor zou staan</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>er antwoordt geen Wayland-compositor op %1</translation>
    </message>
    <message>
        <source>it needs %1</source>
        <translation>het heeft %1 nodig</translation>
    </message>
    <message>
        <source>no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0).</source>
        <translation>geen grafisch scherm gevonden; start het op een bureaublad, of stel DISPLAY in op een X-server (bijvoorbeeld DISPLAY=:0).</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 cannot be found because XDG_RUNTIME_DIR is not set</source>
        <translation>WAYLAND_DISPLAY=%1 is niet te vinden omdat XDG_RUNTIME_DIR niet is ingesteld</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 needs %2</source>
        <translation>de Wayland-compositor op %1 heeft %2 nodig</translation>
    </message>
    <message>
        <source>cannot open a window: %1, and %2.</source>
        <translation>kan geen venster openen: %1, en %2.</translation>
    </message>
    <message>
        <source>%1=%2 is not a scale factor windows can be drawn at (above 0, at most 16); ignored.</source>
        <translation>%1=%2 is geen schaalfactor waarop vensters getekend kunnen worden (boven 0, hoogstens 16); genegeerd.</translation>
    </message>
    <message>
        <source>the session bus at %1 does not answer; starting without the accessibility bridge.</source>
        <translation>de sessiebus op %1 antwoordt niet; start zonder de toegankelijkheidsbrug.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed.</source>
        <translation>De platform-plug-in ‘%1’ van Qt is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed; the Debian package %2 installs it.</source>
        <translation>De platform-plug-in ‘%1’ van Qt is niet geïnstalleerd; het Debian-pakket %2 installeert hem.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin could not be started.</source>
        <translation>De platform-plug-in van Qt kon niet worden gestart.</translation>
    </message>
    <message>
        <source>cannot open a window on the platform: %1</source>
        <translation>kan geen venster openen op het platform: %1</translation>
    </message>
    <message>
        <source>cannot draw on the X display %1: Qt cannot paint in its %2-bit colours; use a display with 16 or 24 bits per pixel.</source>
        <translation>kan niet tekenen op het X-scherm %1: Qt kan niet schilderen in zijn kleuren van %2 bit; gebruik een scherm met 16 of 24 bits per pixel.</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at %1 stopped answering.</source>
        <translation>kan geen venster openen: de X-server op %1 antwoordt niet meer.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation>de standaarduitvoer</translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation>%1: kan het werkblad niet naar %2 schrijven: %3</translation>
    </message>
    <message>
        <source>the system&apos;s paper &apos;%1&apos; is neither A4 nor Letter; the worksheet is on A4</source>
        <translation>het papier van het systeem ‘%1’ is geen A4 of Letter; het werkblad wordt op A4 gezet</translation>
    </message>
</context>
</TS>
