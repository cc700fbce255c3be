<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation>ogni anello ha somma %1</translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle</source>
        <translation>Le soluzioni del rompicapo %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Provare «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>l’opzione «%1» richiede un nome di file</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation>carta sconosciuta «%1» (a4 o letter)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>l’opzione «%1» non ammette argomenti</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation>l’opzione «%1» non può essere combinata con «%2»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>l’opzione «%1» richiede --worksheet</translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation>la scheda è un file PDF e non viene scritta su un terminale; redirigere lo standard output su un file o una pipe</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation>%1: impossibile scrivere sullo standard output: %2</translation>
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
        <translation>Uso: %1 [OPZIONE-QT]...
  o: %1 --worksheet FILE [--answers] [--paper a4|letter] [--layout handout|window]
  o: %1 --help | --version
%2: inserire le cifre da 1 a 9 in cinque anelli intrecciati in modo che ogni anello
abbia la stessa somma. «Risolvi» mostra le soluzioni; «Stampa» stampa una scheda
sulla stampante predefinita.

      --worksheet FILE  scrivere la scheda nel file PDF FILE (- per lo standard
                        output) invece di aprire la finestra; non servono né
                        schermo né stampante
      --answers         aggiungere le soluzioni dopo la scheda
      --paper CARTA     la carta della scheda, a4 o letter; se non indicata,
                        quella del sistema (PAPERSIZE, /etc/papersize)
      --layout LAYOUT   handout (predefinito), un foglio su cui scrivono gli
                        alunni, o window, la pagina che stampa «Stampa»
  -h, --help            mostrare questo aiuto e uscire
      --version         mostrare la versione e uscire

Sono accettate anche le opzioni standard di Qt (-display, -platform, -style, ...).
La pagina di manuale %1(6) dice di più.
</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (handout or window)</source>
        <translation>impaginazione sconosciuta «%1» (handout o window)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:</source>
        <translation>opzione «%1» ambigua; possibilità:</translation>
    </message>
    <message>
        <source>License MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licenza MIT &lt;https://opensource.org/licenses/MIT&gt;.
Questo è software libero: lo si può modificare e ridistribuire liberamente.
Non c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: the folder %2 must be writable, for the file is replaced only by a whole one</source>
        <translation>%1: la cartella %2 deve essere scrivibile, perché il file viene sostituito solo da uno completo</translation>
    </message>
    <message>
        <source>%1: the symbolic link %2 belongs to another user, in a folder everyone may write</source>
        <translation>%1: il collegamento simbolico %2 appartiene a un altro utente, in una cartella in cui tutti possono scrivere</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 through 9 to each of the areas so that the numbers in each ring sum to the same value. There are several unique solutions. Find one on your own: try out your ideas in the small figure, then write your answer in the large one.</source>
        <translation>I cinque anelli di Tavenic si sovrappongono e formano 9 zone. Inserisci una delle cifre da 1 a 9 in ogni zona, in modo che i numeri di ogni anello diano tutti la stessa somma. Ci sono diverse soluzioni. Trovane una da solo: prova le tue idee nella figura piccola, poi scrivi la tua risposta in quella grande.</translation>
    </message>
    <message>
        <source>Every ring adds up to:</source>
        <translation>Ogni anello ha somma:</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primo tentativo</translation>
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
        <translation>I cinque anelli di Tavenic si sovrappongono
e formano 9 zone. Inserisci una delle cifre
da 1 a 9 in ogni zona, in modo che i numeri
di ogni anello diano tutti la stessa somma.

Ci sono diverse soluzioni. Prova a trovarne
almeno una da solo prima di premere il
pulsante «Risolvi».
.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Risolvi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Ring figure</source>
        <translation>Figura degli anelli</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation>Rompicapo di Tavenic</translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation>Nove cifre, cinque anelli, una somma</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation>La stampa non è disponibile: non è stato possibile caricare la libreria del sistema di stampa (%1).</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motivo sconosciuto</translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation>Non è stato possibile preparare la pagina per la stampa.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation>La connessione al server di stampa si è interrotta.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation>La risposta del server di stampa non è comprensibile.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation>La risposta del server di stampa era molto più lunga di quanto serva a qualsiasi stampa.</translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation>Il server di stampa chiede una password, che questo programma non può fornire.</translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation>Il server di stampa accetta solo connessioni cifrate, e non è stato possibile attivare la cifratura.</translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation>Non c’è alcun server di stampa in %1.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation>Il server di stampa in %1 ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation>Non è stato possibile connettersi al server di stampa in %1, e il sistema non ha indicato il motivo.</translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation>Il server di stampa in %1 non è raggiungibile: %2.</translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation>Il server di stampa non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation>Non è stato possibile risolvere il nome del server di stampa «%1».</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation>Le impostazioni del sistema di stampa richiedono la cifratura, che non è stato possibile attivare con il server di stampa in %1: %2</translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation>Il server di stampa ha rifiutato la richiesta: %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nessuna stampante predefinita selezionata</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation>Non è stato possibile sapere se la pagina viene stampata; il programma ha chiesto al server di stampa di annullarla.</translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation>Non è stato possibile avviare la stampa: %1</translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation>nessun descrittore di eventi.</translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation>Il server di stampa non ha creato alcun lavoro per la pagina.</translation>
    </message>
    <message>
        <source>The %1 environment variable</source>
        <translation>La variabile d’ambiente %1</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>Il file di impostazioni %1</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1 to %2).</source>
        <translation>Il server di stampa ha inoltrato la richiesta altrove (HTTP %1 verso %2).</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1).</source>
        <translation>Il server di stampa ha inoltrato la richiesta altrove (HTTP %1).</translation>
    </message>
    <message>
        <source>%1 names a printer of %2 bytes, longer than any printer&apos;s name: &quot;%3&quot;.</source>
        <translation>%1 indica una stampante con un nome di %2 byte, più lungo di qualsiasi nome di stampante: «%3».</translation>
    </message>
    <message>
        <source>The print server</source>
        <translation>Il server di stampa</translation>
    </message>
    <message>
        <source>%1 names the printer &quot;%2&quot;, which the print server does not have.</source>
        <translation>%1 indica la stampante «%2», che il server di stampa non ha.</translation>
    </message>
    <message>
        <source>The page did not reach the print server whole, so it will not print.</source>
        <translation>La pagina non è arrivata intera al server di stampa, quindi non verrà stampata.</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out, and the print server could not be reached to cancel it.</source>
        <translation>Non è stato possibile sapere se la pagina viene stampata, né raggiungere il server di stampa per annullarla.</translation>
    </message>
    <message>
        <source>The page has printed after all.</source>
        <translation>Alla fine la pagina è stata stampata.</translation>
    </message>
    <message>
        <source>The page will not print.</source>
        <translation>La pagina non verrà stampata.</translation>
    </message>
    <message>
        <source>The print failed.</source>
        <translation>La stampa non è riuscita.</translation>
    </message>
    <message>
        <source>The print could not go on: %1</source>
        <translation>Non è stato possibile proseguire la stampa: %1</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up in time.</source>
        <translation>Non è stato possibile risolvere in tempo il nome del server di stampa «%1».</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: the settings file %2 is not a small regular file.</source>
        <translation>Le impostazioni del sistema di stampa richiedono la cifratura, che non è stato possibile attivare con il server di stampa a %1: il file di impostazioni %2 non è un piccolo file regolare.</translation>
    </message>
    <message>
        <source>The settings file %1 did not open in time.</source>
        <translation>Il file di impostazioni %1 non si è aperto in tempo.</translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation>Soluzione trovata.</translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation>Premi OK per continuare la ricerca</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation>Soluzione %1: %2. Ogni anello ha somma %3.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Qt&apos;s Wayland plugin, which the Debian package qt6-wayland installs</source>
        <translation>il plugin Wayland di Qt, installato dal pacchetto Debian qt6-wayland</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>nessun server X risponde su %1</translation>
    </message>
    <message>
        <source>cannot open a window on the platform %1: %2</source>
        <translation>impossibile aprire una finestra sulla piattaforma %1: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland compositor&apos;s socket would be</source>
        <translation>XDG_RUNTIME_DIR non è impostata, dove si troverebbe il socket del compositor Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>nessun compositor Wayland risponde su %1</translation>
    </message>
    <message>
        <source>it needs %1</source>
        <translation>serve %1</translation>
    </message>
    <message>
        <source>no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0).</source>
        <translation>nessuno schermo grafico trovato; avviarlo da un desktop, oppure impostare DISPLAY su un server X (per esempio DISPLAY=:0).</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 cannot be found because XDG_RUNTIME_DIR is not set</source>
        <translation>WAYLAND_DISPLAY=%1 non si trova perché XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 needs %2</source>
        <translation>il compositor Wayland su %1 richiede %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1, and %2.</source>
        <translation>impossibile aprire una finestra: %1, e %2.</translation>
    </message>
    <message>
        <source>%1=%2 is not a scale factor windows can be drawn at (above 0, at most 16); ignored.</source>
        <translation>%1=%2 non è un fattore di scala con cui disegnare le finestre (sopra 0, al massimo 16); ignorato.</translation>
    </message>
    <message>
        <source>the session bus at %1 does not answer; starting without the accessibility bridge.</source>
        <translation>il bus di sessione su %1 non risponde; avvio senza il ponte per l’accessibilità.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed.</source>
        <translation>Il plugin di piattaforma «%1» di Qt non è installato.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed; the Debian package %2 installs it.</source>
        <translation>Il plugin di piattaforma «%1» di Qt non è installato; lo installa il pacchetto Debian %2.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin could not be started.</source>
        <translation>Non è stato possibile avviare il plugin di piattaforma di Qt.</translation>
    </message>
    <message>
        <source>cannot open a window on the platform: %1</source>
        <translation>impossibile aprire una finestra sulla piattaforma: %1</translation>
    </message>
    <message>
        <source>cannot draw on the X display %1: Qt cannot paint in its %2-bit colours; use a display with 16 or 24 bits per pixel.</source>
        <translation>impossibile disegnare sullo schermo X %1: Qt non sa dipingere con i suoi colori a %2 bit; usare uno schermo a 16 o 24 bit per pixel.</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at %1 stopped answering.</source>
        <translation>impossibile aprire una finestra: il server X su %1 ha smesso di rispondere.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation>lo standard output</translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation>%1: impossibile scrivere la scheda in %2: %3</translation>
    </message>
    <message>
        <source>the system&apos;s paper &apos;%1&apos; is neither A4 nor Letter; the worksheet is on A4</source>
        <translation>la carta del sistema «%1» non è né A4 né Letter; la scheda è in formato A4</translation>
    </message>
</context>
</TS>
