<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation>chaque anneau a pour somme %1</translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle</source>
        <translation>Les solutions du puzzle %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez « %1 --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>l’option « %1 » demande un nom de fichier</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation>papier inconnu « %1 » (a4 ou letter)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>l’option « %1 » n’accepte pas d’argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation>l’option « %1 » ne peut pas être combinée avec « %2 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>l’option « %1 » demande --worksheet</translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation>la fiche est un fichier PDF, qui ne s’écrit pas sur un terminal ; redirigez la sortie standard vers un fichier ou un tube</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation>%1 : impossible d’écrire sur la sortie standard : %2</translation>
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
        <translation>Utilisation : %1 [OPTION-QT]...
         ou : %1 --worksheet FICHIER [--answers] [--paper a4|letter] [--layout handout|window]
         ou : %1 --help | --version
%2 : placez les chiffres de 1 à 9 dans cinq anneaux entrelacés de sorte que chaque
anneau ait la même somme. « Résoudre » montre les solutions ; « Imprimer » imprime
une fiche d’exercice sur l’imprimante par défaut.

      --worksheet FICHIER  écrire la fiche dans le fichier PDF FICHIER (- pour la
                           sortie standard) au lieu d’ouvrir la fenêtre ; ni écran
                           ni imprimante nécessaires
      --answers            ajouter le corrigé après la fiche
      --paper PAPIER       le papier de la fiche, a4 ou letter ; par défaut celui
                           du système (PAPERSIZE, /etc/papersize)
      --layout MODÈLE      handout (par défaut), une feuille que les élèves
                           remplissent, ou window, la page qu’imprime « Imprimer »
  -h, --help               afficher cette aide et quitter
      --version            afficher la version et quitter

Les options standard de Qt (-display, -platform, -style, ...) sont aussi acceptées.
La page de manuel %1(6) en dit plus.
</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (handout or window)</source>
        <translation>mise en page inconnue « %1 » (handout ou window)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:</source>
        <translation>option « %1 » ambiguë ; possibilités :</translation>
    </message>
    <message>
        <source>License MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence MIT &lt;https://opensource.org/licenses/MIT&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: the folder %2 must be writable, for the file is replaced only by a whole one</source>
        <translation>%1 : le dossier %2 doit être accessible en écriture, car le fichier n’est remplacé que par un fichier complet</translation>
    </message>
    <message>
        <source>%1: the symbolic link %2 belongs to another user, in a folder everyone may write</source>
        <translation>%1 : le lien symbolique %2 appartient à un autre utilisateur, dans un dossier où tout le monde peut écrire</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 through 9 to each of the areas so that the numbers in each ring sum to the same value. There are several unique solutions. Find one on your own: try out your ideas in the small figure, then write your answer in the large one.</source>
        <translation>Les cinq anneaux de Tavenic se chevauchent et forment 9 zones. Placez un des chiffres de 1 à 9 dans chaque zone, de sorte que chaque anneau ait la même somme. Il existe plusieurs solutions. Trouvez-en une par vous-même : essayez vos idées dans la petite figure, puis écrivez votre réponse dans la grande.</translation>
    </message>
    <message>
        <source>Every ring adds up to:</source>
        <translation>Chaque anneau a pour somme :</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Premier essai</translation>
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
        <translation>Les cinq anneaux de Tavenic se chevauchent
et forment 9 zones. Placez un des chiffres
de 1 à 9 dans chaque zone, de sorte que
chaque anneau ait la même somme.

Il existe plusieurs solutions. Essayez d’en
trouver au moins une par vous-même avant
d’appuyer sur le bouton « Résoudre ».
.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Ring figure</source>
        <translation>Figure des anneaux</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation>Puzzle de Tavenic</translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation>Neuf chiffres, cinq anneaux, une somme</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation>L’impression n’est pas disponible : la bibliothèque du système d’impression n’a pas pu être chargée (%1).</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>raison inconnue</translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation>La page n’a pas pu être préparée pour l’impression.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation>La connexion au serveur d’impression a été perdue.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation>La réponse du serveur d’impression est incompréhensible.</translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation>La réponse du serveur d’impression était bien plus longue que ce qu’une impression demande.</translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation>Le serveur d’impression demande un mot de passe, que ce programme ne peut pas fournir.</translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation>Le serveur d’impression n’accepte que les connexions chiffrées, et le chiffrement n’a pas pu être établi.</translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation>Il n’y a pas de serveur d’impression à %1.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation>Le serveur d’impression à %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation>La connexion au serveur d’impression à %1 a échoué, sans que le système en donne la raison.</translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation>Le serveur d’impression à %1 est injoignable : %2.</translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation>Le serveur d’impression n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation>Le nom du serveur d’impression « %1 » n’a pas pu être résolu.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation>Les réglages du système d’impression exigent le chiffrement, qui n’a pas pu être établi avec le serveur d’impression à %1 : %2</translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation>Le serveur d’impression a refusé la demande : %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n’est sélectionnée</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation>Impossible de savoir si la page sera imprimée ; le programme a demandé au serveur d’impression de l’annuler.</translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation>L’impression n’a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation>aucun descripteur d’événement.</translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation>Le serveur d’impression n’a créé aucune tâche pour la page.</translation>
    </message>
    <message>
        <source>The %1 environment variable</source>
        <translation>La variable d’environnement %1</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>Le fichier de réglages %1</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1 to %2).</source>
        <translation>Le serveur d’impression a renvoyé la demande ailleurs (HTTP %1 vers %2).</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1).</source>
        <translation>Le serveur d’impression a renvoyé la demande ailleurs (HTTP %1).</translation>
    </message>
    <message>
        <source>%1 names a printer of %2 bytes, longer than any printer&apos;s name: &quot;%3&quot;.</source>
        <translation>%1 désigne une imprimante dont le nom fait %2 octets, plus long que tout nom d’imprimante : « %3 ».</translation>
    </message>
    <message>
        <source>The print server</source>
        <translation>Le serveur d’impression</translation>
    </message>
    <message>
        <source>%1 names the printer &quot;%2&quot;, which the print server does not have.</source>
        <translation>%1 désigne l’imprimante « %2 », que le serveur d’impression n’a pas.</translation>
    </message>
    <message>
        <source>The page did not reach the print server whole, so it will not print.</source>
        <translation>La page n’est pas parvenue entière au serveur d’impression ; elle ne sera donc pas imprimée.</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out, and the print server could not be reached to cancel it.</source>
        <translation>Impossible de savoir si la page sera imprimée, et le serveur d’impression n’a pas pu être joint pour l’annuler.</translation>
    </message>
    <message>
        <source>The page has printed after all.</source>
        <translation>La page a finalement été imprimée.</translation>
    </message>
    <message>
        <source>The page will not print.</source>
        <translation>La page ne sera pas imprimée.</translation>
    </message>
    <message>
        <source>The print failed.</source>
        <translation>L’impression a échoué.</translation>
    </message>
    <message>
        <source>The print could not go on: %1</source>
        <translation>L’impression n’a pas pu se poursuivre : %1</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up in time.</source>
        <translation>Le nom du serveur d’impression « %1 » n’a pas pu être résolu à temps.</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: the settings file %2 is not a small regular file.</source>
        <translation>Les réglages du système d’impression demandent un chiffrement, qui n’a pas pu être établi avec le serveur d’impression à %1 : le fichier de réglages %2 n’est pas un petit fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings file %1 did not open in time.</source>
        <translation>Le fichier de réglages %1 ne s’est pas ouvert à temps.</translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation>Solution trouvée.</translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation>Appuyez sur OK pour poursuivre la recherche</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation>Solution %1 : %2. Chaque anneau a pour somme %3.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Qt&apos;s Wayland plugin, which the Debian package qt6-wayland installs</source>
        <translation>le greffon Wayland de Qt, qu’installe le paquet Debian qt6-wayland</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>aucun serveur X ne répond à %1</translation>
    </message>
    <message>
        <source>cannot open a window on the platform %1: %2</source>
        <translation>impossible d’ouvrir une fenêtre sur la plateforme %1 : %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland compositor&apos;s socket would be</source>
        <translation>XDG_RUNTIME_DIR n’est pas défini, là où serait la socket du compositeur Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>aucun compositeur Wayland ne répond à %1</translation>
    </message>
    <message>
        <source>it needs %1</source>
        <translation>il faut %1</translation>
    </message>
    <message>
        <source>no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0).</source>
        <translation>aucun affichage graphique trouvé ; lancez-le sur un bureau, ou faites pointer DISPLAY vers un serveur X (par exemple DISPLAY=:0).</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 cannot be found because XDG_RUNTIME_DIR is not set</source>
        <translation>WAYLAND_DISPLAY=%1 est introuvable car XDG_RUNTIME_DIR n’est pas défini</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 needs %2</source>
        <translation>le compositeur Wayland à %1 a besoin de %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1, and %2.</source>
        <translation>impossible d’ouvrir une fenêtre : %1, et %2.</translation>
    </message>
    <message>
        <source>%1=%2 is not a scale factor windows can be drawn at (above 0, at most 16); ignored.</source>
        <translation>%1=%2 n’est pas un facteur d’échelle possible pour dessiner les fenêtres (au-dessus de 0, au plus 16) ; ignoré.</translation>
    </message>
    <message>
        <source>the session bus at %1 does not answer; starting without the accessibility bridge.</source>
        <translation>le bus de session à %1 ne répond pas ; démarrage sans le pont d’accessibilité.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed.</source>
        <translation>Le greffon de plateforme « %1 » de Qt n’est pas installé.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed; the Debian package %2 installs it.</source>
        <translation>Le greffon de plateforme « %1 » de Qt n’est pas installé ; le paquet Debian %2 l’installe.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin could not be started.</source>
        <translation>Le greffon de plateforme de Qt n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>cannot open a window on the platform: %1</source>
        <translation>impossible d’ouvrir une fenêtre sur la plateforme : %1</translation>
    </message>
    <message>
        <source>cannot draw on the X display %1: Qt cannot paint in its %2-bit colours; use a display with 16 or 24 bits per pixel.</source>
        <translation>impossible de dessiner sur l’affichage X %1 : Qt ne sait pas peindre en %2 bits de couleur ; utilisez un affichage à 16 ou 24 bits par pixel.</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at %1 stopped answering.</source>
        <translation>impossible d’ouvrir une fenêtre : le serveur X à %1 ne répond plus.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation>%1 : impossible d’écrire la fiche dans %2 : %3</translation>
    </message>
    <message>
        <source>the system&apos;s paper &apos;%1&apos; is neither A4 nor Letter; the worksheet is on A4</source>
        <translation>le papier du système « %1 » n’est ni A4 ni Letter ; la fiche est au format A4</translation>
    </message>
</context>
</TS>
