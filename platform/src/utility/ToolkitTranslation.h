// Qt's own texts (a text box's context menu) in the language the program's texts chose.
#pragma once

// Installs Qt's translations of its own texts for the language UseTranslations chose, from
// the system's Qt translations, on the application object, which must exist by then. Nothing
// for English and the pseudo-language, or when the system has none for the language.
void InstallToolkitTranslation();
