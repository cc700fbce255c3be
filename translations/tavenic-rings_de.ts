<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle, in the order Solve finds them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [QT-OPTION]...
   or: %1 --worksheet FILE [--answers] [--paper a4|letter]
   or: %1 --help | --version
%2: put the digits 1 to 9 into five interlaced rings so that every ring has the
same sum. Solve shows the solutions; Print prints a worksheet on the default printer.

      --worksheet FILE  write the worksheet, as Print prints it, to the PDF file
                        FILE (- for standard output) instead of opening the window;
                        needs no display and no printer
      --answers         add the answer key after the worksheet
      --paper PAPER     the worksheet&apos;s paper, a4 (the default) or letter
  -h, --help            show this help and exit
      --version         show the version and exit

Qt&apos;s standard options (-display, -platform, -style, ...) are accepted too.
The manual page %1(6) tells more.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: the folder %2 must be writable, for the file is replaced only by a whole one</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
