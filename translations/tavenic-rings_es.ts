<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation>cada anillo suma %1</translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle</source>
        <translation>Las soluciones del rompecabezas %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>la opción «%1» necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation>papel desconocido «%1» (a4 o letter)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>la opción «%1» no admite argumentos</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation>la opción «%1» no se puede combinar con «%2»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>la opción «%1» necesita --worksheet</translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation>la hoja es un archivo PDF y no se escribe en una terminal; redirija la salida estándar a un archivo o a una tubería</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation>%1: no se puede escribir en la salida estándar: %2</translation>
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
        <translation>Uso: %1 [OPCIÓN-DE-QT]...
  o: %1 --worksheet ARCHIVO [--answers] [--paper a4|letter] [--layout handout|window]
  o: %1 --help | --version
%2: coloque las cifras del 1 al 9 en cinco anillos entrelazados de modo que todos
los anillos sumen lo mismo. «Resolver» muestra las soluciones; «Imprimir» imprime
una hoja de ejercicios en la impresora predeterminada.

      --worksheet ARCHIVO  escribir la hoja en el archivo PDF ARCHIVO (- para la
                           salida estándar) en vez de abrir la ventana; no necesita
                           pantalla ni impresora
      --answers            añadir el solucionario tras la hoja
      --paper PAPEL        el papel de la hoja, a4 o letter; por defecto, el del
                           sistema (PAPERSIZE, /etc/papersize)
      --layout DISEÑO      handout (predeterminado), una hoja en la que escriben los
                           alumnos, o window, la página que imprime «Imprimir»
  -h, --help               mostrar esta ayuda y salir
      --version            mostrar la versión y salir

También se aceptan las opciones estándar de Qt (-display, -platform, -style, ...).
La página de manual %1(6) explica más.
</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (handout or window)</source>
        <translation>diseño desconocido «%1» (handout o window)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:</source>
        <translation>opción «%1» ambigua; posibilidades:</translation>
    </message>
    <message>
        <source>License MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia MIT &lt;https://opensource.org/licenses/MIT&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida permitida por la ley.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: the folder %2 must be writable, for the file is replaced only by a whole one</source>
        <translation>%1: la carpeta %2 debe admitir escritura, porque el archivo solo se sustituye por otro completo</translation>
    </message>
    <message>
        <source>%1: the symbolic link %2 belongs to another user, in a folder everyone may write</source>
        <translation>%1: el enlace simbólico %2 pertenece a otro usuario, en una carpeta en la que todos pueden escribir</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 through 9 to each of the areas so that the numbers in each ring sum to the same value. There are several unique solutions. Find one on your own: try out your ideas in the small figure, then write your answer in the large one.</source>
        <translation>Los cinco anillos de Tavenic se superponen y forman 9 zonas separadas. Coloque una de las cifras del 1 al 9 en cada zona de modo que los números de cada anillo sumen igual. Hay varias soluciones distintas. Encuentre una por su cuenta: pruebe sus ideas en la figura pequeña y después escriba su respuesta en la grande.</translation>
    </message>
    <message>
        <source>Every ring adds up to:</source>
        <translation>Cada anillo suma:</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primer intento</translation>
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
        <translation>Los cinco anillos de Tavenic se superponen
y forman 9 zonas separadas. Coloque una de
las cifras del 1 al 9 en cada zona de modo
que los números de cada anillo sumen igual.

Hay varias soluciones distintas. Intente
encontrar al menos una por su cuenta antes
de pulsar el botón «Resolver».
.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ring figure</source>
        <translation>Figura de anillos</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation>Rompecabezas Tavenic</translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation>Nueve cifras, cinco anillos, una suma</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation>No se puede imprimir: no se pudo cargar la biblioteca del sistema de impresión (%1).</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation>No se pudo preparar la página para imprimirla.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation>Se perdió la conexión con el servidor de impresión.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation>No se pudo entender la respuesta del servidor de impresión.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation>La respuesta del servidor de impresión era mucho más larga de lo que necesita cualquier impresión.</translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation>El servidor de impresión pide una contraseña que este programa no puede dar.</translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation>El servidor de impresión solo acepta conexiones cifradas, y no se pudo establecer el cifrado.</translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation>No hay ningún servidor de impresión en %1.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation>El servidor de impresión en %1 rechazó la conexión.</translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation>No se pudo conectar con el servidor de impresión en %1, y el sistema no indicó el motivo.</translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation>No se puede llegar al servidor de impresión en %1: %2.</translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation>El servidor de impresión no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation>No se pudo resolver el nombre del servidor de impresión «%1».</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation>La configuración del sistema de impresión exige cifrado, que no se pudo establecer con el servidor de impresión en %1: %2</translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation>El servidor de impresión rechazó la petición: %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada seleccionada</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation>No se pudo saber si la página se imprime; el programa ha pedido al servidor de impresión que la cancele.</translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation>No se pudo iniciar la impresión: %1</translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation>no hay descriptor de eventos.</translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation>El servidor de impresión no creó ningún trabajo para la página.</translation>
    </message>
    <message>
        <source>The %1 environment variable</source>
        <translation>La variable de entorno %1</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>El archivo de configuración %1</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1 to %2).</source>
        <translation>El servidor de impresión desvió la petición a otro lugar (HTTP %1 hacia %2).</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1).</source>
        <translation>El servidor de impresión desvió la petición a otro lugar (HTTP %1).</translation>
    </message>
    <message>
        <source>%1 names a printer of %2 bytes, longer than any printer&apos;s name: &quot;%3&quot;.</source>
        <translation>%1 indica una impresora cuyo nombre ocupa %2 bytes, más que el de cualquier impresora: «%3».</translation>
    </message>
    <message>
        <source>The print server</source>
        <translation>El servidor de impresión</translation>
    </message>
    <message>
        <source>%1 names the printer &quot;%2&quot;, which the print server does not have.</source>
        <translation>%1 indica la impresora «%2», que el servidor de impresión no tiene.</translation>
    </message>
    <message>
        <source>The page did not reach the print server whole, so it will not print.</source>
        <translation>La página no llegó completa al servidor de impresión, así que no se imprimirá.</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out, and the print server could not be reached to cancel it.</source>
        <translation>No se pudo saber si la página se imprime, ni contactar con el servidor de impresión para cancelarla.</translation>
    </message>
    <message>
        <source>The page has printed after all.</source>
        <translation>Al final, la página se ha impreso.</translation>
    </message>
    <message>
        <source>The page will not print.</source>
        <translation>La página no se imprimirá.</translation>
    </message>
    <message>
        <source>The print failed.</source>
        <translation>La impresión ha fallado.</translation>
    </message>
    <message>
        <source>The print could not go on: %1</source>
        <translation>No se pudo continuar la impresión: %1</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up in time.</source>
        <translation>No se pudo resolver a tiempo el nombre del servidor de impresión «%1».</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: the settings file %2 is not a small regular file.</source>
        <translation>La configuración del sistema de impresión pide cifrado, que no se pudo establecer con el servidor de impresión en %1: el archivo de configuración %2 no es un archivo normal pequeño.</translation>
    </message>
    <message>
        <source>The settings file %1 did not open in time.</source>
        <translation>El archivo de configuración %1 no se abrió a tiempo.</translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation>Solución encontrada.</translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation>Pulse Aceptar para seguir buscando</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation>Solución %1: %2. Cada anillo suma %3.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Qt&apos;s Wayland plugin, which the Debian package qt6-wayland installs</source>
        <translation>el complemento Wayland de Qt, que instala el paquete de Debian qt6-wayland</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>ningún servidor X responde en %1</translation>
    </message>
    <message>
        <source>cannot open a window on the platform %1: %2</source>
        <translation>no se puede abrir una ventana en la plataforma %1: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland compositor&apos;s socket would be</source>
        <translation>XDG_RUNTIME_DIR no está definida, donde estaría el socket del compositor Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>ningún compositor Wayland responde en %1</translation>
    </message>
    <message>
        <source>it needs %1</source>
        <translation>necesita %1</translation>
    </message>
    <message>
        <source>no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0).</source>
        <translation>no se encontró ninguna pantalla gráfica; ejecútelo en un escritorio, o haga que DISPLAY apunte a un servidor X (por ejemplo DISPLAY=:0).</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY no está definida</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 cannot be found because XDG_RUNTIME_DIR is not set</source>
        <translation>WAYLAND_DISPLAY=%1 no se encuentra porque XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 needs %2</source>
        <translation>el compositor Wayland en %1 necesita %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1, and %2.</source>
        <translation>no se puede abrir una ventana: %1, y %2.</translation>
    </message>
    <message>
        <source>%1=%2 is not a scale factor windows can be drawn at (above 0, at most 16); ignored.</source>
        <translation>%1=%2 no es un factor de escala con el que se puedan dibujar ventanas (mayor que 0, como mucho 16); se ignora.</translation>
    </message>
    <message>
        <source>the session bus at %1 does not answer; starting without the accessibility bridge.</source>
        <translation>el bus de sesión en %1 no responde; se inicia sin el puente de accesibilidad.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed.</source>
        <translation>El complemento de plataforma «%1» de Qt no está instalado.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed; the Debian package %2 installs it.</source>
        <translation>El complemento de plataforma «%1» de Qt no está instalado; lo instala el paquete de Debian %2.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin could not be started.</source>
        <translation>No se pudo iniciar el complemento de plataforma de Qt.</translation>
    </message>
    <message>
        <source>cannot open a window on the platform: %1</source>
        <translation>no se puede abrir una ventana en la plataforma: %1</translation>
    </message>
    <message>
        <source>cannot draw on the X display %1: Qt cannot paint in its %2-bit colours; use a display with 16 or 24 bits per pixel.</source>
        <translation>no se puede dibujar en la pantalla X %1: Qt no puede pintar con sus colores de %2 bits; use una pantalla de 16 o 24 bits por píxel.</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at %1 stopped answering.</source>
        <translation>no se puede abrir una ventana: el servidor X en %1 ha dejado de responder.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation>%1: no se puede escribir la hoja en %2: %3</translation>
    </message>
    <message>
        <source>the system&apos;s paper &apos;%1&apos; is neither A4 nor Letter; the worksheet is on A4</source>
        <translation>el papel del sistema «%1» no es A4 ni Letter; la hoja se hace en A4</translation>
    </message>
</context>
</TS>
