<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation>cada anel soma %1</translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle</source>
        <translation>As soluções do quebra-cabeça %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>a opção “%1” precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation>papel desconhecido “%1” (a4 ou letter)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>a opção “%1” não aceita argumento</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation>a opção “%1” não pode ser combinada com “%2”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>a opção “%1” precisa de --worksheet</translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation>a folha é um arquivo PDF e não é gravada em um terminal; redirecione a saída padrão para um arquivo ou um pipe</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation>%1: não é possível gravar na saída padrão: %2</translation>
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
        <translation>Uso: %1 [OPÇÃO-DO-QT]...
 ou: %1 --worksheet ARQUIVO [--answers] [--paper a4|letter] [--layout handout|window]
 ou: %1 --help | --version
%2: coloque os algarismos de 1 a 9 em cinco anéis entrelaçados de modo que todos
os anéis tenham a mesma soma. “Resolver” mostra as soluções; “Imprimir” imprime
uma folha de exercícios na impressora padrão.

      --worksheet ARQUIVO  gravar a folha no arquivo PDF ARQUIVO (- para a saída
                           padrão) em vez de abrir a janela; não precisa de tela
                           nem de impressora
      --answers            acrescentar o gabarito depois da folha
      --paper PAPEL        o papel da folha, a4 ou letter; por padrão, o papel do
                           sistema (PAPERSIZE, /etc/papersize)
      --layout LAYOUT      handout (o padrão), uma folha para os alunos
                           preencherem, ou window, a página que “Imprimir” imprime
  -h, --help               mostrar esta ajuda e sair
      --version            mostrar a versão e sair

As opções padrão do Qt (-display, -platform, -style, ...) também são aceitas.
A página de manual %1(6) diz mais.
</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (handout or window)</source>
        <translation>layout desconhecido “%1” (handout ou window)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:</source>
        <translation>opção “%1” ambígua; possibilidades:</translation>
    </message>
    <message>
        <source>License MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licença MIT &lt;https://opensource.org/licenses/MIT&gt;.
Este é um software livre: você pode alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na extensão permitida pela lei.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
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
        <translation>%1: a pasta %2 precisa permitir gravação, pois o arquivo só é substituído por outro completo</translation>
    </message>
    <message>
        <source>%1: the symbolic link %2 belongs to another user, in a folder everyone may write</source>
        <translation>%1: o link simbólico %2 pertence a outro usuário, em uma pasta em que todos podem gravar</translation>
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
        <translation>Os cinco anéis de Tavenic se sobrepõem e formam 9 regiões separadas. Coloque um dos algarismos de 1 a 9 em cada região, de modo que cada anel tenha a mesma soma. Há várias soluções diferentes. Encontre uma sozinho: teste suas ideias na figura pequena e depois escreva sua resposta na grande.</translation>
    </message>
    <message>
        <source>Every ring adds up to:</source>
        <translation>Cada anel soma:</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primeira tentativa</translation>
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
        <translation>Os cinco anéis de Tavenic se sobrepõem e
formam 9 regiões separadas. Coloque um
dos algarismos de 1 a 9 em cada região, de
modo que cada anel tenha a mesma soma.

Há várias soluções diferentes. Tente achar
pelo menos uma sozinho antes de clicar no
botão “Resolver”.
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
        <translation>Figura dos anéis</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation>Quebra-cabeça de Tavenic</translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation>Nove algarismos, cinco anéis, uma soma</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation>A impressão não está disponível: não foi possível carregar a biblioteca do sistema de impressão (%1).</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconhecido</translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation>Não foi possível preparar a página para impressão.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation>A conexão com o servidor de impressão foi perdida.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation>Não foi possível entender a resposta do servidor de impressão.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation>A resposta do servidor de impressão foi muito mais longa do que qualquer impressão precisa.</translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation>O servidor de impressão pede uma senha, que este programa não pode fornecer.</translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation>O servidor de impressão só aceita conexões criptografadas, e não foi possível estabelecer a criptografia.</translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation>Não há servidor de impressão em %1.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation>O servidor de impressão em %1 recusou a conexão.</translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation>Não foi possível conectar ao servidor de impressão em %1, e o sistema não informou o motivo.</translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation>O servidor de impressão em %1 não pode ser alcançado: %2.</translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation>O servidor de impressão não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation>Não foi possível resolver o nome do servidor de impressão “%1”.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation>As configurações do sistema de impressão exigem criptografia, que não pôde ser estabelecida com o servidor de impressão em %1: %2</translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation>O servidor de impressão recusou o pedido: %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Não há nenhuma impressora padrão selecionada</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation>Não foi possível saber se a página será impressa; o programa pediu ao servidor de impressão que a cancele.</translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation>Não foi possível iniciar a impressão: %1</translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation>nenhum descritor de eventos.</translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation>O servidor de impressão não criou nenhum trabalho para a página.</translation>
    </message>
    <message>
        <source>The %1 environment variable</source>
        <translation>A variável de ambiente %1</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>O arquivo de configurações %1</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1 to %2).</source>
        <translation>O servidor de impressão redirecionou o pedido para outro lugar (HTTP %1 para %2).</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1).</source>
        <translation>O servidor de impressão redirecionou o pedido para outro lugar (HTTP %1).</translation>
    </message>
    <message>
        <source>%1 names a printer of %2 bytes, longer than any printer&apos;s name: &quot;%3&quot;.</source>
        <translation>%1 indica uma impressora com um nome de %2 bytes, mais longo que o de qualquer impressora: “%3”.</translation>
    </message>
    <message>
        <source>The print server</source>
        <translation>O servidor de impressão</translation>
    </message>
    <message>
        <source>%1 names the printer &quot;%2&quot;, which the print server does not have.</source>
        <translation>%1 indica a impressora “%2”, que o servidor de impressão não tem.</translation>
    </message>
    <message>
        <source>The page did not reach the print server whole, so it will not print.</source>
        <translation>A página não chegou inteira ao servidor de impressão, então não será impressa.</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out, and the print server could not be reached to cancel it.</source>
        <translation>Não foi possível saber se a página será impressa, nem contatar o servidor de impressão para cancelá-la.</translation>
    </message>
    <message>
        <source>The page has printed after all.</source>
        <translation>No fim, a página foi impressa.</translation>
    </message>
    <message>
        <source>The page will not print.</source>
        <translation>A página não será impressa.</translation>
    </message>
    <message>
        <source>The print failed.</source>
        <translation>A impressão falhou.</translation>
    </message>
    <message>
        <source>The print could not go on: %1</source>
        <translation>Não foi possível continuar a impressão: %1</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up in time.</source>
        <translation>Não foi possível resolver a tempo o nome do servidor de impressão “%1”.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: the settings file %2 is not a small regular file.</source>
        <translation>As configurações do sistema de impressão pedem criptografia, que não pôde ser estabelecida com o servidor de impressão em %1: o arquivo de configurações %2 não é um arquivo comum pequeno.</translation>
    </message>
    <message>
        <source>The settings file %1 did not open in time.</source>
        <translation>O arquivo de configurações %1 não abriu a tempo.</translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation>Solução encontrada.</translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation>Clique em OK para continuar a busca</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation>Solução %1: %2. Cada anel soma %3.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Qt&apos;s Wayland plugin, which the Debian package qt6-wayland installs</source>
        <translation>o plugin Wayland do Qt, que o pacote Debian qt6-wayland instala</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>nenhum servidor X responde em %1</translation>
    </message>
    <message>
        <source>cannot open a window on the platform %1: %2</source>
        <translation>não é possível abrir uma janela na plataforma %1: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland compositor&apos;s socket would be</source>
        <translation>XDG_RUNTIME_DIR não está definida, onde estaria o soquete do compositor Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>nenhum compositor Wayland responde em %1</translation>
    </message>
    <message>
        <source>it needs %1</source>
        <translation>é preciso %1</translation>
    </message>
    <message>
        <source>no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0).</source>
        <translation>nenhuma tela gráfica encontrada; execute-o em um ambiente de trabalho, ou aponte DISPLAY para um servidor X (por exemplo DISPLAY=:0).</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY não está definida</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 cannot be found because XDG_RUNTIME_DIR is not set</source>
        <translation>WAYLAND_DISPLAY=%1 não pode ser encontrado porque XDG_RUNTIME_DIR não está definida</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 needs %2</source>
        <translation>o compositor Wayland em %1 precisa de %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1, and %2.</source>
        <translation>não é possível abrir uma janela: %1, e %2.</translation>
    </message>
    <message>
        <source>%1=%2 is not a scale factor windows can be drawn at (above 0, at most 16); ignored.</source>
        <translation>%1=%2 não é um fator de escala com que as janelas possam ser desenhadas (acima de 0, no máximo 16); ignorado.</translation>
    </message>
    <message>
        <source>the session bus at %1 does not answer; starting without the accessibility bridge.</source>
        <translation>o barramento de sessão em %1 não responde; iniciando sem a ponte de acessibilidade.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed.</source>
        <translation>O plugin de plataforma “%1” do Qt não está instalado.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed; the Debian package %2 installs it.</source>
        <translation>O plugin de plataforma “%1” do Qt não está instalado; o pacote Debian %2 o instala.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin could not be started.</source>
        <translation>Não foi possível iniciar o plugin de plataforma do Qt.</translation>
    </message>
    <message>
        <source>cannot open a window on the platform: %1</source>
        <translation>não é possível abrir uma janela na plataforma: %1</translation>
    </message>
    <message>
        <source>cannot draw on the X display %1: Qt cannot paint in its %2-bit colours; use a display with 16 or 24 bits per pixel.</source>
        <translation>não é possível desenhar na tela X %1: o Qt não consegue pintar com suas cores de %2 bits; use uma tela com 16 ou 24 bits por pixel.</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at %1 stopped answering.</source>
        <translation>não é possível abrir uma janela: o servidor X em %1 parou de responder.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation>%1: não é possível gravar a folha em %2: %3</translation>
    </message>
    <message>
        <source>the system&apos;s paper &apos;%1&apos; is neither A4 nor Letter; the worksheet is on A4</source>
        <translation>o papel do sistema “%1” não é A4 nem Letter; a folha sai em A4</translation>
    </message>
</context>
</TS>
