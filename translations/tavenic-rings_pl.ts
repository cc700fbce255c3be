<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation>Klucz odpowiedzi</translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation>suma w każdym pierścieniu: %1</translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle</source>
        <translation>Rozwiązania łamigłówki %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>opcja „%1” wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation>nieznany papier „%1” (a4 lub letter)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>opcja „%1” nie przyjmuje argumentu</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation>opcji „%1” nie można łączyć z „%2”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>opcja „%1” wymaga --worksheet</translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation>karta pracy jest plikiem PDF i nie jest zapisywana na terminal; przekieruj standardowe wyjście do pliku lub potoku</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation>%1: nie można pisać na standardowe wyjście: %2</translation>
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
        <translation>Użycie: %1 [OPCJA-QT]...
  albo: %1 --worksheet PLIK [--answers] [--paper a4|letter] [--layout handout|window]
  albo: %1 --help | --version
%2: wpisz cyfry od 1 do 9 w pięć splecionych pierścieni tak, aby każdy pierścień
miał tę samą sumę. „Rozwiąż” pokazuje rozwiązania; „Drukuj” drukuje kartę pracy
na drukarce domyślnej.

      --worksheet PLIK  zapisuje kartę pracy do pliku PDF PLIK (- oznacza
                        standardowe wyjście) zamiast otwierać okno; nie wymaga
                        ekranu ani drukarki
      --answers         dodaje klucz odpowiedzi po karcie pracy
      --paper PAPIER    papier karty pracy, a4 lub letter; domyślnie papier
                        ustawiony w systemie (PAPERSIZE, /etc/papersize)
      --layout UKŁAD    handout (domyślnie), kartka, na której piszą uczniowie,
                        lub window, strona, którą drukuje „Drukuj”
  -h, --help            wyświetla tę pomoc i kończy działanie
      --version         wyświetla wersję i kończy działanie

Przyjmowane są też standardowe opcje Qt (-display, -platform, -style, ...).
Więcej mówi strona podręcznika %1(6).
</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (handout or window)</source>
        <translation>nieznany układ „%1” (handout lub window)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:</source>
        <translation>opcja „%1” jest niejednoznaczna; możliwości:</translation>
    </message>
    <message>
        <source>License MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencja MIT &lt;https://opensource.org/licenses/MIT&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dopuszczalnych przez prawo.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: the folder %2 must be writable, for the file is replaced only by a whole one</source>
        <translation>%1: katalog %2 musi być zapisywalny, ponieważ plik jest zastępowany tylko całym nowym plikiem</translation>
    </message>
    <message>
        <source>%1: the symbolic link %2 belongs to another user, in a folder everyone may write</source>
        <translation>%1: dowiązanie symboliczne %2 należy do innego użytkownika, w katalogu, do którego każdy może zapisywać</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 through 9 to each of the areas so that the numbers in each ring sum to the same value. There are several unique solutions. Find one on your own: try out your ideas in the small figure, then write your answer in the large one.</source>
        <translation>Pięć pierścieni Tavenic nakłada się na siebie i tworzy 9 oddzielnych pól. Wpisz w każde pole jedną z cyfr od 1 do 9 tak, aby liczby w każdym pierścieniu dawały tę samą sumę. Istnieje kilka różnych rozwiązań. Znajdź jedno samodzielnie: wypróbuj swoje pomysły na małym rysunku, a potem wpisz odpowiedź na dużym.</translation>
    </message>
    <message>
        <source>Every ring adds up to:</source>
        <translation>Suma w każdym pierścieniu:</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Pierwsza próba</translation>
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
        <translation>Pięć pierścieni Tavenic nakłada się na siebie
i tworzy 9 oddzielnych pól. Wpisz w każde
pole jedną z cyfr od 1 do 9 tak, aby liczby
w każdym pierścieniu dawały tę samą sumę.

Istnieje kilka różnych rozwiązań. Spróbuj
znaleźć choć jedno samodzielnie, zanim
naciśniesz przycisk „Rozwiąż”.
.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Rozwiąż</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Ring figure</source>
        <translation>Figura pierścieni</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation>Łamigłówka Tavenic</translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation>Dziewięć cyfr, pięć pierścieni, jedna suma</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation>Drukowanie jest niedostępne: nie można wczytać biblioteki systemu drukowania (%1).</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>nieznana przyczyna</translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation>Nie można przygotować strony do druku.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation>Połączenie z serwerem wydruku zostało przerwane.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation>Nie można zrozumieć odpowiedzi serwera wydruku.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation>Odpowiedź serwera wydruku była znacznie dłuższa, niż potrzebuje jakikolwiek wydruk.</translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation>Serwer wydruku żąda hasła, którego ten program nie może podać.</translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation>Serwer wydruku przyjmuje tylko połączenia szyfrowane, a szyfrowania nie udało się ustanowić.</translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation>Pod adresem %1 nie ma serwera wydruku.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation>Serwer wydruku pod adresem %1 odrzucił połączenie.</translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation>Nie udało się połączyć z serwerem wydruku pod adresem %1, a system nie podał przyczyny.</translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation>Serwer wydruku pod adresem %1 jest nieosiągalny: %2.</translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation>Serwer wydruku nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation>Nie udało się odnaleźć nazwy serwera wydruku „%1”.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation>Ustawienia systemu drukowania wymagają szyfrowania, którego nie udało się ustanowić z serwerem wydruku pod adresem %1: %2</translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation>Serwer wydruku odrzucił żądanie: %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nie wybrano obecnie żadnej drukarki domyślnej</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation>Nie udało się ustalić, czy strona zostanie wydrukowana; program poprosił serwer wydruku o jej anulowanie.</translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation>Nie można rozpocząć drukowania: %1</translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation>brak deskryptora zdarzeń.</translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation>Serwer wydruku nie utworzył zadania dla strony.</translation>
    </message>
    <message>
        <source>The %1 environment variable</source>
        <translation>Zmienna środowiskowa %1</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>Plik ustawień %1</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1 to %2).</source>
        <translation>Serwer wydruku przekierował żądanie gdzie indziej (HTTP %1 do %2).</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1).</source>
        <translation>Serwer wydruku przekierował żądanie gdzie indziej (HTTP %1).</translation>
    </message>
    <message>
        <source>%1 names a printer of %2 bytes, longer than any printer&apos;s name: &quot;%3&quot;.</source>
        <translation>%1 wskazuje drukarkę o nazwie długości %2 bajtów, dłuższej niż nazwa jakiejkolwiek drukarki: „%3”.</translation>
    </message>
    <message>
        <source>The print server</source>
        <translation>Serwer wydruku</translation>
    </message>
    <message>
        <source>%1 names the printer &quot;%2&quot;, which the print server does not have.</source>
        <translation>%1 wskazuje drukarkę „%2”, której serwer wydruku nie ma.</translation>
    </message>
    <message>
        <source>The page did not reach the print server whole, so it will not print.</source>
        <translation>Strona nie dotarła w całości do serwera wydruku, więc nie zostanie wydrukowana.</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out, and the print server could not be reached to cancel it.</source>
        <translation>Nie udało się ustalić, czy strona zostanie wydrukowana, ani połączyć się z serwerem wydruku, aby ją anulować.</translation>
    </message>
    <message>
        <source>The page has printed after all.</source>
        <translation>Strona jednak została wydrukowana.</translation>
    </message>
    <message>
        <source>The page will not print.</source>
        <translation>Strona nie zostanie wydrukowana.</translation>
    </message>
    <message>
        <source>The print failed.</source>
        <translation>Drukowanie nie powiodło się.</translation>
    </message>
    <message>
        <source>The print could not go on: %1</source>
        <translation>Nie można kontynuować drukowania: %1</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up in time.</source>
        <translation>Nie udało się na czas odnaleźć nazwy serwera wydruku „%1”.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: the settings file %2 is not a small regular file.</source>
        <translation>Ustawienia systemu drukowania wymagają szyfrowania, którego nie udało się nawiązać z serwerem wydruku %1: plik ustawień %2 nie jest małym zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The settings file %1 did not open in time.</source>
        <translation>Plik ustawień %1 nie otworzył się na czas.</translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation>Znaleziono rozwiązanie.</translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation>Naciśnij OK, aby szukać dalej</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation>Rozwiązanie %1: %2. Suma w każdym pierścieniu: %3.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Qt&apos;s Wayland plugin, which the Debian package qt6-wayland installs</source>
        <translation>wtyczka Wayland biblioteki Qt, którą instaluje pakiet Debiana qt6-wayland</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>pod %1 nie odpowiada żaden serwer X</translation>
    </message>
    <message>
        <source>cannot open a window on the platform %1: %2</source>
        <translation>nie można otworzyć okna na platformie %1: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland compositor&apos;s socket would be</source>
        <translation>zmienna XDG_RUNTIME_DIR nie jest ustawiona, a tam byłoby gniazdo kompozytora Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>pod %1 nie odpowiada żaden kompozytor Wayland</translation>
    </message>
    <message>
        <source>it needs %1</source>
        <translation>potrzebna jest %1</translation>
    </message>
    <message>
        <source>no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0).</source>
        <translation>nie znaleziono ekranu graficznego; uruchom program na pulpicie albo ustaw DISPLAY na serwer X (na przykład DISPLAY=:0).</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>zmienna WAYLAND_DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 cannot be found because XDG_RUNTIME_DIR is not set</source>
        <translation>nie można znaleźć WAYLAND_DISPLAY=%1, bo zmienna XDG_RUNTIME_DIR nie jest ustawiona</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 needs %2</source>
        <translation>kompozytor Wayland pod %1 potrzebuje: %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1, and %2.</source>
        <translation>nie można otworzyć okna: %1, a %2.</translation>
    </message>
    <message>
        <source>%1=%2 is not a scale factor windows can be drawn at (above 0, at most 16); ignored.</source>
        <translation>%1=%2 nie jest współczynnikiem skali, w którym da się rysować okna (powyżej 0, najwyżej 16); pominięto.</translation>
    </message>
    <message>
        <source>the session bus at %1 does not answer; starting without the accessibility bridge.</source>
        <translation>magistrala sesji pod %1 nie odpowiada; start bez mostka dostępności.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed.</source>
        <translation>Wtyczka platformy „%1” biblioteki Qt nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed; the Debian package %2 installs it.</source>
        <translation>Wtyczka platformy „%1” biblioteki Qt nie jest zainstalowana; instaluje ją pakiet Debiana %2.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin could not be started.</source>
        <translation>Nie można uruchomić wtyczki platformy biblioteki Qt.</translation>
    </message>
    <message>
        <source>cannot open a window on the platform: %1</source>
        <translation>nie można otworzyć okna na platformie: %1</translation>
    </message>
    <message>
        <source>cannot draw on the X display %1: Qt cannot paint in its %2-bit colours; use a display with 16 or 24 bits per pixel.</source>
        <translation>nie można rysować na ekranie X %1: Qt nie umie malować w jego %2-bitowych kolorach; użyj ekranu z 16 lub 24 bitami na piksel.</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at %1 stopped answering.</source>
        <translation>nie można otworzyć okna: serwer X pod %1 przestał odpowiadać.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation>%1: nie można zapisać karty pracy do %2: %3</translation>
    </message>
    <message>
        <source>the system&apos;s paper &apos;%1&apos; is neither A4 nor Letter; the worksheet is on A4</source>
        <translation>papier ustawiony w systemie, „%1”, to ani A4, ani Letter; karta pracy będzie w formacie A4</translation>
    </message>
</context>
</TS>
