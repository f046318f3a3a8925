#pragma once

// Qt's own texts (the labels and buttons of the file, print and message
// dialogs, the context menus of edit boxes) in the language of offset: Qt's
// catalogue of that language, from the Qt installation's translations folder,
// replaces the one installed before; English needs none. A language whose
// catalogue is not installed leaves Qt's texts in English. Does nothing
// without an application object.
void UseQtTranslations(int offset);
